#include "locale_audio/MusicController.h"

#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace locale_audio {

namespace {
platform::RunStatic resetInstance([] { MusicController::Instance = nullptr; });
}  // namespace

void MusicController::awake() {
    if (Instance && Instance != this) {
        engine().destroy(gameObject());
        return;
    }
    Instance = this;
    engine().keepAcrossLoads(gameObject());
}

void MusicController::start() { _audioSource = gameObject().getComponent<platform::AudioSource>(); }

void MusicController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MusicController::CheckVolume() {
    // A sound asked for in the frame the player was created comes before its start step.
    if (!_audioSource) _audioSource = gameObject().getComponent<platform::AudioSource>();
    if (!_audioSource) return;
    _audioSource->mute = engine().store().getInt(kSoundSwitchKey) == 0;
}

namespace {
void playOnce(platform::AudioSource* source, const platform::AudioClip& clip) {
    if (source) source->playOneShot(clip, 1.0f);
}
}  // namespace

void MusicController::PlayButtonSound() {
    CheckVolume();
    playOnce(_audioSource, buttonAudioClip);
}

void MusicController::PlayBonusSound() {
    CheckVolume();
    playOnce(_audioSource, bonusAudioClip);
}

void MusicController::PlayPowerUpSound() {
    CheckVolume();
    playOnce(_audioSource, powerUpAudioClip);
}

void MusicController::PlayHeadShotSound() {
    CheckVolume();
    playOnce(_audioSource, headShotClip);
}

void MusicController::click() {
    if (Instance) Instance->PlayButtonSound();
}

void MusicController::bonus() {
    if (Instance) Instance->PlayBonusSound();
}

void MusicController::inspect(platform::Inspector& in) {
    in.field("buttonAudioClip", buttonAudioClip.name);
    in.field("bonusAudioClip", bonusAudioClip.name);
    in.field("powerUpAudioClip", powerUpAudioClip.name);
    in.field("headShotClip", headShotClip.name);
    in.field("_audioSource", _audioSource);
    in.method("PlayButtonSound", [this] { PlayButtonSound(); });
    in.method("PlayBonusSound", [this] { PlayBonusSound(); });
    in.method("PlayPowerUpSound", [this] { PlayPowerUpSound(); });
    in.method("PlayHeadShotSound", [this] { PlayHeadShotSound(); });
    in.method("CheckVolume", [this] { CheckVolume(); });
}

}  // namespace locale_audio
