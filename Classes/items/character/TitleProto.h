// A title as the table "TitleData" gives it, which the character window lists and the title table reads.
#pragma once

#include <string>

/// A row of "TitleData".
struct tagTitleProto {
    int id = 0;
    std::string name;
    std::string property;
    /// How the title is won.
    std::string condition;
    std::string desc;
    /// The picture above the head.
    std::string pic;
    /// 0 for every class.
    int profession = 0;
};
