// The sounds that several windows share. A sound of one window alone is named beside that window.
#pragma once

#include <string>

inline constexpr auto kSoundConfirm = "UISound/UITAB";
inline constexpr auto kSoundTab = "UISound/uitab";
inline constexpr auto kSoundWindowOpen = "UISound/uichuxian";
inline constexpr auto kSoundClose = "UISound/fanhui";
inline constexpr auto kSoundSelect = "UISound/haoyoupindao";
inline constexpr auto kSoundTurnPage = "UISound/beibaofanye";
inline constexpr auto kSoundPutItem = "UISound/tuoruzhuangbei";
inline constexpr auto kSoundCheck = "UISound/check";
inline constexpr auto kSoundError = "UISound/error";
inline constexpr auto kSoundSmallButton = "UISound/ibtn";
inline constexpr auto kSoundBigButton = "UISound/bigbutton";
inline constexpr auto kSoundEnter = "UISound/enter";
inline constexpr auto kSoundEnter2 = "UISound/enter2";
inline constexpr auto kSoundOut = "UISound/out";
inline constexpr auto kSoundCountdown = "UISound/countdown";

/// Plays an effect once.
void playSound(const std::string& name);
