/*
 * Plays, pauses and stops sounds through AudioEngine on SDL's dummy driver, so no sound card is
 * needed. Effects are decoded in the background, and waitForDecoding marks the point from which
 * their outcome is settled. Sounds that must still be playing when checked are looped, so their
 * length does not matter.
 */
#include "audio/AudioEngine.h"

#include "support/LogCapture.h"
#include "support/SilentSound.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

using engine::AudioEngine;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioEngineTest : public testing::Test {
protected:
    AudioEngineTest() {
        // The engine member is already built when this body runs. The setting still counts because
        // the device is opened only on first use.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        platform.addAsset("good.ogg", silentSound());
        platform.addAsset("bad.ogg", "OggS but nothing more");
    }

    // Declared before the engine and so destroyed after it, as is the log.
    TestPlatform platform;
    LogCapture log;
    AudioEngine audio;
};

TEST_F(AudioEngineTest, AStaleIdDoesNotStopTheEffectThatTookItsChannel) {
    const int first = audio.playEffect("good.ogg", true);
    audio.waitForDecoding();
    ASSERT_TRUE(audio.isEffectPlaying(first));
    audio.stopEffect(first);
    const int second = audio.playEffect("good.ogg", true);
    // The channel of first now belongs to second, so the engine has to tell the two ids apart and
    // ignore this call.
    audio.stopEffect(first);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(second));
}

TEST_F(AudioEngineTest, MusicPausesResumesAndPlaysAgainAfterRelease) {
    audio.playMusic("good.ogg", true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("good.ogg", true);
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(AudioEngineTest, AnEffectHeardForTheFirstTimePlaysOnceDecodedUnlessStoppedMeanwhile) {
    const int looping = audio.playEffect("good.ogg", true);
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    const int stopped = audio.playEffect("good.ogg", true);
    audio.stopEffect(stopped);
    audio.waitForDecoding();
    EXPECT_TRUE(audio.isEffectPlaying(looping));
    EXPECT_FALSE(audio.isEffectPlaying(stopped));

    platform.addAsset("other.ogg", silentSound());
    const int other = audio.playEffect("other.ogg", true);
    // other.ogg is new and may still be decoding, so this has to cancel waiting effects as well as
    // silence the looping one.
    audio.stopAllEffects();
    audio.waitForDecoding();
    EXPECT_FALSE(audio.isEffectPlaying(other));
    EXPECT_FALSE(audio.isEffectPlaying(looping));
    EXPECT_THAT(log.errors(), ElementsAre());
}

TEST_F(AudioEngineTest, BadFilesAreNamedInTheLog) {
    // A damaged effect is found as it is decoded, and from then on refused at once.
    const int damaged = audio.playEffect("bad.ogg");
    audio.waitForDecoding();
    EXPECT_FALSE(audio.isEffectPlaying(damaged));
    EXPECT_EQ(audio.playEffect("bad.ogg"), AudioEngine::kNoEffect);
    EXPECT_EQ(audio.playEffect("absent.ogg"), AudioEngine::kNoEffect);
    audio.playMusic("bad.ogg", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    // Four refused calls give three errors: the second attempt at the damaged effect returns
    // kNoEffect without logging it again.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("bad.ogg"), HasSubstr("absent.ogg"), HasSubstr("bad.ogg")));
}

TEST_F(AudioEngineTest, RunsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", true);
    audio.playMusic("good.ogg", true);
    audio.setEffectVolume(0.5F);
    EXPECT_EQ(audio.playEffect("good.ogg"), AudioEngine::kNoEffect);
    EXPECT_THAT(log.errors(), ElementsAre());
    // The missing device is noted once, as a plain line and not an error; the calls after the
    // first add nothing.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("running silent")));
}
