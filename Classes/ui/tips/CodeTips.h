// Tables that explain a message's result codes through the texts of the string table.
#pragma once

#include <span>

struct CodeText {
    int code;
    int textId;
};

/// Queues the text that `texts` has for a result code in the tooltip strip, and tells whether it has one.
bool showCodeTip(std::span<const CodeText> texts, int code);
