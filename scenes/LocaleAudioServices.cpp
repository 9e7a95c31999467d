#include "ads/RewardedVideoManager.h"
#include "locale_audio/LanguageManager.h"
#include "locale_audio/MusicController.h"
#include "platform/ui/Audio.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace scenes {

// Each on its own object: a copy that finds the run's first one already there destroys its
// object, which must not take the other singletons with it.
void addLocaleAudio(platform::Engine& e) {
    object(e, "LanguageManager", nullptr).addComponent<locale_audio::LanguageManager>();

    platform::GameObject& sound = object(e, "MusicController", nullptr);
    sound.addComponent<platform::AudioSource>();
    auto& player = sound.addComponent<locale_audio::MusicController>();
    player.buttonAudioClip = platform::AudioClip{"button"};
    player.bonusAudioClip = platform::AudioClip{"bonus"};
    player.powerUpAudioClip = platform::AudioClip{"powerup"};
    player.headShotClip = platform::AudioClip{"headshot"};

    object(e, "RewardedVideoManager", nullptr).addComponent<ads::RewardedVideoManager>();
}

}  // namespace scenes
