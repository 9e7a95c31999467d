#pragma once

#include <string>

#include "platform/Component.h"

namespace platform {

// A sound asset, known by its name.
struct AudioClip {
    std::string name;
};

// A sound player on a scene object. What is played is recorded by the engine: a tester
// hears a sound when it was played while the source was not muted.
class AudioSource : public Component {
    CAMPAIGN_COMPONENT(AudioSource)
public:
    bool mute = false;
    AudioClip clip;  // the looping clip, for music
    // Plays the clip once, on top of whatever is playing.
    void playOneShot(const AudioClip& clip, float volume = 1.0f);
    static void bindMembers(Binder<AudioSource>& b) { b.field("mute", &AudioSource::mute); }

    // A source with a looping clip is the music: the platform's speaker hears of it when the
    // source is shown, muted or unmuted, its clip changed, and when it is hidden or destroyed.
    void onEnable() override { tellMusic(); }
    void update() override { tellMusic(); }
    void onDisable() override;

private:
    void tellMusic();
    bool told_ = false;
    bool toldHeard_ = false;
    std::string toldClip_;
};

}  // namespace platform
