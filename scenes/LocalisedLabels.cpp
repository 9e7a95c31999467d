/*
 * Creates texts and buttons that carry an English and a Chinese wording, and composes such
 * wordings for amounts and prices of goods. The creating functions show the English text first and
 * attach a language component holding both versions to the same object. The wording functions only
 * build strings from a profile key and a number, ready to be passed on to the creators.
 */
#include "scenes/internal/LocalisedLabels.h"

#include "locale_audio/LanguageTextComponent.h"
#include "profile/ProfileKeys.h"
#include "scenes/SceneKit.h"

namespace scenes {

void localise(platform::Text& text, const std::string& english, const std::string& chinese) {
    auto& l = text.gameObject().addComponent<locale_audio::LanguageTextComponent>();
    l.EnglishText = english;
    l.ChineseText = chinese;
}

platform::Text& localisedText(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                              const std::string& english, const std::string& chinese) {
    platform::Text& t = text(e, name, parent, english);
    localise(t, english, chinese);
    return t;
}

platform::Button& localisedButton(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                  platform::Component& target, const std::string& handler,
                                  const std::string& english, const std::string& chinese, platform::FieldValue arg) {
    platform::Button& b = button(e, name, parent, target, handler, std::move(arg));
    // The label sits on the button's own object, so the language component joins the button and
    // its text there.
    localise(label(b, english), english, chinese);
    return b;
}

Wording goodsName(std::string_view key) {
    namespace keys = profile::keys;
    if (key == keys::kCash) return {"Cash", "钞票"};
    if (key == keys::kGold) return {"Gold", "黄金"};
    if (key == keys::kEnergy) return {"Energy", "能量"};
    if (key == keys::kGrenade) return {"Grenade", "手雷"};
    // A key without a wording above is shown as it stands in both languages.
    return {std::string(key), std::string(key)};
}

Wording amountOf(std::string_view key, std::int32_t amount) {
    const Wording name = goodsName(key);
    const std::string n = std::to_string(amount);
    // The Chinese wording puts the number last: 50 of kGold gives "50 Gold" and "黄金 50". priceOf
    // keeps the number first in both, "50 Gold" and "50 黄金".
    return {n + " " + name.english, name.chinese + " " + n};
}

Wording priceOf(std::string_view key, std::int32_t amount) {
    const Wording name = goodsName(key);
    const std::string n = std::to_string(amount);
    return {n + " " + name.english, n + " " + name.chinese};
}

}  // namespace scenes
