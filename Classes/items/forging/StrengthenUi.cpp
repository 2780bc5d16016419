/*
 * Runs the forging window: it switches between the tabs, passes touches and button presses to the
 * right one, and hands the server's answers back. StrengthenUiLayer owns the switching; selectUi()
 * hides the old tab, shows the new one and makes it the picker's double tap delegate. StrengthenUi
 * is the outer face, whose calls do nothing or return an empty value while no layer is shown.
 * Answers arrive through the hooks set in connectToInventory(), reach their tab if it exists, and
 * end with a refresh of the picker.
 */
#include "items/forging/StrengthenUi.h"
#include "items/forging/ForgingGuide.h"

#include "items/forging/JiChengNode.h"
#include "items/forging/JianDingNode.h"
#include "items/forging/QiangHuaNode.h"
#include "items/forging/SelectItemUi.h"
#include "items/forging/SelectItemUiLayer.h"
#include "items/forging/ShengJiNode.h"
#include "items/forging/StrengthenUiLayer.h"
#include "items/forging/XiangQianNode.h"
#include "ui/WindowKit.h"
#include "ui/windows/UiBackground.h"

namespace {

// Tags from 0 up belong to the tab nodes, which onNodeLoaded() looks up by tab index, so the
// buttons start at 5. The hints run on to 11, and the last one is set to 13 by hand. A name
// inserted in between would shift those after it.
enum Tag : int {
    kTagStrengthenButton = 5,
    kTagIdentifyButton,
    kTagInlayButton,
    kTagUpgradeButton,
    kTagInheritButton,
    kTagStrengthenHint,
    kTagIdentifyHint,
    kTagUpgradeHint = 13,
};

constexpr auto kFrameTab = "util_checkback";
constexpr auto kFrameChosenTab = "util_checkbackh";

/// The buttons are not in the order of the tabs.
constexpr std::pair<Tag, ForgingTab> kTabButtons[] = {
    {kTagStrengthenButton, ForgingTab::Strengthen}, {kTagIdentifyButton, ForgingTab::Identify},
    {kTagInlayButton, ForgingTab::Inlay},           {kTagUpgradeButton, ForgingTab::Upgrade},
    {kTagInheritButton, ForgingTab::Inherit},
};

SelectItemUi& picker() {
    return *SelectItemUi::getInstance();
}

// The worn slots come first, because updateSelectItemPack() ends by marking them again with the
// tabs' level limit.
void refreshPicker() {
    picker().updateEquipPack();
    picker().updateSelectItemPack();
}

// A template, so that it serves both the tab classes and the layer itself. Null gives an empty
// rect, which covers a closed window as well as a missing tab.
template <class Tab>
Rect rectOf(const Tab* tab, int tag) {
    return tab ? getNodeRect(tab->childByTag(tag)) : Rect();
}

/// The button of a tab, or 0 for none.
int buttonOfTab(ForgingTab tab) {
    const auto found = std::ranges::find(kTabButtons, tab, &std::pair<Tag, ForgingTab>::second);
    return found == std::end(kTabButtons) ? 0 : found->first;
}

} // namespace

Selectors StrengthenUiLayer::selectors() {
    // The inner lambda holds its own copy of the tab, so the handlers stay valid after selectors()
    // has returned.
    const auto tabButton = [this](ForgingTab tab) { return [this, tab] { onTabButton(tab); }; };
    return {{"onQianghuaLabelSelect", tabButton(ForgingTab::Strengthen)},
            {"onXiangqianLabelSelect", tabButton(ForgingTab::Inlay)},
            {"onJiandingLabelSelect", tabButton(ForgingTab::Identify)},
            {"onShengjiLabelSelect", tabButton(ForgingTab::Upgrade)},
            {"onJiChengLabelSelect", tabButton(ForgingTab::Inherit)},
            {"onQianghuaBtnPressed",
             [this] {
                 // The tab is looked up at each press and not when the table is built, since tabs_
                 // is filled only in onNodeLoaded().
                 if (QiangHuaNode* tab = strengthenTab())
                     tab->qinaghuaBtnPressed();
             }},
            {"onZhaichubaoshiBtnPressed",
             [this] {
                 if (XiangQianNode* tab = inlayTab())
                     tab->onZhaichubaoshi();
             }},
            {"onQuanbuzhaichuBtnPressed",
             [this] {
                 if (XiangQianNode* tab = inlayTab())
                     tab->onQuanbuzhaichu();
             }},
            {"onJiandingBtnPressed",
             [this] {
                 if (JianDingNode* tab = identifyTab())
                     tab->onJiandingBtn();
             }},
            {"onShengjiBtnPressed",
             [this] {
                 if (ShengJiNode* tab = upgradeTab())
                     tab->onShengjiBtn();
             }},
            {"onJIChengBtn", [this] {
                 if (JiChengNode* tab = inheritTab())
                     tab->onJIChengBtn();
             }}};
}

// Each tab is initialised and hidden before one is chosen, so that only the chosen one ends up
// visible. A tab the layout lacks stays null, and later code checks for that.
void StrengthenUiLayer::onNodeLoaded() {
    centerInTabFrame();
    for (int tab = 0; tab < kForgingTabCount; ++tab) {
        tabs_[tab] = child<StrengthenUiNode>(tab);
        if (!tabs_[tab])
            continue;
        tabs_[tab]->onInit();
        tabs_[tab]->hide();
    }
    // Set ahead of selectUi(), which has the picker work out its hints for this type.
    picker().set_type(ForgingTab::Strengthen);
    selectUi(ForgingTab::Strengthen);
    Update_Feature_Tip();
}

void StrengthenUiLayer::onExit() {
    DropDragInterface::onExit();
    // The delegate is one of the tabs, and the picker's front outlives this window, so the pointer
    // is withdrawn before the tabs are torn down.
    picker().setDoubleClickDelegate(nullptr);
    for (StrengthenUiNode* tab : tabs_) {
        if (tab)
            tab->onDestory();
    }
}

// A value outside the range of the tabs gives null instead of reading past the array.
StrengthenUiNode* StrengthenUiLayer::tabNode(ForgingTab tab) const {
    const int index = static_cast<int>(tab);
    return index >= 0 && index < kForgingTabCount ? tabs_[index] : nullptr;
}

// Gives null if the tab is missing or its node is of another class. The same holds for the four
// lookups below, so callers test the result.
QiangHuaNode* StrengthenUiLayer::strengthenTab() const {
    return dynamic_cast<QiangHuaNode*>(tabNode(ForgingTab::Strengthen));
}
XiangQianNode* StrengthenUiLayer::inlayTab() const {
    return dynamic_cast<XiangQianNode*>(tabNode(ForgingTab::Inlay));
}
JianDingNode* StrengthenUiLayer::identifyTab() const {
    return dynamic_cast<JianDingNode*>(tabNode(ForgingTab::Identify));
}
ShengJiNode* StrengthenUiLayer::upgradeTab() const {
    return dynamic_cast<ShengJiNode*>(tabNode(ForgingTab::Upgrade));
}
JiChengNode* StrengthenUiLayer::inheritTab() const {
    return dynamic_cast<JiChengNode*>(tabNode(ForgingTab::Inherit));
}

// The type goes first, because selectUi() ends in updateEquipment(), which picks the hint rule by
// it.
void StrengthenUiLayer::onTabButton(ForgingTab tab) {
    picker().set_type(tab);
    selectUi(tab);
}

// The same frame serves all three states of the button, so a press doesn't change its look; only
// being chosen does.
void StrengthenUiLayer::markButton(ForgingTab tab, bool chosen) {
    const char* frame = chosen ? kFrameChosenTab : kFrameTab;
    setButtonSpriteFrame(childByTag<Button>(buttonOfTab(tab)), frame, frame, frame);
}

// Choosing None or the tab already shown does nothing. If no tab was shown before, there is none
// to hide and no sound is played.
void StrengthenUiLayer::selectUi(ForgingTab tab) {
    if (tab == ForgingTab::None || tab == current_)
        return;
    if (StrengthenUiNode* shown = current()) {
        markButton(current_, false);
        shown->hide();
        playSound(kSoundSelect);
    }
    // Must change between the two calls of current(): the first finds the tab to hide, the second
    // the one to show.
    current_ = tab;
    markButton(tab, true);
    StrengthenUiNode* chosen = current();
    if (chosen)
        chosen->show();
    // Null if the chosen tab is missing. The picker then ignores double taps instead of sending
    // them to the hidden tab.
    picker().setDoubleClickDelegate(chosen);
    picker().updateEquipment();
    tellGuide(&ForgingGuide::onStrengthuiTabChanged);
}

// Only the shown tab is asked, so a hidden tab with slots in the same place can't answer. The
// result is set to a miss first, for the case of no tab.
short StrengthenUiLayer::getItemBegin(const Touch& touch, eGetResult& result) {
    result = kMiss;
    StrengthenUiNode* tab = current();
    return tab ? tab->getItemBegin(touch, result) : kNoCell;
}

short StrengthenUiLayer::getItemEnd(const Touch& touch, eGetResult& result, EItemConType sourceType, short sourceCell) {
    result = kMiss;
    StrengthenUiNode* tab = current();
    return tab ? tab->getItemEnd(touch, result, sourceType, sourceCell) : kNoCell;
}

bool StrengthenUiLayer::onClicked(const Touch& touch) {
    StrengthenUiNode* tab = current();
    return tab && tab->onClicked(touch);
}

// The tab is redrawn before the picker is refreshed, and the picker is refreshed even when there
// is no tab.
void StrengthenUiLayer::updateUi() {
    if (StrengthenUiNode* tab = current())
        tab->updateUi();
    refreshPicker();
}

// These marks belong to the tab buttons and come from the inventory's own checks, apart from the
// picker's marks on single pieces.
void StrengthenUiLayer::Update_Feature_Tip() {
    PackageManager* inventory = PackageManager::getInstance();
    setNodeVisible(childByTag(kTagStrengthenHint), inventory->isEquipmentQiangHuaNum());
    setNodeVisible(childByTag(kTagIdentifyHint), inventory->isEquipmentJianDingNum());
    setNodeVisible(childByTag(kTagUpgradeHint), inventory->isEquipmentShengJiNum());
}

ForgingGuide& forgingGuide() {
    return singleton<ForgingGuide>();
}

// Fills in the functions through which the inventory's side reaches this window. Most go through
// notifyUi() to a StrengthenUi method. The last four speak to the picker's front directly, which
// does its own check for a layer.
void StrengthenUi::connectToInventory() {
    ForgingWindow& hooks = forgingWindow();
    hooks.openContent = [](ForgingTab tab) { notifyUi(&StrengthenUi::openContent, tab); };
    hooks.Update_Feature_Tip = [] { notifyUi(&StrengthenUi::Update_Feature_Tip); };
    hooks.onQianghuaRet = [](ItemSerial serial, bool ok) { notifyUi(&StrengthenUi::onQianghuaRet, serial, ok); };
    hooks.onJiandingRet = [](ItemSerial serial, bool ok) { notifyUi(&StrengthenUi::onJiandingRet, serial, ok); };
    hooks.onXiangqianRet = [](bool ok, bool showEffect) { notifyUi(&StrengthenUi::onXiangqianRet, ok, showEffect); };
    hooks.onShengjiRet = [](bool ok) { notifyUi(&StrengthenUi::onShengjiRet, ok); };
    hooks.onJiChengRet = [](bool ok) { notifyUi(&StrengthenUi::onJiChengRet, ok); };
    hooks.pickerType = [] { return picker().get_type(); };
    hooks.updateEquipPack = [] { picker().updateEquipPack(); };
    hooks.updateSelectItemPack = [] { picker().updateSelectItemPack(); };
    hooks.updateEquipment = [] { picker().updateEquipment(); };
}

Ref<Node> StrengthenUi::openUi() {
    return loadLayout<StrengthenUiLayer, SelectItemUiLayer, QiangHuaNode, ShengJiNode, JianDingNode, XiangQianNode,
                      JiChengNode>("strengthenui");
}

void StrengthenUi::openContent(ForgingTab tab) {
    tellLayer(&StrengthenUiLayer::selectUi, tab);
}

// None means that the window is closed.
ForgingTab StrengthenUi::getCurrentTab() const {
    const StrengthenUiLayer* shown = layer();
    return shown ? shown->currentTab() : ForgingTab::None;
}

void StrengthenUi::Update_Feature_Tip() {
    tellLayer(&StrengthenUiLayer::Update_Feature_Tip);
}

// The tab handles the answer first and is then redrawn, after a failure as well as a success. The
// picker is refreshed even if the tab is gone, since the worn pieces or the bag may have changed.
void StrengthenUi::onQianghuaRet(ItemSerial serial, bool succeeded) {
    const StrengthenUiLayer* shown = layer();
    if (QiangHuaNode* tab = shown ? shown->strengthenTab() : nullptr) {
        tab->onServerRet(serial, succeeded);
        tab->updateUi();
    }
    refreshPicker();
}

void StrengthenUi::onJiandingRet(ItemSerial serial, bool succeeded) {
    const StrengthenUiLayer* shown = layer();
    if (JianDingNode* tab = shown ? shown->identifyTab() : nullptr) {
        tab->onServerRet(serial, succeeded);
        tab->updateUi();
    }
    refreshPicker();
}

// Unlike the two handlers above, this one and the two below leave any redrawing of the tab to its
// own onServerRet().
void StrengthenUi::onXiangqianRet(bool succeeded, bool showEffect) {
    const StrengthenUiLayer* shown = layer();
    if (XiangQianNode* tab = shown ? shown->inlayTab() : nullptr)
        tab->onServerRet(succeeded, showEffect);
    refreshPicker();
}

// ShengJiNode redraws itself after a success and ignores a failure, so a failed upgrade leaves the
// tab as it was.
void StrengthenUi::onShengjiRet(bool succeeded) {
    const StrengthenUiLayer* shown = layer();
    if (ShengJiNode* tab = shown ? shown->upgradeTab() : nullptr)
        tab->onServerRet(succeeded);
    refreshPicker();
}

void StrengthenUi::onJiChengRet(bool succeeded) {
    const StrengthenUiLayer* shown = layer();
    if (JiChengNode* tab = shown ? shown->inheritTab() : nullptr)
        tab->onServerRet(succeeded);
    refreshPicker();
}

// Slot and button tags are numbered separately in each tab class, so a tag must be paired with the
// tab it belongs to: kTagEquipSlot is 0 in both QiangHuaNode and ShengJiNode.
Rect StrengthenUi::getQianghuaBtnRect() const {
    return rectOf(layer() ? layer()->strengthenTab() : nullptr, QiangHuaNode::kTagButton);
}
Rect StrengthenUi::getQianghuaEquipRect() const {
    return rectOf(layer() ? layer()->strengthenTab() : nullptr, QiangHuaNode::kTagEquipSlot);
}
// This and the next two give the tab's own button, which is a child of the layer and not of a tab.
Rect StrengthenUi::getJiandingLabRect() const {
    return rectOf(layer(), kTagIdentifyButton);
}
Rect StrengthenUi::getShengjiLabRect() const {
    return rectOf(layer(), kTagUpgradeButton);
}
Rect StrengthenUi::getXiangqianLabPos() const {
    return rectOf(layer(), kTagInlayButton);
}
Rect StrengthenUi::getJiandingEquipRect() const {
    return rectOf(layer() ? layer()->identifyTab() : nullptr, JianDingNode::kTagEquipSlot);
}
Rect StrengthenUi::getJiandingStuffRect() const {
    return rectOf(layer() ? layer()->identifyTab() : nullptr, JianDingNode::kTagMaterialSlot);
}
Rect StrengthenUi::getJiandingBtnRect() const {
    return rectOf(layer() ? layer()->identifyTab() : nullptr, JianDingNode::kTagButton);
}
Rect StrengthenUi::getShengjiEquipRect() const {
    return rectOf(layer() ? layer()->upgradeTab() : nullptr, ShengJiNode::kTagEquipSlot);
}
Rect StrengthenUi::getShengjiStuffRect() const {
    return rectOf(layer() ? layer()->upgradeTab() : nullptr, ShengJiNode::kTagMaterial1Slot);
}
Rect StrengthenUi::getShengjiBtnRect() const {
    return rectOf(layer() ? layer()->upgradeTab() : nullptr, ShengJiNode::kTagButton);
}
// The reel is the upgrade's second material; getShengjiStuffRect() gives the first. The slot's
// rect is returned whether or not the present piece needs that material.
Rect StrengthenUi::getShengjiReelRect() const {
    return rectOf(layer() ? layer()->upgradeTab() : nullptr, ShengJiNode::kTagMaterial2Slot);
}
// Despite the general name, this is the equipment slot of the inlay tab, as getStone1Pos() is that
// tab's first hole.
Rect StrengthenUi::getEquipPos() const {
    return rectOf(layer() ? layer()->inlayTab() : nullptr, XiangQianNode::kTagEquipSlot);
}
Rect StrengthenUi::getStone1Pos() const {
    return rectOf(layer() ? layer()->inlayTab() : nullptr, XiangQianNode::kTagFirstHole);
}

// False both for an empty slot and for a closed window; the two other checks of this kind below
// work alike.
bool StrengthenUi::isJiandingPutEquip() const {
    const JianDingNode* tab = layer() ? layer()->identifyTab() : nullptr;
    return tab && tab->hasEquipment();
}
// A closed window or a missing tab gives kNoSerial.
ItemSerial StrengthenUi::getJiandingEquipSerial() const {
    const JianDingNode* tab = layer() ? layer()->identifyTab() : nullptr;
    return tab ? tab->equipmentSerial() : kNoSerial;
}
bool StrengthenUi::isShengjiPutEquip() const {
    const ShengJiNode* tab = layer() ? layer()->upgradeTab() : nullptr;
    return tab && tab->hasEquipment();
}
bool StrengthenUi::isXiangqianPutEquip() const {
    const XiangQianNode* tab = layer() ? layer()->inlayTab() : nullptr;
    return tab && tab->hasEquipment();
}
