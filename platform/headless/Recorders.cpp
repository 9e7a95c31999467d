#include "platform/headless/Recorders.h"

namespace platform {

void MemoryLog::write(std::string_view line) {
    lines_.push(std::string(line));
    if (copyTo_) {
        std::fwrite(line.data(), 1, line.size(), copyTo_);
        std::fputc('\n', copyTo_);
        // Flushed line by line, so the copy is complete up to the last line even if the run then
        // aborts.
        std::fflush(copyTo_);
    }
}

int ScriptedRandom::range(int minInclusive, int maxExclusive) {
    // Forced values come out in the order they were added, are not checked against the range, and
    // leave the generator where it was.
    if (!forced_.empty()) {
        int v = forced_.front();
        forced_.pop_front();
        return v;
    }
    // An empty range yields its lower bound, as the distribution needs its minimum not to exceed
    // its maximum. range(0, 3) draws 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(gen_);
}

float ScriptedRandom::value01() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(gen_);
}

JavaRef HeadlessAndroid::make(Object o) {
    // Handles count up and are not reused, so a released one cannot reach a newer object.
    objects_.emplace(++lastHandle_, std::move(o));
    return JavaRef{lastHandle_};
}

HeadlessAndroid::Object* HeadlessAndroid::get(JavaRef r) {
    auto found = objects_.find(r.id);
    return found == objects_.end() ? nullptr : &found->second;
}

JavaRef HeadlessAndroid::newObject(std::string_view className) { Object o;
    o.className = std::string(className);
    return make(std::move(o)); }

JavaRef HeadlessAndroid::getStatic(std::string_view className, std::string_view field) {
    Object o;
    o.className = std::string(className);
    // The field's name serves as its value; call later compares these names, such as ACTION_SEND.
    o.value = std::string(field);
    return make(std::move(o));
}

namespace {
std::string textOf(const JavaArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
}  // namespace

JavaRef HeadlessAndroid::callStatic(std::string_view className, std::string_view method, std::vector<JavaArg> args) {
    if (className == "android.content.Intent" && method == "createChooser" && args.size() == 2) {
        Object chooser;
        chooser.className = "android.content.Intent";
        chooser.action = "chooser";
        // Keeps the handle, not a copy, so extras put on the intent after this still reach the
        // share.
        if (auto* r = std::get_if<JavaRef>(&args[0])) chooser.inner = *r;
        chooser.title = textOf(args[1]);
        return make(std::move(chooser));
    }
    return {};
}

JavaRef HeadlessAndroid::call(JavaRef object, std::string_view method, std::vector<JavaArg> args) {
    Object* o = get(object);
    if (!o) return {};
    // Accepts a constant either as a handle from getStatic, giving its field name, or as plain
    // text. A missing argument gives an empty string.
    auto constant = [&](std::size_t i) -> std::string {
        if (i >= args.size()) return {};
        if (auto* r = std::get_if<JavaRef>(&args[i]))
            if (Object* c = get(*r)) return c->value;
        return textOf(args[i]);
    };
    if (method == "setAction") o->action = constant(0);
    else if (method == "setType") o->type = textOf(args.empty() ? JavaArg{} : args[0]);
    else if (method == "putExtra" && args.size() == 2) {
        std::string key = constant(0);
        if (key == "EXTRA_SUBJECT") o->subject = textOf(args[1]);
        if (key == "EXTRA_TEXT") o->text = textOf(args[1]);
    } else if (method == "startActivity" && o->value == "currentActivity" && !args.empty()) {
        // A share counts only if the chooser and its inner intent are both still live and the
        // intent's action is ACTION_SEND; releasing either one earlier means nothing is recorded.
        if (auto* r = std::get_if<JavaRef>(&args[0]))
            if (Object* chooser = get(*r); chooser && chooser->action == "chooser")
                if (Object* intent = get(chooser->inner); intent && intent->action == "ACTION_SEND")
                    shares_.push({intent->subject, intent->text, chooser->title});
    }
    return {};
}

void HeadlessAndroid::release(JavaRef object) { objects_.erase(object.id); }

int HeadlessAndroid::liveHandles() const { return static_cast<int>(objects_.size()); }

}  // namespace platform
