/*
 * Hands texts to the queue of the shared ToolTip, always asking for the background.
 */
#include "ui/tips/Tips.h"

#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "ui/tips/ToolTip.h"

void showTip(const std::string& text, int seconds) {
    ToolTip::getInstance()->push(text, seconds, true);
}

void showTipText(int textId, int seconds) {
    showTip(uiText(textId), seconds);
}

// Key and code are joined for the lookup, as in "login_3"; if several rows match, the last counts.
void runMsgError(std::string_view key, int code) {
    std::string text;
    for (const Row& row : Query("SELECT * FROM ErrorCode WHERE msg = ?1", fmt::format("{}_{}", key, code)))
        text = row.text("str");
    if (!text.empty())
        showTip(text);
}
