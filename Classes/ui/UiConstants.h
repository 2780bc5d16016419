// The numbers that all windows agree on: design size, z-orders, touch priorities, font sizes and colours.
#pragma once

#include "foundation/EngineNames.h"

/// Layouts are drawn for this size; a wider or taller screen shows more around them.
inline constexpr Size kDesignSize{800, 480};

// Z-orders of the children of a scene.
inline constexpr int kZJoystick = 2;
inline constexpr int kZRoleHead = 3;
inline constexpr int kZTargetHead = 4;
inline constexpr int kZTaskTrace = 5;
inline constexpr int kZMiniMap = 6;
inline constexpr int kZShortCut = 8;
inline constexpr int kZChat = 9;
inline constexpr int kZWindow = 10; ///< Also dialogs and tips: the one added last is on top.
inline constexpr int kZPrompts = 110;
inline constexpr int kZDraggedItem = 111;
inline constexpr int kZGuide = 10000;
inline constexpr int kZMessageBox = 10003;
inline constexpr int kZCrossScene = 10008;

// Touch priorities. Lower is served first; among equals, the handler that registered last.
inline constexpr int kTouchMessageBoxButton = -8;
inline constexpr int kTouchModalControl = -7;
inline constexpr int kTouchModal = -6;
inline constexpr int kTouchDialog = -1;
inline constexpr int kTouchWindowButton = -1; ///< Lifts a window's buttons above drag and drop.
inline constexpr int kTouchDragDrop = 0;
inline constexpr int kTouchWindow = 1;
inline constexpr int kTouchBehindWindow = 2;
inline constexpr int kTouchMap = 3;

/// A touch that travels farther than this is a drag.
inline constexpr float kTapDistance = 10;

inline constexpr int kFontSmall = 14;
inline constexpr int kFontNormal = 16;

/// The parchment white of the texts in dialogs.
inline constexpr Color kDialogTextColor{254, 248, 216};
