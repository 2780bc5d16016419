// The game's one entry to the audio engine. Sounds are named without folder or extension: "UISound/UITAB".
#pragma once

#include <string>
#include <vector>

class AudioPlayer {
public:
    /// The delay of an effect that plays immediately.
    static constexpr float kAtOnce = -1;
    static constexpr int kNoEffect = -1;
    static constexpr int kAllEffects = -1;

    static AudioPlayer* getSigletonPtr();

    /// Asking for the piece that is playing does not restart it.
    void playerMusic(const std::string& name, bool loop);
    void stopMusic(bool release);
    void pauseMusic();
    void resumeMusic();
    const std::string& currentMusic() const { return currentMusic_; }

    /// The engine's id of the effect; kNoEffect when nothing plays now. A delayed effect never loops.
    int playerEffect(const std::string& name, float delay = kAtOnce, bool loop = false);
    void stopEffect(int id);

    void setBackgroundVolume(float volume);
    void setEffectVolume(float volume);

    /// Counts the delayed effects down.
    void update(float seconds);

    bool effectsEnabled = true;
    /// Keeps the music "verse" off.
    bool lowEndDevice = false;

private:
    struct DelayedEffect {
        std::string name;
        float remainingSeconds = 0;
    };

    std::string currentMusic_;
    std::vector<DelayedEffect> delayedEffects_;
};
