// A control that is clicked by lifting the finger on it, with a picture for each state.
#pragma once

#include "controls/Control.h"

#include <array>

namespace engine {

class NineSliceSprite;
class SpriteFrame;

enum class ControlState { Normal, Highlighted, Disabled };

class Pressable : public Control {
public:
    /// Replaces the one click handler. Its owner usually owns the control too, and so may capture `this`.
    void setOnClick(std::function<void()> handler);
    void setOnClick(std::function<void(Node* sender)> handler) { onClick_ = std::move(handler); }
    /// Runs the click handler, enabled or not.
    void click();

    ControlState state() const;
    void setEnabled(bool enabled) override;
    /// Shows the pressed look; the next press ends it.
    void setHighlighted(bool highlighted);

    /// The pictures stretch, keeping their borders, to the content size, which is the normal frame's size until it is
    /// set. A state without a frame shows the normal one dimmed.
    SpriteFrame* frame(ControlState state) const;
    void setFrame(ControlState state, SpriteFrame* frame);
    void setFrames(SpriteFrame* normal, SpriteFrame* highlighted, SpriteFrame* disabled);
    NineSliceSprite* background() const;

    void setContentSize(Size size) override;
    void setColor(Color color) override;
    void setOpacity(uint8_t opacity) override;

    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchMoved(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

protected:
    /// One value for each ControlState.
    template <class T>
    struct PerState : std::array<T, 3> {
        T& of(ControlState state) { return (*this)[static_cast<size_t>(state)]; }
        const T& of(ControlState state) const { return (*this)[static_cast<size_t>(state)]; }
    };

    Pressable();

    /// Brings the look up to date with the state and the size.
    virtual void refresh();

private:
    bool wouldClick(const Touch& touch) const;
    void release();

    std::function<void(Node*)> onClick_;
    PerState<Ref<SpriteFrame>> frames_;
    Ref<NineSliceSprite> background_;
    bool sizeGiven_ = false;
    bool highlighted_ = false;
    bool held_ = false;
    /// The finger went on to drag the scroll view around the control.
    bool dragged_ = false;
};

} // namespace engine
