// The dialog in which a dead player chooses how to come back.
#pragma once

#include "foundation/Signal.h"
#include "ui/layout/UiLayer.h"

#include <string>

class RolePlayeDeathUiLayer : public UiLayer {
public:
    c_signal<void> okSignal;
    c_signal<void> cancelSignal;
};

class RolePlayeDeathUi : public engine::Layer {
public:
    /// The text is markup. Null when the layout cannot be read.
    static Ref<RolePlayeDeathUi> create(const std::string& text);

    RolePlayeDeathUiLayer* getUiLayer() const;
};
