// The overlay of the new-player guide: it darkens the screen but for one hole (or two, to show a drag), points at the
// hole with an animated finger, shows a hint beside it, and swallows every touch that does not begin in the first hole.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Layer.h"

class MarkupLabel;
class ScreenMaskNode;

class GuideNode : public engine::Layer {
public:
    /// Asked before the windows, whose buttons and cells sit at 0 to -2.
    static constexpr int kTouchGuide = -4;
    static constexpr float kHintFontSize = 16;
    static constexpr Color kHintColor{0, 255, 255};

    /// Null when a part of it is missing; the error is logged.
    static Ref<GuideNode> create() { return make<GuideNode>(); }

    ~GuideNode() override;

    bool init() override;

    /// One hole, with the finger tapping on it. The guide never flips the finger.
    void setGuidePos(const Rect& rect, bool flipY = false);
    /// Two holes, with the finger sliding from the first to the second, as a drag would.
    void setGuidePos(const Rect& rect1, const Rect& rect2);

    bool is_rectPos(Vec2 point) const { return hole1_.contains(point); }
    bool is_rectPos2(Vec2 point) const { return hole2_.contains(point); }

    void setLabelStr(Vec2 point, const std::string& text, Vec2 anchor);
    void setlabelHide();

    // What is shown, for the guide and its tests.
    const Rect& hole1() const { return hole1_; }
    const Rect& hole2() const { return hole2_; }
    ScreenMaskNode* mask1() const;
    ScreenMaskNode* mask2() const;
    Sprite* finger() const;
    MarkupLabel* hint() const;

    bool ccTouchBegan(const engine::Touch& touch) override;

private:
    Ref<ScreenMaskNode> mask1_;
    Ref<ScreenMaskNode> mask2_;
    Ref<Sprite> finger_;
    Ref<engine::Action> tapping_;
    Ref<MarkupLabel> hint_;
    Rect hole1_;
    Rect hole2_;
};
