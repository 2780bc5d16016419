/*
 * Judges names and chat texts in stages, and returns the code of the first stage that fails. Names
 * pass a length check, then a character check, and in the combined checks a search for banned
 * words. Chat takes the words first and the length last. The word list comes from the database
 * through LoadFilterInfoFromDB, or from the caller.
 */
#include "foundation/text/FilterMgr.h"

#include "core/Bytes.h"
#include "foundation/db/Query.h"
#include "foundation/text/TextUtil.h"
#include "foundation/text/Utf.h"

#include <algorithm>
#include <span>
#include <utility>

namespace {

// Both ends belong to the range.
struct UnitRange {
    char16_t first;
    char16_t last;
};

/// White space and punctuation. No byte reaches the ranges beyond ASCII, so one table serves both name checks.
constexpr UnitRange kForbiddenInNames[] = {
    {u'\t', u'\n'},   {u'\r', u'\r'},   {u' ', u'/'},     {u':', u'@'},     {u'[', u'`'},     {u'{', 0x7F},
    {0x2000, 0x2050}, {0x3000, 0x301F}, {0xFF00, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65},
};

constexpr char kMask = '*';

bool isForbidden(char16_t unit) {
    return std::ranges::any_of(kForbiddenInNames,
                               [unit](UnitRange range) { return unit >= range.first && unit <= range.last; });
}

int checkLength(size_t length, int maxLength) {
    if (length == 0)
        return FilterMgr::kEmpty;
    // cmp_greater compares the true values, so a negative maximum refuses every text that is not
    // empty instead of turning into a huge unsigned limit.
    return std::cmp_greater(length, maxLength) ? FilterMgr::kTooLong : FilterMgr::kAccepted;
}

template <class Unit>
int checkName(std::span<const Unit> units, int maxLength) {
    // This relies on kAccepted being 0. A name that is too long and also holds a space gives
    // kTooLong.
    if (const int code = checkLength(units.size(), maxLength))
        return code;
    return std::ranges::any_of(units, isForbidden) ? FilterMgr::kForbiddenCharacter : FilterMgr::kAccepted;
}

// Finds the word in lowerText and covers the same bytes in text. The offsets agree because
// lowering ASCII letters keeps the length and each mask is as long as its word: "bad" turns "A BAD
// day" into "A *** day".
void maskWord(const std::string& word, std::string& lowerText, std::string& text) {
    if (word.empty())
        return;
    // Stepping past the mask ends the loop even for a word made of "*", which would otherwise find
    // its own mask again and again.
    for (size_t at = 0; (at = lowerText.find(word, at)) != std::string::npos; at += word.size()) {
        lowerText.replace(at, word.size(), word.size(), kMask);
        text.replace(at, word.size(), word.size(), kMask);
    }
}

} // namespace

void FilterMgr::LoadFilterInfoFromDB() {
    for (const Row& row : Query("SELECT * FROM NameBan"))
        bannedWords_.push_back(row.text("Name"));
}

int FilterMgr::IsNameLegal(std::string_view text, int maxBytes, int) const {
    return checkName(engine::asBytes(text), maxBytes);
}

int FilterMgr::IsNameLegal(const char16_t* text, int maxUnits, int) const {
    // A null text has length 0, and so gives kEmpty.
    return checkName(std::span(text, _utf_length(text)), maxUnits);
}

int FilterMgr::IsContentLegal(std::string_view text, int maxBytes, int) const {
    return checkLength(text.size(), maxBytes);
}

int FilterMgr::IsNameInNameFilterFile(std::string_view text) const {
    return IsNameInNameFilterFile(text, &bannedWords_);
}

int FilterMgr::IsNameInNameFilterFile(std::string_view text, const WordList* words) const {
    const std::string lowerText = toLowerAscii(text);
    const auto occurs = [&](const std::string& word) {
        // An empty word would be found in every text, so it is passed over. A word also counts
        // inside a longer one: "bad" bans "Badge".
        return !word.empty() && lowerText.find(toLowerAscii(word)) != std::string::npos;
    };
    return words && std::ranges::any_of(*words, occurs) ? kBannedWord : kAccepted;
}

int FilterMgr::CheckName(std::string_view text, int maxBytes, int minBytes, const WordList* words) const {
    const int code = IsNameLegal(text, maxBytes, minBytes);
    return code != kAccepted ? code : IsNameInNameFilterFile(text, words);
}

int FilterMgr::CheckContent(std::string_view text, int maxBytes, int minBytes, const WordList* words) const {
    const int code = IsContentLegal(text, maxBytes, minBytes);
    return code != kAccepted ? code : IsNameInNameFilterFile(text, words);
}

int FilterMgr::is_a_valid_name(std::string_view text, int maxBytes, int minBytes) const {
    return CheckName(text, maxBytes, minBytes, &bannedWords_);
}

int FilterMgr::words_filter(std::string& text, int maxBytes, bool mask) const {
    // Masking keeps the byte count, so the length check below gives the same answer before or
    // after it. A text refused as too long may already be masked.
    if (const int code = WordsFilterForChat(text, &bannedWords_, mask))
        return code;
    return std::cmp_greater(text.size(), maxBytes) ? kChatTooLong : kAccepted;
}

int FilterMgr::WordsFilterForChat(std::string& text, const WordList* words, bool mask) const {
    if (text.empty())
        return kChatEmpty;
    // With a null list the search finds nothing, so the text is accepted unchanged.
    if (!mask || !words)
        return IsNameInNameFilterFile(text, words) == kAccepted ? kAccepted : kForbiddenCharacter;
    // One lowered copy serves all words and is masked along with the text, so each word is
    // searched in what the earlier ones left.
    std::string lowerText = toLowerAscii(text);
    for (const std::string& word : *words)
        maskWord(toLowerAscii(word), lowerText, text);
    return kAccepted;
}
