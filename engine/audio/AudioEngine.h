// Plays one piece of music and any number of sound effects. Without a sound device it runs silent.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Paths are resource names, read through FileUtils. A missing or damaged file gives an error line; an effect's file
/// that is damaged inside is found, and named in the log, as it is decoded on the decoding thread. Called from the GL
/// thread only.
class AudioEngine {
public:
    static constexpr int kNoEffect = -1;

    /// Hears of every piece of music and every effect that starts, and whether it starts to loop.
    using Observer = std::function<void(const std::string& path, bool loop)>;

    static AudioEngine& instance();

    AudioEngine();
    ~AudioEngine();

    void playMusic(const std::string& path, bool loop);
    /// `release` also frees the piece's data, which is otherwise kept for playing it again.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    /// False while paused.
    bool isMusicPlaying() const;

    /// An id for stopEffect() that is never used again, or kNoEffect when nothing plays. An effect heard for the first
    /// time is decoded on another thread and starts once it is; meanwhile it counts as playing.
    int playEffect(const std::string& path, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    bool isEffectPlaying(int id) const;
    /// Returns once every effect asked for has been decoded, and started unless it was stopped meanwhile.
    void waitForDecoding();

    /// Volumes run from 0 to 1 and start at 1.
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    float effectVolume() const { return effectVolume_; }
    void setEffectVolume(float volume);

    void setObserver(Observer observer) { observer_ = std::move(observer); }
    /// For an observer that does not ask whether a sound loops.
    void setObserver(std::function<void(const std::string& path)> observer) {
        setObserver([heard = std::move(observer)](const std::string& path, bool) { heard(path); });
    }

    /// Stops everything and gives the device back. Playing again opens it anew.
    void shutDown();

private:
    class Mixer;

    /// Opens the device on first use; null when there is none.
    Mixer* mixer();

    std::unique_ptr<Mixer> mixer_;
    bool deviceTried_ = false;
    int lastEffectId_ = 0;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    Observer observer_;
};

} // namespace engine
