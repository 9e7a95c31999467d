#include "platform/web/WebServices.h"

#include "platform/web/BrowserCalls.h"

namespace platform {

void ConsoleLog::write(std::string_view line) { browser::consoleDebug(line); }

void ConsoleAnalytics::event(std::string_view name) { browser::consoleDebug("analytics: " + std::string(name)); }

int SeededRandom::range(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives the lower bound, since the distribution needs ordered
    // bounds. It includes both ends, hence the minus one below: range(0, 3) draws 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen_);
}

float SeededRandom::value01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_); }

namespace {
std::string textOf(const JavaArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
}  // namespace

JavaRef WebAndroid::make(Object o) {
    // Handles count up and are not reused after release, so an old handle cannot reach a newer
    // record.
    objects_.emplace(++lastHandle_, std::move(o));
    return JavaRef{lastHandle_};
}

WebAndroid::Object* WebAndroid::get(JavaRef r) {
    auto it = objects_.find(r.id);
    return it == objects_.end() ? nullptr : &it->second;
}

std::string WebAndroid::constant(const JavaArg& a) {
    // A handle yields the name getStatic stored; a plain string stands for itself, and a handle
    // without a record ends as empty text.
    if (auto* r = std::get_if<JavaRef>(&a))
        if (Object* c = get(*r)) return c->value;
    return textOf(a);
}

JavaRef WebAndroid::newObject(std::string_view) { return make({}); }

JavaRef WebAndroid::getStatic(std::string_view, std::string_view field) {
    Object o;
    o.value = std::string(field);
    return make(std::move(o));
}

JavaRef WebAndroid::callStatic(std::string_view className, std::string_view method, std::vector<JavaArg> args) {
    if (className == "android.content.Intent" && method == "createChooser" && args.size() == 2) {
        Object chooser;
        chooser.action = "chooser";
        if (auto* r = std::get_if<JavaRef>(&args[0])) chooser.inner = *r;
        chooser.title = textOf(args[1]);
        return make(std::move(chooser));
    }
    return {};
}

JavaRef WebAndroid::call(JavaRef object, std::string_view method, std::vector<JavaArg> args) {
    Object* o = get(object);
    if (!o) return {};
    if (method == "setAction" && !args.empty()) {
        o->action = constant(args[0]);
    } else if (method == "putExtra" && args.size() == 2) {
        const std::string key = constant(args[0]);
        if (key == "EXTRA_SUBJECT") o->subject = textOf(args[1]);
        if (key == "EXTRA_TEXT") o->text = textOf(args[1]);
    } else if (method == "startActivity" && o->value == "currentActivity" && !args.empty()) {
        if (auto* r = std::get_if<JavaRef>(&args[0]))
            if (Object* chooser = get(*r); chooser && chooser->action == "chooser")
                if (Object* intent = get(chooser->inner); intent && intent->action == "ACTION_SEND")
                    browser::notice("share", chooser->title + ": " + intent->subject + " " + intent->text);
    }
    return {};
}

}  // namespace platform
