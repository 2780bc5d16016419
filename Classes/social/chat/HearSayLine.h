// Fills in the template of a broadcast with coloured values.
#pragma once

#include <initializer_list>
#include <string>

struct HearSayLine {
    /// For a banner.
    std::string markup;
    /// The same words for the chat.
    std::string text;
};

/// A plain text, and the run of asterisks that it stands for.
struct HearSayValue {
    std::string_view placeholder;
    std::string text;
    std::string_view color;
};

/// Each value replaces the first occurrence of its placeholder after the value before it, and is left out when there
/// is none. A value without a placeholder leads the line.
HearSayLine replaceStr_X(std::string_view pattern, std::initializer_list<HearSayValue> values = {});
