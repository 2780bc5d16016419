// Checks names and chat texts for their length, forbidden characters and the banned words of table NameBan.
#pragma once

#include "core/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

/// Every check returns one of the codes below, which callers look up in the error tables. No check looks at its
/// minimum length.
class FilterMgr {
public:
    using WordList = std::vector<std::string>;

    static constexpr int kAccepted = 0;
    static constexpr int kBannedWord = -351;
    static constexpr int kTooLong = -352;
    static constexpr int kEmpty = -353;
    /// Also what the chat filter gives for a banned word when it does not mask.
    static constexpr int kForbiddenCharacter = -354;
    static constexpr int kChatEmpty = -355;
    static constexpr int kChatTooLong = -356;

    static FilterMgr* getInstance() { return &engine::singleton<FilterMgr>(); }

    /// Appends the table's words to the list.
    void LoadFilterInfoFromDB();
    void clear() { bannedWords_.clear(); }
    const WordList& bannedWords() const { return bannedWords_; }

    /// Length and characters. The 16-bit form counts units, and also forbids general, CJK and full-width punctuation.
    int IsNameLegal(std::string_view text, int maxBytes, int minBytes = 0) const;
    int IsNameLegal(const char16_t* text, int maxUnits, int minUnits = 0) const;
    /// Length only.
    int IsContentLegal(std::string_view text, int maxBytes, int minBytes = 0) const;

    /// Banned words only, whatever their ASCII case. A null list bans nothing.
    int IsNameInNameFilterFile(std::string_view text) const;
    int IsNameInNameFilterFile(std::string_view text, const WordList* words) const;

    /// IsNameLegal or IsContentLegal, then the banned words.
    int CheckName(std::string_view text, int maxBytes, int minBytes, const WordList* words) const;
    int CheckContent(std::string_view text, int maxBytes, int minBytes, const WordList* words) const;
    int is_a_valid_name(std::string_view text, int maxBytes, int minBytes = 0) const;

    /// The chat check: overwrites each byte of a banned word with "*", or without `mask` refuses the text; then the
    /// length.
    int words_filter(std::string& text, int maxBytes, bool mask) const;
    int WordsFilterForChat(std::string& text, const WordList* words, bool mask) const;

private:
    WordList bannedWords_;
};
