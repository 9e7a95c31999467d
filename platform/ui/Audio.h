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
};

}  // namespace platform
