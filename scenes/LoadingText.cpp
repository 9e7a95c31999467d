#include "scenes/internal/LoadingText.h"

#include "locale_audio/LanguageTextComponent.h"
#include "scenes/SceneKit.h"

namespace scenes {

void localisedLoadingText(platform::Engine& e, platform::GameObject* parent) {
    platform::Text& line = text(e, "LoadingText", parent, "Loading...");
    auto& localised = line.gameObject().addComponent<locale_audio::LanguageTextComponent>();
    localised.mText = &line;
    localised.ChineseText = "加载";  // shown as "加载中" by the component's fix-up table
    localised.EnglishText = "Loading...";
}

}  // namespace scenes
