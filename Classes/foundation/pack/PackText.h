// The text conversions under the names that the pack's code knows them by.
#pragma once

#include "foundation/text/Utf.h"

inline constexpr auto& Utf8ToUtf16_ = Utf8ToUtf16;
inline constexpr auto& Utf16ToUtf8_ = Utf16ToUtf8;
inline constexpr auto& _encoded_size_ = _encoded_size;
inline constexpr unsigned (&_utf_length_)(const char16_t*) = _utf_length;
