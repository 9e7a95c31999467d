#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace platform {

// What a shown object is to a player, for a page that draws the screen as a game's (the prompt
// lists lines alike whatever they are): a line with no mark is a button when it can be pressed,
// a picture when it shows one, else a plain text or a group of lines.
enum class ScreenRole { Plain, Button, Action, Switch, Title, Bar, Wheel, Picture, Currency, Overlay };

// "button", "action" (the screen's main button), "switch" (a button that turns something on and
// off: off while a line under it shows), "title" (its panel's title), "bar" (an image
// drawn filled to its fraction), "wheel" (the prize wheel, its children the sectors),
// "picture", "currency" (the bar of the player's currencies), "overlay" (a panel shown over the
// screen, which waits under it until the panel closes); "" for Plain.
std::string_view screenRoleName(ScreenRole role);

// A scene's word on how its object is drawn: the role, a title key for a panel that has no
// title text of its own (the page's words name it; words after the key fill its blanks:
// "missions 1 10"), and the picture a text in brackets stands for ("[MP5]" is the weapon's).
class ScreenMark : public Component {
    CAMPAIGN_COMPONENT(ScreenMark)
public:
    ScreenRole role = ScreenRole::Plain;
    std::string titleKey;
    std::string picture;
};

// Marks the object (adding its mark when it has none) and returns the mark for more.
ScreenMark& markRole(GameObject& object, ScreenRole role);
ScreenMark& markTitleKey(GameObject& object, std::string key);
ScreenMark& markPicture(GameObject& object, std::string picture);

}  // namespace platform
