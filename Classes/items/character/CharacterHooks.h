// What the character window asks of the tables above it: the titles, which the title table reads. The quests fill
// the hooks at start-up; until then there are no titles.
#pragma once

#include "foundation/Hook.h"
#include "items/character/TitleProto.h"

#include <map>

/// The hooks have the names and arguments of the calls that fill them.
struct CharacterHooks {
    /// Every title by its id; null while there is no table.
    Hook<const std::map<int, tagTitleProto>*()> getTitles;
    /// Null for a title that has no row.
    Hook<const tagTitleProto*(int titleId)> getTitleProto;
};

CharacterHooks& characterHooks();
