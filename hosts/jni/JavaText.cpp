/*
 * Converts text in both directions by way of UTF-16 units, and repairs malformed text first, so
 * that broken input yields replacement characters and not an error.
 */
#include "jni/JavaText.h"

#include <utf8.h>

#include <iterator>
#include <vector>

namespace {

constexpr jchar kReplacementCharacter = 0xFFFD;

bool isLeadSurrogate(jchar unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(jchar unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// A Java string may hold half a pair, which UTF-8 cannot.
void replaceLoneSurrogates(std::vector<jchar>& units) {
    // A good pair is stepped over whole, so its second half is not taken for a lone one. In D83D
    // D83D DE00 only the first unit is replaced.
    for (size_t i = 0; i < units.size(); ++i) {
        if (isLeadSurrogate(units[i]) && i + 1 < units.size() && isTrailSurrogate(units[i + 1]))
            ++i;
        else if (isLeadSurrogate(units[i]) || isTrailSurrogate(units[i]))
            units[i] = kReplacementCharacter;
    }
}

} // namespace

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    std::vector<jchar> units(static_cast<size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    // Must come before the conversion, which is the unchecked one and relies on well-formed pairs.
    replaceLoneSurrogates(units);
    std::string result;
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(result));
    return result;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    // utf8to16 throws on invalid input, so the bad bytes are replaced first.
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env->NewString(reinterpret_cast<const jchar*>(units.c_str()), static_cast<jsize>(units.size()));
}
