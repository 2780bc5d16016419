/*
 * Builds file paths from short sound names and configured folders, and hands them to the audio
 * engine. Effects with a delay wait in a list that update() counts down; once due, they go through
 * playerEffect() again, this time without a delay.
 */
#include "foundation/audio/AudioPlayer.h"

#include "audio/AudioEngine.h"
#include "foundation/EngineNames.h"
#include "foundation/config/CFGReader.h"

using engine::AudioEngine;

namespace {

constexpr std::string_view kMusicTooHeavyForLowEnd = "verse";

/// The tables fill unused sound columns with short marks such as "0" or "-1".
bool namesASound(const std::string& name) {
    return name.size() > 2;
}

std::string soundPath(const char* folderKey, const std::string& name) {
    return CFGReader::instance()->get_profile_string("Audio", folderKey, "") + name + ".ogg";
}

} // namespace

AudioPlayer* AudioPlayer::getSigletonPtr() {
    return &singleton<AudioPlayer>();
}

void AudioPlayer::playerMusic(const std::string& name, bool loop) {
    if (lowEndDevice && name == kMusicTooHeavyForLowEnd) {
        stopMusic(false);
        return;
    }
    if (!namesASound(name) || name == currentMusic_)
        return;
    currentMusic_ = name;
    AudioEngine::instance().playMusic(soundPath("Background", name), loop);
}

void AudioPlayer::stopMusic(bool release) {
    // Without this, playerMusic() would take the stopped piece for the playing one and refuse to
    // start it again.
    currentMusic_.clear();
    AudioEngine::instance().stopMusic(release);
}

void AudioPlayer::pauseMusic() {
    AudioEngine::instance().pauseMusic();
}

void AudioPlayer::resumeMusic() {
    AudioEngine::instance().resumeMusic();
}

int AudioPlayer::playerEffect(const std::string& name, float delay, bool loop) {
    if (!namesASound(name))
        return kNoEffect;
    // A delay of 0 is queued too, and sounds in the next update() that passes more than 0 seconds.
    if (delay >= 0) {
        delayedEffects_.push_back({name, delay});
        return kNoEffect;
    }
    // The switch is read when the sound is due, so turning effects off also silences those already
    // waiting.
    return effectsEnabled ? AudioEngine::instance().playEffect(soundPath("SoundEft", name), loop) : kNoEffect;
}

void AudioPlayer::stopEffect(int id) {
    if (id == kAllEffects)
        AudioEngine::instance().stopAllEffects();
    else
        AudioEngine::instance().stopEffect(id);
}

void AudioPlayer::setBackgroundVolume(float volume) {
    AudioEngine::instance().setMusicVolume(volume);
}

void AudioPlayer::setEffectVolume(float volume) {
    AudioEngine::instance().setEffectVolume(volume);
}

void AudioPlayer::update(float seconds) {
    for (DelayedEffect& effect : delayedEffects_) {
        effect.remainingSeconds -= seconds;
        // The default delay is negative, so this call plays directly and does not append to the
        // list being iterated.
        if (effect.remainingSeconds < 0)
            playerEffect(effect.name);
    }
    std::erase_if(delayedEffects_, [](const DelayedEffect& effect) { return effect.remainingSeconds < 0; });
}
