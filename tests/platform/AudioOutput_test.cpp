/*
 * Gives the engine a recording speaker as its audio output and checks what it is told. One-shot
 * sounds reach it as they are played, while music is reported when frames run and only if its
 * state has changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/BindingServices.h"
#include "platform/headless/DefaultServices.h"
#include "platform/ui/Audio.h"

namespace {

// Writes down what the engine asks of the speaker.
class Speaker : public platform::AudioOutput {
public:
    void playSound(std::string_view clip, float volume, bool heard) override {
        // std::to_string writes six decimals, so 0.5 becomes "0.500000" and is cut to "0.5"; this
        // suits volumes with one digit before the point.
        heard_.push_back("sound " + std::string(clip) + " " + std::to_string(volume).substr(0, 3) + (heard ? "" : " muted"));
    }
    void playMusic(std::string_view clip, bool heard) override {
        // An empty clip means that no music is playing.
        heard_.push_back("music " + (clip.empty() ? std::string("none") : std::string(clip)) + (heard ? "" : " muted"));
    }
    std::vector<std::string> heard_;
};

struct SpokenRun {
    platform::DefaultServices defaults;
    Speaker speaker;
    // Declared last, so the services and the speaker exist before the engine is made with pointers
    // to them, and outlive it on destruction.
    std::unique_ptr<platform::Engine> engine = [this] {
        platform::BindingServices services = defaults.services();
        services.audio = &speaker;
        return platform::makeEngine(services);
    }();
};

TEST(AudioOutput, EverySoundReachesTheSpeakerMutedOrNot) {
    SpokenRun run;
    auto& source = run.engine->createObject("Sounds").addComponent<platform::AudioSource>();
    source.playOneShot({"Click"}, 0.5f);
    source.mute = true;
    // Uses the default volume of 1; muting changes the heard flag and not the volume.
    source.playOneShot({"Bonus"});
    EXPECT_EQ(run.speaker.heard_, (std::vector<std::string>{"sound Click 0.5", "sound Bonus 1.0 muted"}));
    EXPECT_EQ(run.engine->sounds().size(), 2u);  // still recorded too
}

TEST(AudioOutput, TheMusicIsToldWhenItStartsIsMutedChangesAndStops) {
    SpokenRun run;
    platform::Engine& e = *run.engine;
    platform::AudioSource* music = nullptr;
    e.registerScene("S", [&](platform::Engine& eng) {
        music = &eng.createObject("Music").addComponent<platform::AudioSource>();
        music->clip = {"Theme"};
        eng.createObject("Sounds").addComponent<platform::AudioSource>();  // no clip: no music
    });
    e.loadSceneNow("S");
    e.runFrame();
    EXPECT_EQ(run.speaker.heard_, (std::vector<std::string>{"music Theme"}));
    music->mute = true;
    e.runFrame();
    e.runFrame();  // told once per change
    // Both changes fall before the next frame, so they are told as one line.
    music->clip = {"Battle"};
    music->mute = false;
    e.runFrame();
    music->gameObject().setActive(false);
    e.runFrame();
    EXPECT_EQ(run.speaker.heard_,
              (std::vector<std::string>{"music Theme", "music Theme muted", "music Battle", "music none muted"}));
}

}  // namespace
