// Conversions between the client's UTF-8 and the UTF-16 of messages, within the Basic Multilingual Plane.
#pragma once

#include <string>
#include <string_view>

/// The bytes or units before the terminating zero; 0 for null.
unsigned _utf_length(const char* text);
unsigned _utf_length(const char16_t* text);

/// How many bytes a unit takes in UTF-8.
unsigned _encoded_size(char16_t unit);

/// Convert `length` bytes or units (0: up to the terminating zero) into at most `capacity`, and return how many were
/// written. They write no terminator. A character beyond the plane becomes a question mark and stray units.
unsigned Utf8ToUtf16(const char* text, char16_t* out, unsigned capacity, unsigned length = 0);
unsigned Utf16ToUtf8(const char16_t* text, char* out, unsigned capacity, unsigned length = 0);

/// The same conversions on whole strings.
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);

/// How many units a UTF-8 text takes in a message, without a terminator.
unsigned utf16Length(std::string_view text);
