/*
 * Builds the parts of the main menu canvas that show the player's figure and the three balances,
 * and gives the manager the objects it updates. Each balance is a fixed label, a number and a
 * button to its shop. Only the number is stored in the manager, so an update leaves the localised
 * label alone.
 */
#include "scenes/mainmenu/internal/CurrencyBar.h"

#include "frontend/MainMenuManager.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

void addCurrencyBar(platform::Engine& e, platform::GameObject& canvas, frontend::MainMenuManager& manager) {
    platform::GameObject& character = object(e, "Character", &canvas);
    // The figure is a text that describes the picture, with the picture's key marked on the same
    // object.
    platform::markPicture(localisedText(e, "CharacterFigure", &character, "[Commando in combat gear]", "[全副武装的突击队员]")
                              .gameObject(),
                          "commando");
    manager.character = &character;

    platform::GameObject& bar = object(e, "CurrencyBar", &canvas);
    platform::markRole(bar, platform::ScreenRole::Currency);
    platform::markPicture(localisedText(e, "CashLabel", &bar, "Cash", "钞票").gameObject(), "cash");
    // The zeros in this bar are placeholders until the manager writes the real balances.
    manager.cashText = &text(e, "CashText", &bar, "0");
    localisedButton(e, "CashShopButton", &bar, manager, "_CashShopButton", "+ Cash", "+ 钞票");
    platform::markPicture(localisedText(e, "GoldLabel", &bar, "Gold", "黄金").gameObject(), "gold");
    manager.goldText = &text(e, "GoldText", &bar, "0");
    localisedButton(e, "GoldShopButton", &bar, manager, "_GoldShopButton", "+ Gold", "+ 黄金");
    platform::markPicture(localisedText(e, "EnergyLabel", &bar, "Energy", "能量").gameObject(), "energy");
    manager.energyText = &text(e, "EnergyText", &bar, "0");
    localisedButton(e, "EnergyShopButton", &bar, manager, "_EnergyShopButton", "+ Energy", "+ 能量");
}

}  // namespace scenes
