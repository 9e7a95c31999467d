/*
 * Finds the button listener that a press command names and clicks its button, or explains why no
 * such press is possible. One pass over the buttons both looks for a match and gathers near
 * misses: bound buttons that cannot be pressed, and pressable ones bound with another argument.
 * The first full match ends the search, so the near misses reach a message only when nothing was
 * clicked.
 */
#include "tools/script/ButtonPresser.h"

#include "tools/inspect/ButtonListing.h"
#include "tools/inspect/InspectedComponent.h"
#include "tools/inspect/GameFault.h"
#include "tools/inspect/RefResolver.h"
#include "tools/inspect/ScenarioError.h"
#include "tools/inspect/ValueText.h"

namespace runner {

namespace {

// A listener whose target does not list a fitting handler makes a touch that runs nothing:
// a wiring fault of the scene or the controller, not a press that worked.
void requireHandler(const platform::ButtonListener& l, const platform::Button& b) {
    if (l.target->binding().findMethod(l.handler, l.arg)) return;
    throw ScenarioError("the button " + objectPath(b.gameObject()) + " is bound to " +
                        std::string(l.target->typeName()) + "." + l.handler + ", which " +
                        std::string(l.target->typeName()) +
                        " does not list with that argument; a touch would run nothing");
}

// Meant for a button that pressable() has refused. The first cause wins, so one that is both
// hidden and disabled is reported as hidden.
std::string whyNotPressable(const platform::Button& b) {
    if (!b.gameObject().activeInHierarchy()) return "hidden";
    if (!b.enabled()) return "disabled";
    return "not interactable";
}

}  // namespace

void ButtonPresser::press(const scenario::Press& command) {
    const scenario::Ref& target = command.target;
    RefResolver resolver(engine_);
    ButtonListing listing(resolver.live());
    std::string wanted = "press " + target.text + (command.arg ? " " + (command.arg->quoted ? quoted(command.arg->raw) : command.arg->raw) : "");

    std::vector<std::string> otherArguments;
    std::string notOnScreen;
    for (platform::Button* b : ButtonListing::buttons(engine_)) {
        for (const platform::ButtonListener& l : b->listeners) {
            if (!listing.bindsHandler(l, target)) continue;
            const bool argOk = listing.argumentMatches(l, command.arg);
            if (ButtonListing::pressable(*b)) {
                if (argOk) {
                    // Checked before the click, so a listener without a fitting handler fails the
                    // command instead of passing as a press that did nothing.
                    requireHandler(l, *b);
                    guardGame(wanted, [&] { b->click(); });
                    return;
                }
                // Right handler, wrong argument: kept as a suggestion for the final message.
                otherArguments.push_back(listing.pressLine(l));
            } else if (argOk && notOnScreen.empty()) {
                notOnScreen = objectPath(b->gameObject()) + " is " + whyNotPressable(*b);
            }
        }
    }
    // Say what is wrong with the line: the controller, the handler, or the screen.
    InspectedComponent owner(resolver.component(target));
    // A handler the component does not have is reported first, as no button could ever match it.
    if (owner.methods(target.field.value_or("")).empty())
        throw ScenarioError(target.type + " has no handler " + target.field.value_or("") +
                            " (its handlers: " + owner.methodNames() + ")");
    std::string why = "no button on screen for " + wanted;
    if (!notOnScreen.empty()) why += ": " + notOnScreen;
    if (!otherArguments.empty()) {
        why += "; on screen:";
        // At most 8 suggestions are shown; with 10 gathered, ", ..." follows the eighth.
        for (std::size_t i = 0; i < otherArguments.size() && i < 8; ++i) why += (i ? ", " : " ") + otherArguments[i];
        if (otherArguments.size() > 8) why += ", ...";
    }
    throw ScenarioError(why);
}

}  // namespace runner
