// The texts of the user interface by number, and the server list's announcement.
#pragma once

#include "core/Singleton.h"

#include <string>
#include <string_view>
#include <unordered_map>

class StringMgr {
public:
    static StringMgr* getInstance() { return &engine::singleton<StringMgr>(); }

    /// The text of table String, read once; the reference stays valid. A missing number gives an error line and "".
    const std::string& getString(int id);

    /// Stores the announcement, in which "/" stands for a line break.
    void setTip(std::string_view text);
    const std::string& getTip() const { return tip_; }

private:
    std::unordered_map<int, std::string> texts_;
    std::string tip_;
};

/// Short for StringMgr's getString.
inline const std::string& uiText(int id) {
    return StringMgr::getInstance()->getString(id);
}
