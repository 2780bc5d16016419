/*
 * Searches the table from the front, so among duplicate codes the first entry wins.
 */
#include "ui/tips/CodeTips.h"

#include "ui/tips/Tips.h"

#include <algorithm>

bool showCodeTip(std::span<const CodeText> texts, int code) {
    const auto found = std::ranges::find(texts, code, &CodeText::code);
    if (found == texts.end())
        return false;
    showTipText(found->textId);
    return true;
}
