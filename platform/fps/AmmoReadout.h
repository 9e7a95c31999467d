#pragma once

#include <cstdint>
#include <limits>

#include "platform/Component.h"
#include "platform/ui/Ui.h"

namespace fps {

// The HUD's ammunition line. The framework sets the numbers of the weapon in hand every frame;
// the text is rebuilt only when one of the two numbers differs from what it last showed.
class AmmoReadout : public platform::Component {
    CAMPAIGN_COMPONENT(AmmoReadout)
public:
    std::int32_t loaded = 0;
    std::int32_t reserve = 0;
    bool reloads = true;  // the weapon works with magazines: show "loaded / reserve"
    platform::Ref<platform::Text> text;

    void awake() override;
    static void bindMembers(platform::Binder<AmmoReadout>& b);

    void Show(std::int32_t roundsLoaded, std::int32_t roundsInReserve, bool usesMagazine);
    void refresh();

private:
    static constexpr std::int32_t kNothingShown = std::numeric_limits<std::int32_t>::min();
    std::int32_t shownLoaded_ = kNothingShown;
    std::int32_t shownReserve_ = kNothingShown;
};

}  // namespace fps
