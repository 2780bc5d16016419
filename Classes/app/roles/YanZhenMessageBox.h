// The dialog that has the player type a word before the selected role is deleted.
#pragma once

#include "ui/layout/UiLayer.h"

class MarkupTextField;

namespace engine {
class Button;
class RichLabel;
} // namespace engine

class YanZhenMessageBox : public UiLayer {
public:
    /// In any case. The prompt in the string table names it too.
    static constexpr auto kConfirmationWord = "drop";

    void set_roleName(const std::string& name);

    Selectors selectors() override;
    void onNodeLoaded() override;
    void update(float seconds) override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void onControlBtn(Node* sender);

    Ref<MarkupTextField> field_;
    Ref<engine::RichLabel> prompt_;
    engine::Button* okButton_ = nullptr;
};
