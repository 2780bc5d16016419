// A check box, and the group that turns several into radio buttons.
#pragma once

#include "foundation/Signal.h"
#include "input/TouchDelegate.h"
#include "render/Sprite.h"
#include "ui/UiConstants.h"
#include "ui/layout/UiLoaders.h"

/// It starts checked. Layout attributes: `signSprite` (the mark's frame), `check` and `touchPriority`.
class CheckButton : public Sprite, public engine::TouchDelegate {
public:
    static Ref<CheckButton> create() { return make<CheckButton>(); }

    /// Emitted with the new state after a tap, and never by setCheck().
    c_signal<void, CheckButton*, bool> stateSignal;
    /// Read when the box enters the scene.
    int touchPriority = kTouchWindow;

    bool isChecked() const { return checkState_; }
    void setCheck(bool state, bool sound);

    void setCheckSignSprite(const std::string& frameName);
    Sprite* getCheckSignSprite();

    bool setLayoutProperty(const LayoutProperty& property);
    void setContentSize(Size size) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

private:
    bool checkState_ = true;
};

using CheckButtonLoader = UiSpriteLoader<CheckButton>;

/// One of its boxes is on, and a tap cannot switch that one off.
class MutexCheckButtonGroup {
public:
    MutexCheckButtonGroup() = default;
    MutexCheckButtonGroup(const MutexCheckButtonGroup&) = delete;
    MutexCheckButtonGroup& operator=(const MutexCheckButtonGroup&) = delete;
    virtual ~MutexCheckButtonGroup();

    /// After a tap: false for the box that has lost the selection, then true for the one that has it.
    c_signal<void, CheckButton*, bool> selectSignal;

    /// A box that is on takes the selection, and so does the first one.
    void addCheckButton(CheckButton* button);
    void removeCheckButton(CheckButton* button);
    bool isBtnInGroup(const CheckButton* button) const;

    CheckButton* selected() const { return selected_; }
    void selectNull();
    void clear();

private:
    void onStateChanged(CheckButton* button, bool state);

    std::vector<Ref<CheckButton>> buttons_;
    CheckButton* selected_ = nullptr;
};
