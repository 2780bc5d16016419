// The pop-up keypad on which counts and prices are typed, and the delegates through which it fills a field.
#pragma once

#include "foundation/Signal.h"
#include "input/TouchDelegate.h"
#include "ui/dialogs/WorldDialog.h"
#include "ui/layout/UiNode.h"

#include <limits>

class MarkupLabel;
class NumKeypadFrame;

/// A delegate that is destroyed detaches itself.
class NumKeyPadDelegate {
public:
    NumKeyPadDelegate() = default;
    NumKeyPadDelegate(const NumKeyPadDelegate&) = delete;
    NumKeyPadDelegate& operator=(const NumKeyPadDelegate&) = delete;

    /// Returns the starting number.
    virtual int onAttach() = 0;
    virtual void onNumChange(int number) = 0;
    virtual void onFinished(int number, int startingNumber) = 0;
    /// Also called when another delegate takes the keypad.
    virtual void onCancel(int startingNumber) = 0;

protected:
    virtual ~NumKeyPadDelegate();

    /// The keypad that this delegate is attached to, or null.
    NumKeypadFrame* keypad() const;

private:
    friend class NumKeypadFrame;

    Weak<NumKeypadFrame> keypad_;
};

/// Mirrors the number into a label.
class NumKeyPadLabelDelegate : public NumKeyPadDelegate {
public:
    explicit NumKeyPadLabelDelegate(MarkupLabel* label);
    ~NumKeyPadLabelDelegate() override;

    /// What the label shows around the number.
    std::string prefix;
    std::string suffix;

    int onAttach() override;
    void onNumChange(int number) override { show(number); }
    void onFinished(int number, int) override { show(number); }
    void onCancel(int startingNumber) override { show(startingNumber); }

private:
    void show(int number);

    Ref<MarkupLabel> label_;
};

/// Placed by its top left corner.
class NumKeypadFrame : public UiNode, public engine::TouchDelegate {
public:
    static constexpr int kNoMaximum = -1;

    /// Each follows the call of the delegate.
    c_signal<void> okSignal;
    c_signal<void> cancelSignal;

    NumKeyPadDelegate* getDelegate() const { return delegate_; }
    void setDelegate(NumKeyPadDelegate* delegate);
    void setMaxNum(int maximum) { maximum_ = maximum; }

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const engine::Touch&) override { return true; }

private:
    friend class NumKeyPadDelegate;

    void insertDigit(int digit);
    void deleteDigit();
    void enter(int number);
    void finish();
    void cancel();
    void showOnScreen(int number);

    NumKeyPadDelegate* delegate_ = nullptr;
    int startingNumber_ = 0;
    int number_ = 0;
    int maximum_ = std::numeric_limits<int>::max();
    bool edited_ = false;
};

/// Everything but opening does nothing while the keypad is closed.
class NumKeypad : public WorldDialog<kUiNumKeypad, NumKeypadFrame> {
public:
    static NumKeypad* getInstance();

    /// Opens it beside a field, for a delegate and up to a maximum, and returns its frame or null.
    NumKeypadFrame* openFor(NumKeyPadDelegate* delegate, const Node* field, int maximum);

    void open();
    /// The delegate is not told.
    void close() { closeLayer(); }
    NumKeypadFrame* getFrame() const { return getUiLayer(); }

    void setPosition(Vec2 topLeft);
    /// At the node's bottom right corner, as far as the screen allows.
    void setPositionByContent(const Node* node);
    void setMaxNum(int maximum);
    void attachToDelegate(NumKeyPadDelegate* delegate);
    NumKeyPadDelegate* get_delegate() const;
};
