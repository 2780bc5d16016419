// The list of the twelve mercenary types: the owned ones in colour with a button that summons, rests or revives.
#pragma once

#include "quests/mercenaries/MercenaryMessages.h"
#include "ui/windows/Window.h"

class MercenaryUiLayer;

class MercenaryUi : public Window<kUiMercenary, MercenaryUiLayer> {
public:
    Ref<Node> openUi() override;
    /// Lights the row of a mercenary that has just arrived.
    void addMercenary(MercenaryTypeId typeId);
    /// The third argument has no effect.
    void setState(int row, int state, int unused);
};
