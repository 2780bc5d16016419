#include "audio/AudioEngine.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kChannels = 24;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

struct MixerDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

float clampedVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.0F) : 0;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

SDL_RWops* streamOver(const Bytes& data) {
    return SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
}

bool soundExists(const std::string& path) {
    const bool exists = FileUtils::instance().isFileExist(path);
    if (!exists)
        logError("missing sound {}", path);
    return exists;
}

} // namespace

/// The open sound device and what has been decoded for it.
class AudioEngine::Mixer {
public:
    static std::unique_ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerBuffer) == 0) {
                Mix_AllocateChannels(kChannels);
                return std::make_unique<Mixer>();
            }
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        logInfo("no sound device, running silent: {}", SDL_GetError());
        return nullptr;
    }

    ~Mixer() {
        releaseMusic();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool playMusic(const std::string& path, bool loop) {
        if (path != musicPath_ || !music_) {
            releaseMusic();
            musicPath_ = path;
            musicData_ = FileUtils::instance().getFileData(path).value_or(Bytes());
            if (!musicData_.empty())
                music_.reset(Mix_LoadMUS_RW(streamOver(musicData_), SDL_TRUE));
        }
        if (music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 1) == 0)
            return true;
        logError("damaged sound {}", path);
        return false;
    }

    void releaseMusic() {
        Mix_HaltMusic();
        music_.reset();
        musicData_ = {};
    }

    /// Decodes on first use. Null for a damaged file.
    Mix_Chunk* effect(const std::string& path) {
        const auto [entry, isNew] = effects_.try_emplace(path);
        if (isNew) {
            const Bytes data = FileUtils::instance().getFileData(path).value_or(Bytes());
            if (!data.empty())
                entry->second.reset(Mix_LoadWAV_RW(streamOver(data), SDL_TRUE));
            if (!entry->second)
                logError("damaged sound {}", path);
        }
        return entry->second.get();
    }

    /// With every channel busy the effect is dropped: one more would not be heard.
    bool playEffect(Mix_Chunk* chunk, bool loop, int id) {
        const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForever : 0);
        if (channel >= 0)
            effectOnChannel_[static_cast<size_t>(channel)] = id;
        return channel >= 0;
    }

    std::optional<int> channelOf(int id) const {
        const auto found = std::ranges::find(effectOnChannel_, id);
        if (found == effectOnChannel_.end())
            return std::nullopt;
        return static_cast<int>(found - effectOnChannel_.begin());
    }

private:
    std::string musicPath_;
    Bytes musicData_; ///< Music is decoded while it plays, so its file stays in memory.
    std::unique_ptr<Mix_Music, MixerDeleter> music_;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects_;
    std::array<std::optional<int>, kChannels> effectOnChannel_;
};

AudioEngine& AudioEngine::instance() {
    return singleton<AudioEngine>();
}

AudioEngine::AudioEngine() = default;
AudioEngine::~AudioEngine() = default;

AudioEngine::Mixer* AudioEngine::mixer() {
    if (!std::exchange(deviceTried_, true)) {
        mixer_ = Mixer::open();
        setMusicVolume(musicVolume_);
        setEffectVolume(effectVolume_);
    }
    return mixer_.get();
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (!soundExists(path) || (mixer() && !mixer_->playMusic(path, loop)))
        return;
    if (observer_)
        observer_(path, loop);
}

void AudioEngine::stopMusic(bool release) {
    if (!mixer_)
        return;
    if (release)
        mixer_->releaseMusic();
    else
        Mix_HaltMusic();
}

void AudioEngine::pauseMusic() {
    if (mixer_)
        Mix_PauseMusic();
}

void AudioEngine::resumeMusic() {
    if (mixer_)
        Mix_ResumeMusic();
}

bool AudioEngine::isMusicPlaying() const {
    return mixer_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

int AudioEngine::playEffect(const std::string& path, bool loop) {
    if (!soundExists(path))
        return kNoEffect;
    Mix_Chunk* chunk = mixer() ? mixer_->effect(path) : nullptr;
    if (mixer_ && !chunk)
        return kNoEffect;
    if (observer_)
        observer_(path, loop);
    const int id = ++lastEffectId_;
    return chunk && mixer_->playEffect(chunk, loop, id) ? id : kNoEffect;
}

void AudioEngine::stopEffect(int id) {
    if (const auto channel = mixer_ ? mixer_->channelOf(id) : std::nullopt)
        Mix_HaltChannel(*channel);
}

void AudioEngine::stopAllEffects() {
    if (mixer_)
        Mix_HaltChannel(kEveryChannel);
}

bool AudioEngine::isEffectPlaying(int id) const {
    const auto channel = mixer_ ? mixer_->channelOf(id) : std::nullopt;
    return channel && Mix_Playing(*channel);
}

void AudioEngine::setMusicVolume(float volume) {
    musicVolume_ = clampedVolume(volume);
    if (mixer_)
        Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void AudioEngine::setEffectVolume(float volume) {
    effectVolume_ = clampedVolume(volume);
    if (mixer_)
        Mix_Volume(kEveryChannel, mixerVolume(effectVolume_));
}

void AudioEngine::shutDown() {
    mixer_.reset();
    deviceTried_ = false;
}

} // namespace engine
