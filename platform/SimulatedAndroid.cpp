/*
 * Keeps Android objects as plain records in a map keyed by handle, and recognises one sequence of
 * calls as a share. An intent gets its action and extras through call, createChooser wraps its
 * handle, and startActivity on the currentActivity constant follows chooser to intent and reports
 * through shared. The intent must still be unreleased at that moment, because the chooser keeps
 * only its handle.
 */
#include "platform/SimulatedAndroid.h"

namespace platform {

namespace {
std::string textOf(const JavaArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
}  // namespace

JavaRef SimulatedAndroid::make(Object o) {
    // Handles count up from 1 and are not reused, so a released one finds nothing instead of a
    // newer object.
    objects_.emplace(++lastHandle_, std::move(o));
    return JavaRef{lastHandle_};
}

SimulatedAndroid::Object* SimulatedAndroid::get(JavaRef r) {
    auto found = objects_.find(r.id);
    return found == objects_.end() ? nullptr : &found->second;
}

std::string SimulatedAndroid::constant(const std::vector<JavaArg>& args, std::size_t i) {
    if (i >= args.size()) return {};
    // A handle that is live yields its record's value, which for a constant from getStatic is the
    // field name; a released one falls through to empty text.
    if (auto* r = std::get_if<JavaRef>(&args[i]))
        if (Object* c = get(*r)) return c->value;
    return textOf(args[i]);
}

JavaRef SimulatedAndroid::newObject(std::string_view) { return make({}); }

JavaRef SimulatedAndroid::getStatic(std::string_view, std::string_view field) {
    Object o;
    o.value = std::string(field);
    return make(std::move(o));
}

JavaRef SimulatedAndroid::callStatic(std::string_view className, std::string_view method, std::vector<JavaArg> args) {
    if (className == "android.content.Intent" && method == "createChooser" && args.size() == 2) {
        Object chooser;
        chooser.action = "chooser";
        if (auto* r = std::get_if<JavaRef>(&args[0])) chooser.inner = *r;
        chooser.title = textOf(args[1]);
        return make(std::move(chooser));
    }
    return {};
}

JavaRef SimulatedAndroid::call(JavaRef object, std::string_view method, std::vector<JavaArg> args) {
    Object* o = get(object);
    // A call on a released or unknown handle does nothing and returns an empty reference.
    if (!o) return {};
    if (method == "setAction") {
        o->action = constant(args, 0);
    } else if (method == "putExtra" && args.size() == 2) {
        const std::string key = constant(args, 0);
        if (key == "EXTRA_SUBJECT") o->subject = textOf(args[1]);
        if (key == "EXTRA_TEXT") o->text = textOf(args[1]);
    } else if (method == "startActivity" && o->value == "currentActivity" && !args.empty()) {
        // Each link is checked in turn, so starting a bare intent, or a chooser whose intent has
        // another action, shares nothing.
        if (auto* r = std::get_if<JavaRef>(&args[0]))
            if (Object* chooser = get(*r); chooser && chooser->action == "chooser")
                if (Object* intent = get(chooser->inner); intent && intent->action == "ACTION_SEND")
                    shared({intent->subject, intent->text, chooser->title});
    }
    return {};
}

void SimulatedAndroid::release(JavaRef object) { objects_.erase(object.id); }

}  // namespace platform
