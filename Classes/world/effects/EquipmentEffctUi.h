// The picture that rises when an attribute has improved.
#pragma once

#include "foundation/EngineNames.h"

enum class GainKind { Defence, Attack, Agility, Wisdom };

class EquipmentEffctUi {
public:
    static EquipmentEffctUi* getInstance();

    void openUi(GainKind kind, Vec2 point);
};
