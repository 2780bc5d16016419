#include "audio/AudioEngine.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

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

/// The open sound device and what has been decoded for it. An effect heard for the first time is decoded on a thread
/// of its own and starts as soon as it is ready, within the device's buffer of the moment it was asked for, so that
/// decoding it never holds up the frame that plays it.
class AudioEngine::Mixer {
public:
    static std::unique_ptr<Mixer> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            // Made ready here, on this thread, rather than by whichever first loads a file: effects are decoded on the
            // decoder's thread while music is loaded on this one.
            Mix_Init(MIX_INIT_OGG);
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kSamplesPerBuffer) == 0) {
                Mix_AllocateChannels(kChannels);
                return std::make_unique<Mixer>();
            }
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        logInfo("no sound device, running silent: {}", SDL_GetError());
        return nullptr;
    }

    ~Mixer() {
        // The decoder uses the device's format, so it ends first.
        if (decoder_.joinable()) {
            decoder_.request_stop();
            decoder_.join();
        }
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

    /// Reads the file the first time that the effect is heard and hands it to the decoder. False for a file that is
    /// empty or was found damaged before.
    bool prepareEffect(const std::string& path) {
        const std::lock_guard lock(mutex_);
        if (const auto decoded = effects_.find(path); decoded != effects_.end())
            return decoded->second != nullptr;
        if (waiting_.contains(path))
            return true;
        Bytes file = FileUtils::instance().getFileData(path).value_or(Bytes());
        if (file.empty()) {
            logError("damaged sound {}", path);
            effects_.try_emplace(path);
            return false;
        }
        waiting_.try_emplace(path);
        queue_.push_back({path, std::move(file)});
        if (!decoder_.joinable())
            decoder_ = std::jthread([this](const std::stop_token& stop) {
                decode(stop);
                // What SDL keeps for this thread, such as the text of its last error, is not freed on its own.
                SDL_TLSCleanup();
            });
        wake_.notify_one();
        return true;
    }

    /// Starts the effect, or has it start once decoded. With every channel busy it is dropped: one more would not be
    /// heard.
    bool playEffect(const std::string& path, bool loop, int id) {
        const std::lock_guard lock(mutex_);
        if (const auto waiting = waiting_.find(path); waiting != waiting_.end()) {
            waiting->second.push_back({id, loop});
            return true;
        }
        const auto decoded = effects_.find(path);
        return decoded != effects_.end() && decoded->second && startOnChannel(decoded->second.get(), loop, id);
    }

    void stopEffect(int id) {
        const std::lock_guard lock(mutex_);
        for (auto& [path, effects] : waiting_)
            std::erase_if(effects, [id](const Waiting& effect) { return effect.id == id; });
        if (const auto channel = channelOf(id))
            Mix_HaltChannel(*channel);
    }

    void stopAllEffects() {
        const std::lock_guard lock(mutex_);
        for (auto& [path, effects] : waiting_)
            effects.clear();
        Mix_HaltChannel(kEveryChannel);
    }

    bool isEffectPlaying(int id) const {
        const std::lock_guard lock(mutex_);
        const auto isIt = [id](const Waiting& effect) { return effect.id == id; };
        if (std::ranges::any_of(waiting_, [&](const auto& entry) { return std::ranges::any_of(entry.second, isIt); }))
            return true;
        const auto channel = channelOf(id);
        return channel && Mix_Playing(*channel);
    }

    void waitForDecoding() {
        std::unique_lock lock(mutex_);
        decoded_.wait(lock, [this] { return waiting_.empty(); });
    }

private:
    /// An effect asked for while its file is being decoded.
    struct Waiting {
        int id;
        bool loop;
    };

    struct File {
        std::string path;
        Bytes data;
    };

    void decode(const std::stop_token& stop) {
        while (true) {
            File file;
            {
                std::unique_lock lock(mutex_);
                if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }) || stop.stop_requested())
                    return;
                file = std::move(queue_.front());
                queue_.pop_front();
            }
            std::unique_ptr<Mix_Chunk, MixerDeleter> chunk(Mix_LoadWAV_RW(streamOver(file.data), SDL_TRUE));
            if (!chunk)
                logError("damaged sound {}", file.path);
            const std::lock_guard lock(mutex_);
            for (const Waiting& effect : waiting_[file.path]) {
                if (chunk)
                    startOnChannel(chunk.get(), effect.loop, effect.id);
            }
            waiting_.erase(file.path);
            effects_[file.path] = std::move(chunk);
            decoded_.notify_all();
        }
    }

    bool startOnChannel(Mix_Chunk* chunk, bool loop, int id) {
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

    std::string musicPath_;
    Bytes musicData_; ///< Music is decoded while it plays, so its file stays in memory.
    std::unique_ptr<Mix_Music, MixerDeleter> music_;

    /// Guards the effects, decoded or waiting, and their channels, which the decoder starts.
    mutable std::mutex mutex_;
    /// Null for a damaged file.
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, MixerDeleter>> effects_;
    /// Files being decoded, with the effects to start once they are.
    std::unordered_map<std::string, std::vector<Waiting>> waiting_;
    std::deque<File> queue_;
    std::condition_variable_any wake_;
    std::condition_variable decoded_;
    std::array<std::optional<int>, kChannels> effectOnChannel_;
    std::jthread decoder_;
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
    if (!soundExists(path) || (mixer() && !mixer_->prepareEffect(path)))
        return kNoEffect;
    if (observer_)
        observer_(path, loop);
    const int id = ++lastEffectId_;
    return mixer_ && mixer_->playEffect(path, loop, id) ? id : kNoEffect;
}

void AudioEngine::stopEffect(int id) {
    if (mixer_)
        mixer_->stopEffect(id);
}

void AudioEngine::stopAllEffects() {
    if (mixer_)
        mixer_->stopAllEffects();
}

bool AudioEngine::isEffectPlaying(int id) const {
    return mixer_ && mixer_->isEffectPlaying(id);
}

void AudioEngine::waitForDecoding() {
    if (mixer_)
        mixer_->waitForDecoding();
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
