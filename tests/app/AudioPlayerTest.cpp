/*
 * Checks the player through the paths that the audio engine reports to an observer, which the
 * fixture collects in played. Music is judged by which pieces start and stop. Delayed effects wait
 * for update, so the tests move time on by hand.
 */
#include "foundation/audio/AudioPlayer.h"

#include "audio/AudioEngine.h"
#include "support/SilentSound.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

class AudioPlayerTest : public testing::Test {
protected:
    AudioPlayerTest() {
        // SDL takes its audio driver from this variable, and the dummy one needs no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        for (const std::string name :
             {"Background/intro", "Background/verse", "Background/ab", "UISound/a", "UISound/b", "ab"})
            platform.addAsset("Audio/" + name + ".ogg", silentSound());
        engine::AudioEngine::instance().setObserver([this](const std::string& path) { played.push_back(path); });
    }
    ~AudioPlayerTest() override { engine::AudioEngine::instance().shutDown(); }

    TestPlatform platform;
    AudioPlayer player;
    std::vector<std::string> played;
};

TEST_F(AudioPlayerTest, ThePieceThatIsPlayingIsNotRestarted) {
    // The second intro is already playing, and ab is too short a name although its asset exists,
    // so these four calls start two pieces.
    for (const char* name : {"intro", "intro", "ab", "verse"})
        player.playerMusic(name, true);
    // Stopping also forgets the piece, so the same verse starts again.
    player.stopMusic(false);
    player.playerMusic("verse", true);
    EXPECT_THAT(played,
                ElementsAre("Audio/Background/intro.ogg", "Audio/Background/verse.ogg", "Audio/Background/verse.ogg"));
}

TEST_F(AudioPlayerTest, ALowEndDeviceFallsSilentInsteadOfPlayingTheVerse) {
    player.lowEndDevice = true;
    player.playerMusic("intro", true);
    player.playerMusic("verse", true);
    EXPECT_FALSE(engine::AudioEngine::instance().isMusicPlaying());
    EXPECT_THAT(played, ElementsAre("Audio/Background/intro.ogg"));
}

TEST_F(AudioPlayerTest, ADelayedEffectPlaysOnceMoreThanItsDelayHasPassed) {
    EXPECT_EQ(player.playerEffect("UISound/a", 0.5F), AudioPlayer::kNoEffect);
    player.playerEffect("UISound/b", 0);
    // Exactly 0.5 seconds do not exceed a's delay of 0.5, but they do exceed b's delay of 0.
    player.update(0.5F);
    EXPECT_THAT(played, ElementsAre("Audio/UISound/b.ogg"));
    player.update(0.25F);
    player.update(0.25F);
    EXPECT_THAT(played, ElementsAre("Audio/UISound/b.ogg", "Audio/UISound/a.ogg"));
}

TEST_F(AudioPlayerTest, DisabledEffectsAndShortNamesPlayNothing) {
    EXPECT_EQ(player.playerEffect("ab"), AudioPlayer::kNoEffect);
    player.playerEffect("UISound/a", 0);
    player.effectsEnabled = false;
    EXPECT_EQ(player.playerEffect("UISound/b"), AudioPlayer::kNoEffect);
    // The effect queued with a delay of 0 comes due while effects are off, so it is dropped and
    // does not sound once they are on again.
    player.update(1);
    player.effectsEnabled = true;
    player.update(1);
    EXPECT_THAT(played, IsEmpty());
}
