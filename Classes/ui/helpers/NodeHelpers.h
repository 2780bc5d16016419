// Hit tests, moves, and the nodes that windows build over the placeholders of their layouts.
#pragma once

#include "actions/Action.h"
#include "foundation/EngineNames.h"
#include "input/Touch.h"
#include "ui/UiConstants.h"

#include <string>

class MarkupTextField;

namespace engine {
class ProgressTimer;
class RichLabel;
class ScrollView;
} // namespace engine

using engine::Touch;

/// The touch has travelled less than the tap distance.
inline bool isTap(const Touch& touch) {
    return touch.distanceFromStart() < kTapDistance;
}

/// The touch has travelled more than the tap distance.
inline bool isDrag(const Touch& touch) {
    return touch.distanceFromStart() > kTapDistance;
}

// Every function below accepts a null node, and then gives false, null or an empty rectangle, or does nothing.

/// With `relativeToAnchor`, the tested rectangle starts at the node's anchor point.
bool isTouchOnNodeContent(const Node* node, const Touch& touch, bool relativeToAnchor = false);
/// Whether the touch is on a part of the node that is shown: not hidden, and not scrolled or clipped out of sight.
bool isTouchOnShownNode(const Node* node, const Touch& touch);
/// Whether the node's centre lies in a world rectangle.
bool isNodeInRect(const Node* node, const Rect& rect);
/// The node's origin in the world, with its unscaled size.
Rect getNodeRect(const Node* node);

void setNodeVisible(Node* node, bool visible);
/// Draws the node normally, or in grey.
void setSpritEnable(Node* node, bool enabled);

enum ScrollAxis : int { kScrollHorizontal = 0, kScrollVertical = 1 };

/// The caller adds each of these to a parent.
Ref<engine::ScrollView> createScrollViewWithContent(const Node* placeholder, int axis);
Ref<MarkupTextField> createInputWithContent(const Node* placeholder, int fontSize, bool useNodeSize,
                                            const std::string& hint = {});
Ref<engine::ProgressTimer> initHProgressBarWithSprite(Sprite* sprite, bool fromLeft);

/// Adds a label for markup beside a placeholder: at its position and anchor, wrapping at its width.
engine::RichLabel* addRichLabelOver(Node* placeholder);

/// The cached frame of that name, made from the image file if need be.
SpriteFrame* getSpritFreame(const std::string& frameName, const std::string& imagePath);
/// getSpritFreame() for a picture of the icons' folder, whose frame is named after its file.
SpriteFrame* getIconFrame(const std::string& name);

/// A move at 1000 points a second. Modes 1 and 2 fade out meanwhile.
engine::ActionRef createMoveTo(Vec2 from, Vec2 to, int mode = 0);
/// Shakes a node that rests at (0, 0).
engine::ActionRef createShakeAction(float seconds);

/// Ends a one-shot animation.
class HideAnimationCallback {
public:
    static HideAnimationCallback* getInstance();

    void animationCallback(Node* node);
};
