/*
 * Prints the engine's objects for a person to read, either as an indented tree or as a flat list
 * of search hits. printTree hands each starting object to one TreeWalker, which recurses through
 * the children and shares its finder and live-object set across the whole walk. printFound goes
 * over the engine's flat object list instead and tests name, shown text and component types. Both
 * write straight to the stream, so an exception partway leaves the earlier lines printed.
 */
#include "tools/inspect/HierarchyPrinter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/GameFault.h"
#include "tools/inspect/RefFinder.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ValueText.h"
#include "platform/ui/Ui.h"

namespace inspect {

namespace {

// The object's own switch is tested before its ancestors, and the nearest inactive ancestor is the
// one named, even if others above it are inactive too.
std::string state(const platform::GameObject& o) {
    if (!o.activeSelf()) return "hidden";
    for (const platform::GameObject* p = o.parent(); p; p = p->parent())
        if (!p->activeSelf()) return "hidden by " + asWord(objectPath(*p));
    return "shown";
}

std::string componentList(const platform::GameObject& o) {
    std::string out;
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        out += (out.empty() ? "" : ", ") + std::string(c->typeName()) + (c->enabled() ? "" : " (disabled)");
    }
    return "[" + out + "]";
}

// A field's value for reading, not for writing back: lists by their size.
std::string fieldText(const platform::FieldValue& value, const platform::FieldBinding& field, const LiveObjects& live) {
    // Both list kinds return here, so describe is left with the single values.
    if (auto* objects = std::get_if<std::vector<platform::GameObject*>>(&value))
        return "list of " + std::to_string(objects->size());
    if (auto* ints = std::get_if<std::vector<int>>(&value)) return "list of " + std::to_string(ints->size());
    return describe(value, live, &field);
}

// The text an object shows: its UI text, else its 3D text.
const std::string* textOf(const platform::GameObject& o) {
    // The pointer leads into the component itself, so it is good only while that component exists.
    if (auto* t = o.getComponent<platform::Text>()) return &t->text;
    if (auto* m = o.getComponent<platform::TextMesh>()) return &m->text;
    return nullptr;
}

// Built for one print: it keeps a reference to the stream, and its set of live objects is taken at
// construction.
class TreeWalker {
public:
    TreeWalker(platform::Engine& engine, std::optional<std::int64_t> depth, bool fields, std::ostream& out)
        : depth_(depth), fields_(fields), out_(out), finder_(engine), live_(engine) {}

    // level counts from the starting object and is what depth limits; indent only sets the margin.
    // They differ when the scene line stands above the tree, where the first objects have level 0
    // but indent 1.
    void walk(const platform::GameObject& o, std::int64_t level, int indent) {
        // A destroyed object takes its whole subtree out of the output.
        if (o.destroyed()) return;
        const std::string pad(static_cast<std::size_t>(indent) * 2, ' ');
        out_ << pad << asWord(o.name()) << "  " << state(o) << "  tag " << asWord(o.tag()) << "  layer " << o.layer()
             << "  " << componentList(o) << '\n';
        if (fields_) printFields(o, pad + "  ");
        // The object is already printed by now, so depth 0 shows the starting object alone and
        // depth 1 adds its children.
        if (depth_ && level >= *depth_) return;
        for (const platform::GameObject* child : o.children()) walk(*child, level + 1, indent + 1);
    }

private:
    void printFields(const platform::GameObject& o, const std::string& pad) {
        for (const auto& c : o.components()) {
            if (c->destroyed()) continue;
            // Falls back to the bare type name when the finder has no REF for the component.
            const std::string owner = finder_.reach(*c).value_or(std::string(c->typeName()));
            for (const platform::FieldBinding& f : c->binding().fields()) {
                // Reading a field may run code that throws; guardGame then reports which field was
                // being read.
                const platform::FieldValue value = guardGame("reading " + owner + "." + f.name, [&] { return f.get(*c); });
                out_ << pad << asWord(owner + "." + f.name) << " = " << fieldText(value, f, live_) << '\n';
            }
        }
    }

    std::optional<std::int64_t> depth_;
    bool fields_;
    std::ostream& out_;
    RefFinder finder_;
    LiveObjects live_;
};

bool containsFolded(std::string_view haystack, std::string_view needle) {
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
    // Folding goes byte by byte, so it does not treat a multi-byte character as one letter.
    auto fold = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                       [&](char a, char b) { return fold(static_cast<unsigned char>(a)) == fold(static_cast<unsigned char>(b)); }) !=
           haystack.end();
}

}  // namespace

void printTree(platform::Engine& engine, const std::optional<inspect::Ref>& root, std::optional<std::int64_t> depth,
               bool fields, std::ostream& out) {
    TreeWalker walker(engine, depth, fields, out);
    if (root) {
        walker.walk(RefResolver(engine).object(*root), 0, 0);
        return;
    }
    const std::string& scene = engine.activeSceneName();
    out << (scene.empty() ? std::string("no scene loaded (use start)") : "scene " + scene) << '\n';
    // Only objects without a parent start a walk; the others are reached through their parents and
    // would otherwise be printed twice.
    for (const platform::GameObject* o : engine.objects())
        if (!o->parent()) walker.walk(*o, 0, 1);
}

void printFound(platform::Engine& engine, std::string_view text, std::ostream& out) {
    RefFinder finder(engine);
    bool any = false;
    for (const platform::GameObject* o : engine.objects()) {
        // Null when the object has neither kind of text, which is different from showing an empty
        // one.
        const std::string* shown = textOf(*o);
        bool matches = containsFolded(o->name(), text) || (shown && containsFolded(*shown, text));
        for (const auto& c : o->components())
            if (!c->destroyed() && containsFolded(c->typeName(), text)) matches = true;
        if (!matches) continue;
        any = true;
        const std::optional<std::string> ref = finder.reach(*o);
        // A hit that cannot be named is still listed, with its path to find it by.
        out << (ref ? asWord(*ref) : std::string("(no REF reaches it)")) << "  " << asWord(objectPath(*o));
        if (shown) out << ": " << quoted(*shown);
        out << "  " << componentList(*o) << '\n';
    }
    if (!any) out << "no object's name, text or component type contains " << quoted(text) << '\n';
}

}  // namespace inspect
