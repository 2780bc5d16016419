// The forging window's requests and their answers.
#include "items/inventory/PackageHandlers.h"

#include "items/inventory/ForgingWindow.h"
#include "items/inventory/InventoryTexts.h"
#include "scene/Director.h"
#include "ui/UiSounds.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/effects/EquipmentEffctUi.h"

using namespace inventory_texts;

namespace {

constexpr int kTextInheritFailed = 141;

constexpr int kErrorNoMaterial = -1;
constexpr int kErrorBagFull = 28;
constexpr int kErrorBadLuck = 203;
constexpr int kErrorNotEnoughGold = 213;
// Pairs of error code and text id. The -1 for missing material sits in the table here, whereas
// onEquipLevelUp tests for it by hand.
constexpr CodeText kIdentifyErrors[] = {{135, 2115}, {141, 350}, {142, 92}, {kErrorNoMaterial, 181}};
constexpr CodeText kChiselErrors[] = {{44, 250}, {87, 164}, {151, 252}, {153, 251}, {155, 250}, {157, 2116}};
constexpr CodeText kInlayErrors[] = {{83, 2008}, {84, 2010}, {88, 2118}, {157, 2117}};
constexpr CodeText kUnbesetErrors[] = {{186, 161}};

constexpr auto kSoundInlay = "UISound/baoshituoru";

/// Where the picture of the gain appears, as shares of the screen.
const Vec2 kGainPlace{0.36F, 0.4F};

// Chooses the picture by the slot's number, so the order of kGains must follow the slots: slot 0
// gives Attack, slot 1 Wisdom. Slots from 7 up and negative ones fall back to Defence.
GainKind gainOfSlot(EEquipPos slot) {
    using enum GainKind;
    constexpr GainKind kGains[] = {Attack, Wisdom, Defence, Agility, Defence, Defence, Agility};
    return slot >= 0 && slot < std::ssize(kGains) ? kGains[slot] : Defence;
}

} // namespace

ForgingWindow& forgingWindow() {
    return singleton<ForgingWindow>();
}

// The stone is named by type and not by serial, so the client does not say which stack is to be
// used.
void PackageManager::strengthenEquip(ItemSerial serial, bool guaranteed) {
    sendMessage(NET_SIC_shengxing{.serial = serial, .stoneType = kTypeStrengtheningStone, .guaranteed = guaranteed});
}

void PackageManager::inlayEquip(ItemSerial serial, const InlayEntries& entries) {
    sendMessage(NET_SIC_inlay{.serial = serial, .holes = entries});
}

void PackageManager::unbesetEquip(ItemSerial serial, uint8_t hole) {
    sendMessage(NET_SIC_unbeset{.serial = serial, .hole = hole});
}

// Takes the equipment first, while the message lists the material first. Both are serials, so
// swapped arguments would still compile.
void PackageManager::indentifyEquip(ItemSerial equipment, ItemSerial material) {
    sendMessage(NET_SIC_identify_equip{.material = material, .equipment = equipment});
}

void PackageManager::equipLevelUp2(ItemSerial serial, ItemTypeId material1, ItemTypeId material2) {
    sendMessage(NET_SIC_equip_type_change{.serial = serial, .material1 = material1, .material2 = material2});
}

// The arguments run from source to target, the reverse of the message's fields; the names in the
// initializer keep them apart.
void PackageManager::equipTurn(ItemSerial source, ItemSerial target) {
    sendMessage(NET_SIC_equip_inherit{.target = target, .source = source});
}

// Shows nothing if the piece is no longer there when the answer arrives.
void PackageManager::showForgingGain(ItemSerial serial) {
    if (const f_equipment* equipment = getEquipment(serial)) {
        // Multiplied by shares of the screen: at 1000 by 500 the point is 360, 200.
        const Vec2 point = engine::screenSize().toVec2() * kGainPlace;
        EquipmentEffctUi::getInstance()->openUi(gainOfSlot(getEquipTypeData(equipment->typeId()).slot), point);
    }
}

// Tells three outcomes apart: success, bad luck and refusal. The first two are results of an
// attempt and reach the window as true or false; a refusal is reported by a message and not passed
// to the window.
unsigned PackageHandlers::onEquipStrengthen(const NET_SIS_shengxing& msg) {
    if (msg.error == 0) {
        tellForging(&ForgingWindow::onQianghuaRet, +msg.serial, true);
        showForgingGain(msg.serial);
    } else if (msg.error == kErrorBadLuck) {
        tellForging(&ForgingWindow::onQianghuaRet, +msg.serial, false);
        showTip(kEnhanceFailed);
    } else {
        // Lack of gold opens the recharge offer in addition to the error message, not instead of
        // it.
        if (msg.error == kErrorNotEnoughGold)
            offerRecharge();
        runMsgError(kMessageName<NET_SIS_shengxing>, msg.error);
    }
    return 0;
}

unsigned PackageHandlers::onEquipIndentify(const NET_SIS_identify_equip& msg) {
    // The general message is the fallback for codes that the table does not know, so one failure
    // does not show two texts.
    if (msg.error != 0 && !showCodeTip(kIdentifyErrors, msg.error))
        runMsgError(kMessageName<NET_SIS_identify_equip>, msg.error);
    // The window hears of failures as well as successes.
    tellForging(&ForgingWindow::onJiandingRet, +msg.serial, msg.error == 0);
    if (msg.error == 0)
        showForgingGain(msg.serial);
    return 0;
}

unsigned PackageHandlers::onEquipChisel(const NET_SIS_chisel& msg) {
    // Chiselling, inlaying and removing a stone share this callback. The second argument is true
    // for the first two and false for removal.
    tellForging(&ForgingWindow::onXiangqianRet, msg.error == 0, true);
    // Called after a success too; code 0 is not in the table. Unlike inlaying, there is no general
    // message for unlisted codes.
    showCodeTip(kChiselErrors, msg.error);
    return 0;
}

unsigned PackageHandlers::onEquipInlay(const NET_SIS_inlay& msg) {
    if (msg.error != 0 && !showCodeTip(kInlayErrors, msg.error))
        runMsgError(kMessageName<NET_SIS_inlay>, msg.error);
    tellForging(&ForgingWindow::onXiangqianRet, msg.error == 0, true);
    if (msg.error == 0)
        playSound(kSoundInlay);
    return 0;
}

// A refusal shows its tip and ends here, so the window is told of removals that succeeded.
unsigned PackageHandlers::onUnBeset(const NET_SIS_unbeset& msg) {
    if (msg.error != 0) {
        showCodeTip(kUnbesetErrors, msg.error);
        return 0;
    }
    tellForging(&ForgingWindow::onXiangqianRet, true, false);
    playSound(kSoundTab);
    return 0;
}

// The window gets the result in either case. Of the failures, a full bag (28) and missing material
// (-1) have a tip of their own.
unsigned PackageHandlers::onEquipLevelUp(const NET_SIS_equip_type_change& msg) {
    tellForging(&ForgingWindow::onShengjiRet, msg.error == 0);
    if (msg.error == 0)
        showForgingGain(msg.serial);
    else if (msg.error == kErrorBagFull)
        showTip(kBagFullForUpgrade);
    else if (msg.error == kErrorNoMaterial)
        showTip(kNoMaterial);
    return 0;
}

unsigned PackageHandlers::onEquipTurn(const NET_SIS_equip_inherit& msg) {
    // One text serves for every error code.
    if (msg.error != 0)
        showTipText(kTextInheritFailed);
    else
        tellForging(&ForgingWindow::onJiChengRet, true);
    return 0;
}
