// The skill bar.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"
#include "ui/windows/UiInterface.h"

class ShortCutUi : public UiInterface {
public:
    static constexpr eWroldChildTag kTag = kUiShortCut;

    Ref<Node> openUi() override;
    using UiInterface::showUi;
    void showUi(bool show, bool animate);
    void showUiUpSystemUi(bool raise);
    void runSKillCd(int skillId, float seconds);
    void updateMP_Enabled(int mp);
    void updateMedicineAndRandtran();
    void updateUsedItem();
    void useItem(ItemSerial serial);
};
