#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Singleton.h"
#include "platform/ui/Audio.h"

namespace locale_audio {

// The one sound-effect player of the run; it applies the sound switch before every sound.
class MusicController : public platform::Component {
    CAMPAIGN_COMPONENT(MusicController)
public:
    static inline platform::Singleton<MusicController> instance;
    // The profile's sound switch (0 is off). locale_audio/ includes no other game folder, so the
    // key is named here; the settings, which write it, check that it is the same one.
    static constexpr std::string_view kSoundSwitchKey = "SOUND";

    platform::AudioClip buttonAudioClip{"button"};
    platform::AudioClip bonusAudioClip{"bonus"};
    platform::AudioClip powerUpAudioClip{"powerup"};
    platform::AudioClip headShotClip{"headshot"};

    void awake() override;
    void start() override;
    static void bindMembers(platform::Binder<MusicController>& b);

    void playButtonSound();
    void playBonusSound();
    void playPowerUpSound();
    void playHeadShotSound();
    void checkVolume();

    // The sound helpers every controller uses; they do nothing when no player exists.
    static void click();
    static void bonus();

private:
    platform::Ref<platform::AudioSource> audioSource;
};

}  // namespace locale_audio
