// The input fields of the login and registration pages, with the button that sends them.
#pragma once

#include "foundation/EngineNames.h"
#include "input/Touch.h"

#include <string>
#include <vector>

class MarkupTextField;

namespace engine {
class Button;
}

inline constexpr auto kHintAccount = "请输入账号";
inline constexpr auto kHintPassword = "请输入密码";
inline constexpr auto kHintPasswordAgain = "请再次输入密码";

/// A member of the page whose layout holds its nodes. A field that the layout has no place for reads as empty.
class AccountForm {
public:
    enum Field : size_t { kAccount, kPassword, kPasswordAgain };

    /// Adds the next Field beside its placeholder. A password shows as asterisks from its first character.
    MarkupTextField* addField(Node* placeholder, int fontSize, const std::string& hint, int tag);
    /// Keeps the button enabled exactly while every field holds text.
    void guardButton(Node& page, engine::Button* button);

    std::string text(Field field) const;
    void setText(Field field, const std::string& text);

    /// Gives the keyboard to the field under the touch and answers true, or else takes it away.
    bool onTouch(const engine::Touch& touch);

private:
    void updatePase(engine::Button& button) const;

    std::vector<MarkupTextField*> fields_;
};
