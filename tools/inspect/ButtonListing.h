#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/inspect/LiveObjects.h"
#include "tools/inspect/Ref.h"
#include "tools/inspect/Value.h"
#include "platform/Engine.h"
#include "platform/ui/Ui.h"

namespace inspect {

// The buttons a touch can reach and how a scenario names their listeners.
class ButtonListing {
public:
    explicit ButtonListing(const LiveObjects& live) : live_(live) {}

    // A button a touch reaches: shown in the hierarchy, enabled and interactable.
    static bool pressable(const platform::Button& button);
    // Every live button, in creation order.
    static std::vector<platform::Button*> buttons(const platform::Engine& engine);

    // "press Type.handler ARG" for one listener.
    std::string pressLine(const platform::ButtonListener& listener) const;
    // The ARG word of a listener ("" for none).
    std::string argumentWord(const platform::ButtonListener& listener) const;
    // Whether a listener is the one `press REF [ARG]` names.
    bool bindsHandler(const platform::ButtonListener& listener, const inspect::Ref& target) const;
    bool argumentMatches(const platform::ButtonListener& listener, const std::optional<inspect::Value>& arg) const;

private:
    const LiveObjects& live_;
};

// "Root/Panel/Button", for messages.
std::string objectPath(const platform::GameObject& object);

}  // namespace inspect
