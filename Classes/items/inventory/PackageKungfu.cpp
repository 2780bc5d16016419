// Merging one kungfu book into another.
#include "items/inventory/PackageHandlers.h"

#include "foundation/config/ClientCfg.h"
#include "foundation/text/StringMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

#include <utility>

namespace {

constexpr int kTextBookLevelTooHigh = 2304;
constexpr int kTextConfirmMerge = 2307;

constexpr auto kKeySkipQuestionInBag = "b2bkfmTip";
constexpr auto kKeySkipQuestionOnWorn = "b2ekfmTip";

// Checked against the surviving book in confirmKungfuMerge: level 15 may still gain, 16 is
// refused.
constexpr int kMaxMergeLevel = 15;

/// The hundreds digit of the type id.
uint32_t gradeOf(const f_item& book) {
    // For a type id of 1500483, 1500483 / 100 = 15004, and the remainder by 10 is grade 4.
    return book.typeId() / 100 % 10;
}

bool isSkipped(const char* key) {
    const LocalPlayer* player = localPlayer();
    // Without a local player there is no section to read, so the answer is false and the question
    // is asked. The setting is kept per role.
    return player && ClientCfg::getInstance()->getInt(ClientCfg::roleSection(player->getId()), key) != 0;
}

void setSkipped(const char* key, bool skipped) {
    if (const LocalPlayer* player = localPlayer())
        ClientCfg::getInstance()->setInt(ClientCfg::roleSection(player->getId()), key, skipped);
}

} // namespace

// Starts a merge after one book was dropped on another. The target's container decides three
// things that must agree: the merge method, the key of the setting and the handler of the check
// box.
void PackageManager::beginKungfuMerge(const f_item& dragged, const f_item& target) {
    // Serials are kept instead of pointers, because the books can move or vanish while the box is
    // open; the merge looks them up again.
    mergePair_ = {dragged.serial(), target.serial()};
    const bool inBag = target.container() == EICT_Bag;
    const auto merge = inBag ? &PackageManager::kungfuMergeInBag : &PackageManager::confirmKungfuMerge;
    if (isSkipped(inBag ? kKeySkipQuestionInBag : kKeySkipQuestionOnWorn)) {
        (this->*merge)();
        return;
    }

    // However the box goes, it cancels; after OK the pair has been forgotten and there is nothing to cancel.
    const ShownBox box =
        showConfirmBoxWithCheck(uiText(kTextConfirmMerge), uiText(kTextDoNotAskAgain))
            .closeWithWindows()
            .onOk(this, merge)
            .onCheck(this, inBag ? &PackageManager::toSignleMergeInBagTip : &PackageManager::toSignleMergeTIp)
            .onClosed(this, &PackageManager::missKungfuMerge);
    // If no box came up, its closing handler will not run either, so the pair is released here.
    if (!box.get())
        missKungfuMerge();
}

// Merges two books that both lie in the bag. If either has gone since the question, the merge is
// cancelled.
void PackageManager::kungfuMergeInBag() {
    const f_item* dragged = getItem(EICT_Bag, mergePair_.dragged);
    const f_item* target = getItem(EICT_Bag, mergePair_.target);
    if (!dragged || !target) {
        missKungfuMerge();
        return;
    }
    mergePair_ = {};

    // The higher grade survives whichever way the books were dragged. At equal grades the target
    // survives, because the comparison is strict.
    const auto [survivor, consumed] =
        gradeOf(*dragged) > gradeOf(*target) ? std::pair(dragged, target) : std::pair(target, dragged);
    sendMessage(
        NET_SIC_Kungfu_Exp_Up{.first = survivor->serial(), .second = consumed->serial(), .mode = KungfuMerge::InBag});
    lockItem(EICT_Bag, survivor->serial(), true);
    lockItem(EICT_Bag, consumed->serial(), true);
}

void PackageManager::confirmKungfuMerge() {
    // Takes the pair and clears it in one step, so the closing of the box finds no serials to
    // unlock while the request is under way.
    const MergePair pair = std::exchange(mergePair_, {});
    const f_equipment* carried = getEquipment(pair.dragged);
    const f_equipment* worn = getEquipment(pair.target);
    if (!carried || !worn || worn->container() != EICT_KungfuEquipment)
        return;

    const bool carriedSurvives = gradeOf(*carried) > gradeOf(*worn);
    if ((carriedSurvives ? carried : worn)->spec().kungfuLevel > kMaxMergeLevel) {
        showTipText(kTextBookLevelTooHigh);
        return;
    }
    // Here the worn book always comes first and the mode says which one survives; in the bag merge
    // the survivor itself comes first.
    sendMessage(NET_SIC_Kungfu_Exp_Up{
        .first = pair.target,
        .second = pair.dragged,
        .mode = carriedSurvives ? KungfuMerge::BagSurvives : KungfuMerge::WornSurvives,
    });
    lockItem(EICT_Bag, pair.dragged, true);
    lockItem(EICT_KungfuEquipment, pair.target, true);
}

void PackageManager::missKungfuMerge() {
    // Cleared before unlocking, so a further call works on an empty pair and leaves these books
    // alone.
    const MergePair pair = std::exchange(mergePair_, {});
    unLockOwnedItem(pair.dragged);
    unLockOwnedItem(pair.target);
}

// Writes the setting that beginKungfuMerge reads: once it is set, the next merge within the bag
// starts without the question. Worn books have a separate setting.
void PackageManager::toSignleMergeInBagTip(bool skipQuestion) {
    setSkipped(kKeySkipQuestionInBag, skipQuestion);
}

void PackageManager::toSignleMergeTIp(bool skipQuestion) {
    setSkipped(kKeySkipQuestionOnWorn, skipQuestion);
}
