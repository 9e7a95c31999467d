/*
 * Plays the game's sound effects through one audio source on an object that stays across scene
 * loads. Each play method first calls checkVolume, which finds the source if need be and sets its
 * mute from the profile, then hands its clip to playOnce. The static helpers go through the shared
 * instance, so callers need no reference to the player.
 */
#include "locale_audio/MusicController.h"

#include "platform/Engine.h"
#include "platform/RunStatics.h"

namespace locale_audio {

namespace {
}  // namespace

void MusicController::awake() {
    // A second player fails the claim and returns here, so it is not kept across loads.
    if (!instance.claim(*this)) return;
    engine().keepAcrossLoads(gameObject());
}

void MusicController::start() { audioSource = gameObject().getComponent<platform::AudioSource>(); }

void MusicController::checkVolume() {
    // A sound asked for in the frame the player was created comes before its start step.
    if (!audioSource) audioSource = gameObject().getComponent<platform::AudioSource>();
    if (!audioSource) return;
    // Read from the store for each sound, so a changed switch takes effect at the next one without
    // any notification. The clip is still started when sound is off; the muted source keeps it
    // silent.
    audioSource->mute = engine().store().getInt(kSoundSwitchKey) == 0;
}

namespace {
void playOnce(platform::AudioSource* source, const platform::AudioClip& clip) {
    if (source) source->playOneShot(clip, 1.0f);
}
}  // namespace

void MusicController::playButtonSound() {
    checkVolume();
    playOnce(audioSource, buttonAudioClip);
}

void MusicController::playBonusSound() {
    checkVolume();
    playOnce(audioSource, bonusAudioClip);
}

void MusicController::playPowerUpSound() {
    checkVolume();
    playOnce(audioSource, powerUpAudioClip);
}

void MusicController::playHeadShotSound() {
    checkVolume();
    playOnce(audioSource, headShotClip);
}

void MusicController::click() {
    if (instance) instance->playButtonSound();
}

void MusicController::bonus() {
    if (instance) instance->playBonusSound();
}

void MusicController::bindMembers(platform::Binder<MusicController>& b) {
    b.fieldAt("buttonAudioClip", [](MusicController& self) -> auto& { return self.buttonAudioClip.name; });
    b.fieldAt("bonusAudioClip", [](MusicController& self) -> auto& { return self.bonusAudioClip.name; });
    b.fieldAt("powerUpAudioClip", [](MusicController& self) -> auto& { return self.powerUpAudioClip.name; });
    b.fieldAt("headShotClip", [](MusicController& self) -> auto& { return self.headShotClip.name; });
    b.optionalReference("_audioSource", &MusicController::audioSource);
    b.method("PlayButtonSound", &MusicController::playButtonSound);
    b.method("PlayBonusSound", &MusicController::playBonusSound);
    b.method("PlayPowerUpSound", &MusicController::playPowerUpSound);
    b.method("PlayHeadShotSound", &MusicController::playHeadShotSound);
    b.method("CheckVolume", &MusicController::checkVolume);
}

}  // namespace locale_audio
