// The one-line ways to tell the player something in the tooltip strip.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kTipSeconds = 2;

/// Queues a plain text.
void showTip(const std::string& text, int seconds = kTipSeconds);
/// Queues a text of the string table.
void showTipText(int textId, int seconds = kTipSeconds);
/// Queues the text that the table "ErrorCode" has for a message's result code, if it has one.
void runMsgError(std::string_view key, int code);
