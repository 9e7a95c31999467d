/*
 * Builds the list of shown objects by walking the scene tree from its roots, parent before
 * children. An object gets a line when it, or something shown beneath it, has content worth
 * listing, and a hidden object takes its whole subtree with it. Each line gets its path, text,
 * picture and press lines first, and its role is worked out from those. The Walker appends to the
 * model it was given and counts the paths it has used, so one Walker serves one screen.
 */
#include "tools/inspect/ScreenModel.h"

#include <map>

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/LiveObjects.h"
#include "platform/ui/ScreenRole.h"
#include "platform/ui/Ui.h"

namespace inspect {

namespace {

// A disabled Text falls through to the TextMesh, but an enabled Text wins even when its string is
// empty.
std::string shownText(const platform::GameObject& o) {
    if (auto* t = o.getComponent<platform::Text>(); t && t->enabled()) return t->text;
    if (auto* m = o.getComponent<platform::TextMesh>(); m && m->enabled()) return m->text;
    return "";
}

const platform::Image* shownImage(const platform::GameObject& o) {
    auto* i = o.getComponent<platform::Image>();
    return i && i->enabled() && !i->sprite.empty() ? i : nullptr;
}

class Walker {
public:
    Walker(ScreenModel& model, const LiveObjects& live, ScreenModel::Showing showing)
        : model_(model), listing_(live), pictures_(showing == ScreenModel::Showing::AlsoPictures) {}

    void walk(const platform::GameObject& o, int depth, const std::string& parentPath) {
        // Returning here drops the children too. The parent's worthShowing has looked at them
        // already, so nothing that would need a line is lost beneath an active object.
        if (o.destroyed() || !o.activeSelf() || !worthShowing(o)) return;
        ScreenLine line;
        line.depth = depth;
        line.name = o.name();
        line.text = shownText(o);
        // Called once per line, since each call counts up. Children build on the numbered path, so
        // a label under the second twin is `List/Item#2/Label`.
        line.path = uniquePath(parentPath.empty() ? o.name() : parentPath + "/" + o.name());
        line.object = &o;
        line.angle = o.angleZ();
        if (const platform::Image* image = shownImage(o)) {
            line.picture = image->sprite;
            line.fill = image->fillAmount();
        }
        if (auto* b = o.getComponent<platform::Button>(); b && ButtonListing::pressable(*b))
            for (const platform::ButtonListener& l : b->listeners) line.presses.push_back(listing_.pressLine(l));
        // Has to follow the presses and the picture, because the default role is read from them.
        markLine(o, line);
        // Copied before the line is moved into the model; the children still need it afterwards.
        const std::string path = line.path;
        model_.lines.push_back(std::move(line));
        for (const platform::GameObject* child : o.children()) walk(*child, depth + 1, path);
    }

private:
    static void markLine(const platform::GameObject& o, ScreenLine& line) {
        if (!line.presses.empty()) line.role = platform::ScreenRole::Button;
        else if (!line.picture.empty()) line.role = platform::ScreenRole::Picture;
        const auto* mark = o.getComponent<platform::ScreenMark>();
        if (!mark) return;
        // A mark whose role is Plain keeps the role worked out above, yet its title key and
        // picture still apply.
        if (mark->role != platform::ScreenRole::Plain) line.role = mark->role;
        line.titleKey = mark->titleKey;
        // The mark's picture only fills a gap, and it comes after the role is chosen, so it does
        // not by itself make the line a Picture.
        if (line.picture.empty()) line.picture = mark->picture;
    }

    bool worthShowing(const platform::GameObject& o) const {
        if (!shownText(o).empty()) return true;
        if (pictures_ && shownImage(o)) return true;
        // A pressable button without listeners does not count, as it would have no press line to
        // show.
        if (auto* b = o.getComponent<platform::Button>(); b && ButtonListing::pressable(*b) && !b->listeners.empty())
            return true;
        // One shown descendant is enough to keep an otherwise empty parent, so that the line below
        // it has its place in the tree.
        for (const platform::GameObject* child : o.children())
            if (!child->destroyed() && child->activeSelf() && worthShowing(*child)) return true;
        return false;
    }

    // Twins under one parent (the level list's entries share a name) are told apart by their
    // order, so that two screens can be compared line by line.
    std::string uniquePath(const std::string& path) {
        // The count before this call decides the suffix: three objects at `List/Item` see 0, 1 and
        // 2 and become `List/Item`, `List/Item#2` and `List/Item#3`.
        const int seen = seen_[path]++;
        return seen == 0 ? path : path + "#" + std::to_string(seen + 1);
    }

    ScreenModel& model_;
    ButtonListing listing_;
    bool pictures_;
    std::map<std::string, int> seen_;
};

}  // namespace

ScreenModel ScreenModel::of(const platform::Engine& engine, Showing showing) {
    ScreenModel model;
    model.scene = engine.activeSceneName();
    LiveObjects live(engine);
    Walker walker(model, live, showing);
    // Starts from objects without a parent; the others are reached through their parents, which
    // keeps them from being listed twice.
    for (const platform::GameObject* o : engine.objects())
        if (!o->parent()) walker.walk(*o, 1, "");
    return model;
}

}  // namespace inspect
