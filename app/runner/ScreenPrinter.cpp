/*
 * Writes the active scene as an indented text tree. Printing starts at the root objects and
 * descends through their children, and each object is first tested for whether its subtree holds
 * anything to show, so empty branches leave no line.
 */
#include "app/runner/ScreenPrinter.h"

#include <string>
#include <vector>

#include "app/runner/ButtonListing.h"
#include "app/runner/LiveObjects.h"
#include "app/runner/ValueText.h"
#include "platform/ui/Ui.h"

namespace runner {

namespace {

// An enabled Text decides the result even when its text is empty; the TextMesh is read only when
// there is no enabled Text.
std::string shownText(const platform::GameObject& o) {
    if (auto* t = o.getComponent<platform::Text>(); t && t->enabled()) return t->text;
    if (auto* m = o.getComponent<platform::TextMesh>(); m && m->enabled()) return m->text;
    return "";
}

class Walker {
public:
    Walker(std::ostream& out, const LiveObjects& live) : out_(out), listing_(live) {}

    // Prints the object when it or something under it is worth showing; returns whether it did.
    void walk(const platform::GameObject& o, int depth) {
        if (o.destroyed() || !o.activeSelf() || !worthShowing(o)) return;
        const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
        out_ << indent << o.name();
        const std::string text = shownText(o);
        if (!text.empty()) out_ << ": " << quoted(text);
        out_ << '\n';
        if (auto* b = o.getComponent<platform::Button>(); b && ButtonListing::pressable(*b))
            for (const platform::ButtonListener& l : b->listeners) out_ << indent << "  " << listing_.pressLine(l) << '\n';
        // Children go one level deeper: a root at depth 1 is indented two spaces, its child four.
        // Each child is tested again by its own walk.
        for (const platform::GameObject* child : o.children()) walk(*child, depth + 1);
    }

private:
    // Does not test whether the object itself is destroyed or inactive; the caller must do that
    // first, as walk and the recursion below both do.
    static bool worthShowing(const platform::GameObject& o) {
        if (!shownText(o).empty()) return true;
        if (auto* b = o.getComponent<platform::Button>(); b && ButtonListing::pressable(*b) && !b->listeners.empty())
            return true;
        for (const platform::GameObject* child : o.children())
            if (!child->destroyed() && child->activeSelf() && worthShowing(*child)) return true;
        return false;
    }

    std::ostream& out_;
    ButtonListing listing_;
};

}  // namespace

void ScreenPrinter::print(std::ostream& out) const {
    const std::string& scene = engine_.activeSceneName();
    out << (scene.empty() ? std::string("no scene loaded (use start)") : "scene " + scene) << '\n';
    LiveObjects live(engine_);
    Walker walker(out, live);
    // Only parentless objects start a walk; the rest are reached through their parents and would
    // otherwise print twice.
    for (const platform::GameObject* o : engine_.objects())
        if (!o->parent()) walker.walk(*o, 1);
}

}  // namespace runner
