#include "app/login/AccountForm.h"

#include "ui/WindowKit.h"
#include "ui/text/MarkupTextField.h"

#include <algorithm>

namespace {

constexpr float kButtonUpdateSeconds = 0.2F;

} // namespace

MarkupTextField* AccountForm::addField(Node* placeholder, int fontSize, const std::string& hint, int tag) {
    const auto field = createInputWithContent(placeholder, fontSize, /*useNodeSize=*/false, hint);
    if (field) {
        field->setSecureTextEntry(fields_.size() != kAccount);
        placeholder->parent()->addChild(field, 0, tag);
    }
    return fields_.emplace_back(field);
}

void AccountForm::guardButton(Node& page, engine::Button* button) {
    if (!button)
        return;
    const auto updateButton = [this, button](float) {
        if (button->isEnabled() != isFilledIn())
            button->setEnabled(isFilledIn());
    };
    updateButton(0);
    page.schedule("updateButton", kButtonUpdateSeconds, updateButton);
}

bool AccountForm::isFilledIn() const {
    return std::ranges::all_of(fields_, [](const auto* field) { return field && !field->getString().empty(); });
}

std::string AccountForm::text(Field field) const {
    return ensure(fields_[field]) ? fields_[field]->getString() : std::string();
}

void AccountForm::setText(Field field, const std::string& text) {
    if (fields_[field])
        fields_[field]->setString(text);
}

bool AccountForm::onTouch(const engine::Touch& touch) {
    return std::ranges::any_of(fields_, [&](MarkupTextField* field) { return focusIfTouched(field, touch); });
}
