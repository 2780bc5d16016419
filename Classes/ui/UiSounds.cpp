#include "ui/UiSounds.h"

#include "app/AudioPlayer.h"

void playSound(const std::string& name) {
    AudioPlayer::getSigletonPtr()->playerEffect(name);
}
