#include "locale_audio/MusicController.h"

#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace locale_audio {

namespace {
}  // namespace

void MusicController::awake() {
    if (!Instance.claim(*this)) return;
    engine().keepAcrossLoads(gameObject());
}

void MusicController::start() { _audioSource = gameObject().getComponent<platform::AudioSource>(); }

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

void MusicController::bindMembers(platform::Binder<MusicController>& b) {
    b.fieldAt("buttonAudioClip", [](MusicController& self) -> auto& { return self.buttonAudioClip.name; });
    b.fieldAt("bonusAudioClip", [](MusicController& self) -> auto& { return self.bonusAudioClip.name; });
    b.fieldAt("powerUpAudioClip", [](MusicController& self) -> auto& { return self.powerUpAudioClip.name; });
    b.fieldAt("headShotClip", [](MusicController& self) -> auto& { return self.headShotClip.name; });
    b.optionalReference("_audioSource", &MusicController::_audioSource);
    b.method("PlayButtonSound", &MusicController::PlayButtonSound);
    b.method("PlayBonusSound", &MusicController::PlayBonusSound);
    b.method("PlayPowerUpSound", &MusicController::PlayPowerUpSound);
    b.method("PlayHeadShotSound", &MusicController::PlayHeadShotSound);
    b.method("CheckVolume", &MusicController::CheckVolume);
}

}  // namespace locale_audio
