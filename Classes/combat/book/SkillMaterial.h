// What raising or opening a skill consumes.
#pragma once

#include "foundation/GameTypes.h"

#include <string>

struct SkillMaterial {
    explicit SkillMaterial(int skillId);

    std::string name() const;
    int owned() const;
    bool isInBag() const { return owned() >= needed; }

    ItemTypeId typeId = 0;
    int needed = 1;
};
