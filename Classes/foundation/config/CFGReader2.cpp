/*
 * Loads a whole settings file into nested maps, answers and changes settings there, and turns the
 * maps back into text on write. Values are escaped only on the way out and restored only on the
 * way in, so the maps hold plain text.
 */
#include "foundation/config/CFGReader2.h"

#include "foundation/text/TextUtil.h"
#include "platform/FileUtils.h"

#include <fmt/core.h>

#include <ranges>

namespace {

/// What would cut a key or a value short, or start a section.
constexpr std::string_view kDelimiters = "[=\n";
constexpr std::string_view kEscapedMark = "%";
/// The escape character comes first, so that it is escaped first and restored last.
constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
    {"%", "%25"}, {"[", "%5B"}, {"=", "%3D"}, {"\n", "%0A"}};

bool holdsAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != text.npos;
}

std::string storedValue(std::string value) {
    // Without a delimiter the value is written unmarked, so "50%25" is stored and read back as it
    // stands.
    if (!holdsAny(value, kDelimiters))
        return value;
    // For example, "%3D=" becomes "%253D%3D". Reading restores "%3D" first, giving "%253D=", and
    // "%25" last, giving "%3D=" again; the other order would give "==".
    for (const auto& [plain, escaped] : kEscapes)
        value = replaceAll(value, plain, escaped);
    return fmt::format("{}={}", value, kEscapedMark);
}

/// The value of a line that was cut into a key, a value and perhaps more.
std::string loadedValue(const std::vector<std::string>& parts) {
    std::string value = parts[1];
    if (parts.size() == 3 && parts[2] == kEscapedMark) {
        for (const auto& [plain, escaped] : kEscapes | std::views::reverse)
            value = replaceAll(value, escaped, plain);
    }
    return value;
}

} // namespace

CFGReader2::CFGReader2(const char* path) {
    if (const auto file = path ? engine::readFile(path) : std::nullopt)
        parse(engine::asText(*file));
}

void CFGReader2::parse(std::string_view text) {
    for (const std::string& piece : splitStr(text, '[')) {
        const size_t nameEnd = piece.find(']');
        // Text without a closing bracket, such as a preamble before the first section, is skipped.
        if (nameEnd == piece.npos)
            continue;
        Section& section = sections_[piece.substr(0, nameEnd)];
        // A section that occurs twice keeps only its last occurrence; the two are not merged.
        section.clear();
        // Clamped because a section that ends at its bracket gives npos, for which substr would
        // throw.
        const size_t linesStart = std::min(piece.find_first_not_of(']', nameEnd), piece.size());
        for (const std::string& line : splitStr(piece.substr(linesStart), '\n')) {
            // Lines without a value are dropped, and the last of several equal keys wins. An
            // unmarked "a=b=c" loads as "b".
            if (const auto parts = splitStr(line, '='); parts.size() >= 2)
                section[parts[0]] = loadedValue(parts);
        }
    }
}

std::string CFGReader2::get_profile_string(std::string_view section, std::string_view key,
                                           std::string_view fallback) const {
    if (const auto settings = sections_.find(section); settings != sections_.end()) {
        if (const auto setting = settings->second.find(key); setting != settings->second.end())
            return setting->second;
    }
    return std::string(fallback);
}

bool CFGReader2::set_profile_string(std::string_view section, std::string_view key, std::string_view value) {
    // A section name may hold "=" or a line break, since it is read up to "]" before the lines are
    // split.
    if (holdsAny(section, "[]") || key.empty() || holdsAny(key, kDelimiters))
        return false;
    sections_[std::string(section)][std::string(key)] = value;
    return true;
}

bool CFGReader2::write(const char* path) const {
    std::string text;
    for (const auto& [name, settings] : sections_) {
        text += fmt::format("[{}]\n", name);
        for (const auto& [key, value] : settings)
            text += fmt::format("{}={}\n", key, storedValue(value));
    }
    return path && engine::replaceFile(path, engine::asBytes(text));
}
