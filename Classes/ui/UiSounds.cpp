/*
 * Hands a sound's name to the shared audio player as an effect.
 */
#include "ui/UiSounds.h"

#include "foundation/audio/AudioPlayer.h"

void playSound(const std::string& name) {
    AudioPlayer::getSigletonPtr()->playerEffect(name);
}
