/*
 * Builds the ammunition line from the numbers passed to Show, skipping the rebuild while both
 * match the last ones shown.
 */
#include "platform/fps/AmmoReadout.h"

#include "platform/fps/GameHooks.h"
#include "platform/fps/internal/ReadoutText.h"

namespace fps {

void AmmoReadout::awake() {
    // A text that is already set wins; otherwise the one on the same object is used.
    if (!text) text = gameObject().getComponent<platform::Text>();
}

void AmmoReadout::Show(std::int32_t roundsLoaded, std::int32_t roundsInReserve, bool usesMagazine) {
    loaded = roundsLoaded;
    reserve = roundsInReserve;
    reloads = usesMagazine;
    refresh();
}

void AmmoReadout::refresh() {
    if (loaded == shownLoaded_ && reserve == shownReserve_) return;
    if (text) {
        ReadoutText line;
        line.add(hooks().ammoLabel());
        // With 30 loaded and 90 in reserve the label is followed by "30 / 90", or by "90" alone
        // without a magazine.
        if (reloads) line.add(loaded).add(" / ");
        line.add(reserve).writeTo(text->text);
    }
    shownLoaded_ = loaded;
    shownReserve_ = reserve;
}

void AmmoReadout::bindMembers(platform::Binder<AmmoReadout>& b) {
    b.field("loaded", &AmmoReadout::loaded);
    b.field("reserve", &AmmoReadout::reserve);
    b.field("reloads", &AmmoReadout::reloads);
    b.field("text", &AmmoReadout::text);
}

}  // namespace fps
