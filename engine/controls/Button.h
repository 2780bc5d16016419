// A push button with a title, a title colour and a background for each state.
#pragma once

#include "controls/Pressable.h"

namespace engine {

class TextNode;

class Button : public Pressable {
public:
    static constexpr float kDefaultFontSize = 14;

    static Ref<Button> create(SpriteFrame* normal = nullptr, SpriteFrame* highlighted = nullptr,
                              SpriteFrame* disabled = nullptr);

    /// The forms without a state set all three. A state without a title shows the normal one.
    const std::string& title(ControlState state = ControlState::Normal) const { return titles_.of(state); }
    void setTitle(const std::string& title);
    void setTitle(ControlState state, const std::string& title);

    Color titleColor(ControlState state = ControlState::Normal) const { return titleColors_.of(state); }
    void setTitleColor(Color color);
    void setTitleColor(ControlState state, Color color);

    void setTitleFontSize(float size);

    /// The label comes from makeLabel() with the first title; null until then.
    TextNode* titleLabel() const;

protected:
    void refresh() override;

private:
    void createLabel();

    PerState<std::string> titles_;
    PerState<Color> titleColors_;
    float fontSize_ = kDefaultFontSize;
    Ref<TextNode> label_;
};

} // namespace engine
