// The dialog in which a dead player chooses how to come back.
#pragma once

#include "foundation/Signal.h"
#include "ui/layout/UiLayer.h"

#include <string>

/// Either button emits its signal and then removes the dialog.
class RolePlayeDeathUiLayer : public UiLayer {
public:
    c_signal<void> okSignal;
    c_signal<void> cancelSignal;

    void Xinit(const std::string& text);
    void setString(const std::string& text);

private:
    void connectButton(int tag, c_signal<void>& signal);

    Node* frame_ = nullptr;
};

/// While it is shown it hides the heads-up display and takes every touch. Its texts are markup.
class RolePlayeDeathUi : public engine::Layer {
public:
    /// Null when the layout cannot be read.
    static Ref<RolePlayeDeathUi> create(const std::string& text);

    RolePlayeDeathUiLayer* getUiLayer() const;
    void setString(const std::string& text);
};
