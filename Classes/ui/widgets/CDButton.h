// A button with a cool-down sweep, which can repeat its press while it is held.
#pragma once

#include "foundation/Signal.h"
#include "input/TouchDelegate.h"
#include "ui/layout/UiLoaders.h"

namespace engine {
class ProgressTimer;
}

/// Its face and its sweep are centred on its position. Layout attributes: `btnSprite` and `cdSprite` (frames).
class CDButton : public Node, public engine::TouchDelegate {
public:
    static Ref<CDButton> create() { return make<CDButton>(); }
    static Ref<CDButton> createWithSprites(Node* face, Sprite* cdSprite);

    /// Emitted when a finger goes down on a button that is ready.
    c_signal<void> clickSignal;
    /// The visibility that the button takes when a sweep ends.
    bool visibleWhenReady = true;
    bool scaleOnPress = true;
    bool touchEnabled = true;

    bool init() override;
    void initWithSprites(Node* face, Sprite* cdSprite);
    void setBtnSprite(Node* face);
    /// The picture of the sweep, which is also the area that takes touches.
    void setCDSprite(Sprite* sprite);
    Node* btnSprite() const { return face_; }
    Node* cdSprite() const;

    /// A sweep lasts `cdTime` and starts at its share of `totalTime`; a negative total means a full sweep.
    void setCDTime(float cdTime, float totalTime = -1);
    /// Starts a sweep that empties, or one that fills. False while one is running.
    bool run(bool filling = false);
    void stop();
    bool isReady() const { return ready_; }
    float sweepPercentage() const;

    /// Does nothing, to the interval either, unless `loop` changes.
    void setLoop(bool loop, float interval);

    Rect getGuideRect() const;
    /// The size of the face.
    Size contentSize() const override;

    bool setLayoutProperty(const LayoutProperty& property);
    void onExit() override;
    void update(float seconds) override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void ccTouchCancelled(const engine::Touch& touch) override;

private:
    static constexpr float kDefaultCdTime = 0.8F;
    static constexpr float kDefaultLoopInterval = 0.5F;

    void prepared();
    void scaleTo(float scale);

    Ref<Node> face_;
    Ref<engine::ProgressTimer> timer_;
    float cdTime_ = kDefaultCdTime;
    float totalTime_ = 0;
    float loopInterval_ = kDefaultLoopInterval;
    float heldTime_ = 0;
    bool ready_ = true;
    bool loop_ = false;
    bool pressed_ = false;
};

using CDButtonLoader = UiNodeLoader<CDButton>;
