// The movement stick in the bottom left corner of the world, and its resident window.
#pragma once

#include "scene/Layer.h"
#include "ui/windows/Window.h"

class Joystick : public engine::Layer {
public:
    /// Null when its pictures are missing.
    static Ref<Joystick> JoystickWithCenter(Vec2 center, float radius);

    void initWithCenter(Vec2 center, float radius, Sprite* knob, Sprite* base);

    void Active();
    void Inactive();
    /// Slides the stick on or off the screen; off it, it takes no touches.
    void showUi(bool show);

    /// A unit vector; (1, 0) while the knob is at the centre.
    Vec2 getDirection() const;
    /// How far the knob is from the centre.
    float getVelocity() const { return glm::distance(center_, knobTarget_); }

    void onExit() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;
    void ccTouchCancelled(const engine::Touch& touch) override;

private:
    void updatePos();
    bool maySteer();
    void letGo();

    Ref<Sprite> knob_;
    Ref<Sprite> base_;
    Vec2 restPosition_{};
    Vec2 center_{};
    Vec2 knobTarget_{};
    float radius_ = 0;
    bool held_ = false;
    /// The world has been told of a refusal during this touch.
    bool refused_ = false;
    bool shown_ = true;
    bool active_ = false;
};

class JoyStickUi : public Window<kUiJoystick, Joystick> {
public:
    Ref<Node> openUi() override;
    void showUi(bool show) override;
    bool showState() const override { return shown_; }
    int getZorder() const override { return kZJoystick; }
    bool canClose() const override { return false; }

    void setActivity(bool active);

private:
    bool shown_ = true;
};
