/*
 * Manages the text fields of an account page and keeps its button disabled until each field holds
 * text. Fields are addressed by the order in which they were added.
 */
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
        // The size before the insertion is the new field's index, so only the account field shows
        // its text openly.
        field->setSecureTextEntry(fields_.size() != kAccount);
        placeholder->parent()->addChild(field, 0, tag);
    }
    // A field that could not be created is stored as null, which keeps the later indices right.
    return fields_.emplace_back(field);
}

void AccountForm::guardButton(Node& page, engine::Button* button) {
    if (!button)
        return;
    updatePase(*button);
    // The page's timer holds this form and the button by pointer, so both must live as long as it
    // runs.
    page.schedule("updatePase", kButtonUpdateSeconds, [this, button](float) { updatePase(*button); });
}

void AccountForm::updatePase(engine::Button& button) const {
    const bool filledIn =
        std::ranges::all_of(fields_, [](auto* field) { return field && !field->getString().empty(); });
    if (button.isEnabled() != filledIn)
        button.setEnabled(filledIn);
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
