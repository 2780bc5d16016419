// A playable sound file for tests that bring their own assets.
#pragma once

#include <string>

/// Eight seconds of silence as a WAV file: the mixer goes by a file's content, not by its name.
inline std::string silentSound() {
    using namespace std::string_literals;
    constexpr size_t kSamples = 0x10000;
    return "RIFF\x24\0\1\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\0\1\0"s +
           std::string(kSamples, '\x80');
}
