// Using and discarding items, and their cool-downs.
#include "items/inventory/PackageHandlers.h"

#include "combat/skills/SkillManager.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/ForgingWindow.h"
#include "items/inventory/InventoryTexts.h"
#include "items/inventory/PackageHooks.h"
#include "ui/UiSounds.h"
#include "ui/dialogs/InputSerialUi.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiBackground.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace inventory_texts;

namespace {

constexpr int kTextStillCoolingDown = 2067;
constexpr int kTextRebirthLevelTooLow = 2071;
constexpr int kTextSpecialItemUsed = 2110;
constexpr int kTextNoWeapon = 2122;
constexpr int kTextLuckAtMaximum = 2123;
constexpr int kTextSkillLearned = 2153;
constexpr int kTextConfirmRebirth = 2184;
constexpr int kTextNoRoomForMercenary = 2213;

constexpr auto kSoundDiscard = "UISound/diuqi";

constexpr int kErrorNotHere = 32;
// Pairs the server's error code with the id of the text to show. Several codes may share a text,
// as 38 and 44 do, and code 33 shows the same text as the client's own cool-down check. A code
// missing here falls back to the general message in showErrorInfoByUseItem().
constexpr CodeText kUseErrors[] = {
    {kErrorNotHere, 2066}, {33, 2067},   {34, 2069},   {35, 2070},   {38, 2068},   {44, 2068},   {1000, 2058},
    {1001, 2059},          {1002, 2060}, {1003, 2061}, {1004, 2062}, {1005, 2063}, {1006, 2064}, {1007, 2065},
    {1008, 2090},          {1009, 2097}, {1010, 161},  {1011, 2104}, {1012, 2105}, {1013, 2106}, {1014, 2107},
    {1015, 2111},          {1016, 2112}, {1017, 2113}, {1018, 2119}, {1020, 2154}, {1021, 2171}, {1022, 2180},
    {1023, 2181},          {1024, 2182}, {1025, 2197}, {1026, 2208}, {1027, 2211}, {1028, 2212}, {1029, 2213},
    {1030, 2223},          {1031, 2227}, {1032, 2232},
};
constexpr CodeText kLearnErrors[] = {{1, 2150}, {8, 2151}, {9, 2149}, {11, 2151}};
/// By the direction in which the luck went.
constexpr CodeText kLuckTexts[] = {{1, 2132}, {0, 2133}, {-1, 2134}};
constexpr int kErrorNoRoomForMercenary = 3;

constexpr ItemTypeId kTypeRebirth = 1500148;
constexpr ItemTypeId kTypeWithOwnText = 1400061;
constexpr int kRebirthLevel = 60;
constexpr int kMaxLuck = 7;

// Both ends belong to the range.
constexpr ItemTypeRange kPetEggs{5001001, 5001012};
/// The potions of a group share their cool-down.
constexpr ItemTypeRange kPotionGroups[] = {{1100001, 1100004}, {1100007, 1100010}, {1100013, 1100016}};

// The signal comes last, so its listeners run after the chat has been asked to open.
void openLoudspeaker() {
    if (UiBackground::isOpen())
        UiBackground::closeUi();
    UiMgr::getInstance()->openUi(kUiChat);
    packageHooks().loudspeakerOpened.emit();
}

// The storage window is closed for any shortcut, even one that matches none of the branches below.
void followShortcut(ItemShortcut shortcut) {
    static const std::map<ItemShortcut, ForgingTab> kForgingTabs{{ItemShortcut::Strengthen, ForgingTab::Strengthen},
                                                                 {ItemShortcut::Identify, ForgingTab::Identify},
                                                                 {ItemShortcut::Inlay, ForgingTab::Inlay},
                                                                 {ItemShortcut::Upgrade, ForgingTab::Upgrade}};

    if (isUiOpen(kUiStorage))
        UiMgr::getInstance()->closeUi(kUiStorage);

    if (const auto tab = kForgingTabs.find(shortcut); tab != kForgingTabs.end()) {
        // The background is opened on the forging tab before the forging window is told which
        // content to show.
        UiBackground::openOnTab(UiBackground::kTabForging);
        tellForging(&ForgingWindow::openContent, tab->second);
    } else if (shortcut == ItemShortcut::Mount || shortcut == ItemShortcut::Skills) {
        UiBackground::openOnTab(UiBackground::kTabForging);
        UiBackground::openContent(shortcut == ItemShortcut::Mount ? UiBackground::kTabMount : UiBackground::kTabSkills);
    } else if (shortcut == ItemShortcut::Loudspeaker) {
        openLoudspeaker();
    }
}

void askForNewName() {
    InputSerialUi* dialog = InputSerialUi::getInstace();
    dialog->open();
    dialog->setChangeName(true);
    dialog->setTitle(kAskNewName);
}

// The player is both the user and the target. Without a local player nothing is sent and the
// result is false, so the callers leave mayUse_ as it was.
bool sendUseItem(const f_item& item) {
    const LocalPlayer* player = localPlayer();
    if (player)
        sendMessage(
            NET_SIC_use_item{.position = player->getPosition(), .targetId = player->getId(), .serial = item.serial()});
    return player != nullptr;
}

} // namespace

void PackageManager::useBagItem(const f_item* item) {
    if (!item)
        return;
    const ItemTypeData& type = getItemTypeData(item->typeId());
    // A shortcut takes precedence over the kind: such an item only opens a window, and no request
    // to use it is sent.
    if (type.shortcut != ItemShortcut::None) {
        followShortcut(type.shortcut);
        return;
    }

    switch (type.kind) {
    case ePackageItemType::BagExtension:
        extendPackage(item->serial(), Extension::Bag);
        break;
    case ePackageItemType::SkillBook:
        sendMessage(NET_SIC_learn_skill{.skillId = type.specialValue, .teacherId = kNoId, .serial = item->serial()});
        break;
    case ePackageItemType::AbraseStone:
        sendMessage(NET_SIC_abrase_stone{.serial = item->serial()});
        break;
    case ePackageItemType::Luck:
        useLuckItem(*item);
        break;
    // Using this kind does nothing; without its own case it would be sent as an ordinary item.
    case ePackageItemType::KungfuBook:
        break;
    case ePackageItemType::RenameCard:
        askForNewName();
        break;
    default:
        useOrdinaryItem(*item);
    }
}

// Checks the weapon slot and the luck before asking the server: at luck 6 the request goes out, at
// 7 only a tip is shown. The outcome arrives in onEquipLuckChange().
void PackageManager::useLuckItem(const f_item& item) {
    const f_item* worn = equipment_.at(kEquipWeapon);
    if (!worn) {
        showTipText(kTextNoWeapon);
    } else if (const f_equipment* weapon = worn->asEquipment()) {
        if (weapon->spec().luck < kMaxLuck)
            sendMessage(NET_SIC_use_luck_you{.serial = item.serial()});
        else
            showTipText(kTextLuckAtMaximum);
    }
}

void PackageManager::useOrdinaryItem(const f_item& item) {
    // Lets only one ordinary use wait for its answer. The flag is cleared once a request has gone
    // out, and onItemUsed() sets it again.
    if (!mayUse_)
        return;
    const bool hasCooldown = isCDItem(item.typeId());
    // Pet eggs are tested before the cool-down, so a running one does not hold them back here.
    // They leave mayUse_ set, because their answer goes to onFretchPet(), which would not restore
    // it.
    if (hasCooldown && kPetEggs.contains(item.typeId()))
        sendMessage(NET_SIC_use_pet_egg{.serial = item.serial()});
    else if (getXiaoPingTime(item.typeId()) > 0)
        showTipText(kTextStillCoolingDown);
    else if (!hasCooldown && item.typeId() == kTypeRebirth)
        showConfirmBox(uiText(kTextConfirmRebirth)).onOk(this, &PackageManager::onZhuanSheng);
    else if (sendUseItem(item))
        mayUse_ = false;
}

// Skips both the mayUse_ gate and the cool-down test, and does not close the gate either.
void PackageManager::useDrugItem_AutoProtece(const f_item* item) {
    if (item)
        sendUseItem(*item);
}

void PackageManager::onZhuanSheng() {
    // The item is looked up again because the bag may have changed while the confirmation box was
    // open. At level 59 the player gets a tip, from level 60 the request is sent.
    const f_item* item = getItemOfType(EICT_Bag, kTypeRebirth);
    const LocalPlayer* player = localPlayer();
    if (!item || !player)
        return;
    if (player->getLevel() < kRebirthLevel)
        showTipText(kTextRebirthLevelTooLow);
    else if (sendUseItem(*item))
        mayUse_ = false;
}

// In seconds; a type without an entry counts as ready.
float PackageManager::getXiaoPingTime(ItemTypeId typeId) const {
    const auto found = cooldowns_.find(typeId);
    return found == cooldowns_.end() ? 0 : found->second;
}

// Using 1100002 starts the cool-downs of 1100001 to 1100004, each with its own length. A group
// member that is still cooling down keeps its remaining time, while a type outside the groups
// always starts afresh.
void PackageManager::startCooldowns(ItemTypeId typeId) {
    const auto group = std::ranges::find_if(kPotionGroups, [&](ItemTypeRange range) { return range.contains(typeId); });
    if (group == std::end(kPotionGroups)) {
        cooldowns_[typeId] = getItemTypeData(typeId).cooldownSeconds();
        return;
    }
    for (ItemTypeId member = group->first; member <= group->last; ++member) {
        if (cooldowns_[member] <= 0)
            cooldowns_[member] = getItemTypeData(member).cooldownSeconds();
    }
}

void PackageManager::showErrorInfoByUseItem(int error) {
    // On ladder maps this one error is passed over in silence.
    if (error == kErrorNotHere && MapManager::getInstance()->isLadderMap())
        return;
    if (!showCodeTip(kUseErrors, error))
        runMsgError(kMessageName<NET_SIS_use_item>, error);
}

void PackageManager::showSpecialInfoByUseItem(ItemTypeId typeId, RoleId userId) {
    if (typeId == kTypeWithOwnText && RoleManager::getInstance()->isLocal(userId))
        showTipText(kTextSpecialItemUsed);
}

unsigned PackageHandlers::onItemUsed(const NET_SIS_use_item& msg) {
    // Set before the error is checked; otherwise a single refusal would block every later ordinary
    // use.
    mayUse_ = true;
    if (msg.error != 0) {
        showErrorInfoByUseItem(msg.error);
    } else {
        // The message names its user, and only the local player's own use may start cool-downs
        // here.
        if (RoleManager::getInstance()->isLocal(msg.userId) && isCDItem(msg.typeId))
            startCooldowns(msg.typeId);
        // The unary plus passes a plain value instead of a reference to the message's field.
        packageHooks().itemUsed.emit(+msg.serial);
        showSpecialInfoByUseItem(msg.typeId, msg.userId);
    }
    refreshPortraitHint();
    return 0;
}

void PackageManager::deleteItem(ItemSerial serial) {
    const f_item* item = getItem(serial);
    if (!item)
        return;
    // The item stays locked until the server answers, which keeps it from being used in another
    // request meanwhile.
    lockItem(item->container(), serial, true);
    sendMessage(NET_SIC_role_putdown_item{.serial = serial, .outsideBag = item->container() != EICT_Bag});
}

unsigned PackageHandlers::onItemPutDown(const NET_SIS_role_putdown_item& msg) {
    if (msg.error != 0) {
        // A refusal lifts the lock set by deleteItem(). On success this handler neither unlocks
        // nor removes the item.
        unLockOwnedItem(msg.serial);
        return 0;
    }
    playSound(kSoundDiscard);
    refreshPortraitHint();
    packageHooks().mercenaryChanged.emit();
    return 0;
}

unsigned PackageHandlers::onLeranSkillInfo(const NET_SIS_learn_skill& msg, MessageReader& tail) {
    if (msg.result != 0) {
        showCodeTip(kLearnErrors, msg.result);
        return 0;
    }
    // The skill id is read only after a successful result, and shown only if the message really
    // held it.
    const auto skillId = tail.read<int32_t>();
    if (tail.ok())
        showTip(uiText(kTextSkillLearned) + SkillManager::getInstance()->getSkillNameByID(skillId));
    return 0;
}

unsigned PackageHandlers::onEquipLuckChange(const NET_SIS_use_luck_you& msg) {
    // The direction picks the text: 1, 0 or -1. Any other value shows nothing, even without an
    // error.
    const auto text = std::ranges::find(kLuckTexts, int{msg.direction}, &CodeText::code);
    if (msg.error == 0 && text != std::end(kLuckTexts))
        showTip(replaceStr(uiText(text->textId), kPlaceholder, int{msg.luck}));
    return 0;
}

unsigned PackageHandlers::onFretchPet(const NET_SIS_use_pet_egg& msg) {
    if (msg.result == kErrorNoRoomForMercenary) {
        // On success the mercenary window replaces all open ones, unless it is already showing.
        // Results other than 0 and 3 pass without a tip.
        showTipText(kTextNoRoomForMercenary);
    } else if (msg.result == 0 && !isUiOpen(kUiMercenary)) {
        UiMgr::getInstance()->closeAllOpendUi();
        UiMgr::getInstance()->openUi(kUiMercenary);
    }
    return 0;
}
