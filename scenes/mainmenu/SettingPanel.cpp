#include "frontend/MainMenuManager.h"
#include "scenes/mainmenu/internal/MainMenuPanels.h"
#include "scenes/SceneKit.h"
#include "scenes/internal/LocalisedLabels.h"

namespace scenes {

void fillSettingPanel(platform::Engine& e, platform::GameObject& panel, const MainMenuRefs& refs) {
    auto& m = refs.manager;
    titled(localisedText(e, "SettingTitle", &panel, "Settings", "设置"));

    // Each off marker sits on its switch and is shown while that sound is off; the start-up
    // and the switches show and hide them. The switch is bound before its marker exists, to an
    // object still to come, which the marker then is.
    platform::GameObject* const markerToCome = nullptr;
    auto& music = localisedButton(e, "MusicButton", &panel, m, "_MusicButton", "Music", "音乐", markerToCome);
    platform::GameObject& musicOff = object(e, "MusicOFFButton", &music.gameObject(), false);
    localisedText(e, "MusicOffLabel", &musicOff, "Music: OFF", "音乐:关");
    music.listeners.front().arg = &musicOff;
    m.musicOFFButton = &musicOff;
    platform::markRole(music.gameObject(), platform::ScreenRole::Switch);

    auto& sound = localisedButton(e, "SoundButton", &panel, m, "_SoundButton", "Sound", "音效", markerToCome);
    platform::GameObject& soundOff = object(e, "SoundOFFButton", &sound.gameObject(), false);
    localisedText(e, "SoundOffLabel", &soundOff, "Sound: OFF", "音效:关");
    sound.listeners.front().arg = &soundOff;
    m.soundOFFButton = &soundOff;
    platform::markRole(sound.gameObject(), platform::ScreenRole::Switch);

    localisedButton(e, "SettingBackButton", &panel, m, "_BackToMainMenu", "Back", "返回");
}

}  // namespace scenes
