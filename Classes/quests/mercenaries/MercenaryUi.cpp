/*
 * Shows the mercenary list and passes outside changes down to its rows. The window half only loads
 * the layout and forwards calls to the layer, which finds a row by using its number as the child
 * tag. Once loaded, the layer fills and dims every row, then lights the owned ones through
 * addMercenary(), the path that a new arrival also takes. Each row keeps its own number, button
 * state and lit flag, and sends button presses to MercenaryMge.
 */
#include "quests/mercenaries/MercenaryUi.h"

#include "quests/mercenaries/MercenaryAttUi.h"
#include "quests/mercenaries/MercenaryMge.h"
#include "quests/mercenaries/MercenaryTexts.h"
#include "quests/mercenaries/MercenaryUiLayer.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/PopupFrame.h"
#include "world/roles/RoleRegistry.h"

namespace {

enum RowTag : int { kTagName = 0, kTagPortrait = 1, kTagButton = 2 };
constexpr int kTagFrame = 0;
constexpr int kTagFramePanel = 2;
constexpr auto kPortraitFolder = "MonsterIcon";

MercenaryMge& mercenaries() {
    return *MercenaryMge::getInstance();
}

} // namespace

Ref<Node> MercenaryUi::openUi() {
    playSound("UISound/uichuxian");
    return loadLayout<MercenaryUiLayer, MercenaryUiLayerNode>("mercenaryui");
}

void MercenaryUi::addMercenary(MercenaryTypeId typeId) {
    tellLayer(&MercenaryUiLayer::addMercenary, typeId);
}

void MercenaryUi::setState(int row, int state, int) {
    tellLayer(&MercenaryUiLayer::setState, row, state);
}

void MercenaryUiLayer::onNodeLoaded() {
    centerOnScreen();
    auto* frame = child<util2ui>(kTagFrame);
    if (frame)
        frame->set_uiTage(kUiMercenary);
    swallowTouches(kTouchBehindWindow, frame ? frame->childByTag(kTagFramePanel) : nullptr);
    coverResidentUi();
    for (int row = MercenaryMge::kFirstRow; row <= MercenaryMge::kLastRow; ++row) {
        if (MercenaryUiLayerNode* node = rowNode(row)) {
            node->setData(row);
            // lit_ starts as true, so this first call is not skipped as unchanged; it greys the
            // portrait and disables the button.
            node->setLights(false);
        }
    }
    for (const MercenaryTypeId typeId : mercenaries().ownedTypes())
        addMercenary(typeId);
}

MercenaryUiLayerNode* MercenaryUiLayer::rowNode(int row) const {
    return child<MercenaryUiLayerNode>(row);
}

void MercenaryUiLayer::addMercenary(MercenaryTypeId typeId) {
    for (int row = MercenaryMge::kFirstRow; row <= MercenaryMge::kLastRow; ++row) {
        // cmp_not_equal compares the values whatever the signedness of the two types, so a
        // negative id cannot match a large unsigned one.
        if (std::cmp_not_equal(mercenaries().get_MerTypeData(row).id, typeId))
            continue;
        // The row is recorded with the manager even when the layout has no node for it.
        mercenaries().insertIDMap(row, typeId);
        if (MercenaryUiLayerNode* node = rowNode(row)) {
            node->setData(row);
            // Lit afresh, so that the button shows the record that has just arrived.
            node->setLights(false);
            node->setLights(true);
        }
        return;
    }
}

void MercenaryUiLayer::setState(int row, int state) {
    if (row < MercenaryMge::kFirstRow || row > MercenaryMge::kLastRow)
        return;
    if (MercenaryUiLayerNode* node = rowNode(row))
        node->setState(state);
}

Selectors MercenaryUiLayerNode::selectors() {
    // row_ is read at the press, so the button follows whatever row setData() stored last.
    return {{"onZhaoHuanBtn", [this] { mercenaries().battle(row_); }}};
}

void MercenaryUiLayerNode::onNodeLoaded() {
    if (auto* portrait = child<TouchSprite>(kTagPortrait))
        portrait->touchSignal.connect(this, [this](TouchSprite*, bool) { onPortraitTapped(); });
}

void MercenaryUiLayerNode::setData(int row) {
    const MercenaryTypeData type = mercenaries().get_MerTypeData(row);
    // An invalid type leaves the name, the portrait and row_ as they were.
    if (!type.isValid())
        return;
    row_ = row;
    setLabelString(child(kTagName), type.name);
    if (auto* portrait = child<Sprite>(kTagPortrait))
        portrait->setFrame(RoleManager::getHeadFrameFromName(type.icon, kPortraitFolder));
}

void MercenaryUiLayerNode::setState(int state) {
    // The state indexes kButtonTitles directly, so this test also guards the array.
    if (state < kButtonRest || state > kButtonRevive)
        return;
    setBtnTitle(child<Button>(kTagButton), mercenary_texts::kButtonTitles[state], kFontSmall);
    state_ = state;
}

void MercenaryUiLayerNode::setLights(bool lit) {
    // An unchanged flag returns before the state is queried, so a row that is already lit
    // refreshes its button only by going to false and back to true.
    if (lit == lit_)
        return;
    setSpritEnable(child(kTagPortrait), lit);
    setState(mercenaries().queryPetState(row_));
    setBtnEnabled(lit);
    lit_ = lit;
}

void MercenaryUiLayerNode::setBtnEnabled(bool enabled) {
    if (enabled == buttonEnabled_)
        return;
    ::setBtnEnabled(child<Button>(kTagButton), enabled);
    buttonEnabled_ = enabled;
}

void MercenaryUiLayerNode::onPortraitTapped() {
    // The portrait's signal stays connected while the row is dimmed, so unowned types are turned
    // away here.
    if (!lit_)
        return;
    // The row goes with the window; keep what it says first.
    const int row = row_;
    mercenaries().setCurrentRow(row);
    MercenaryUi::close();
    MercenaryAttUi::open();
    notifyUi(&MercenaryAttUi::setData, row);
}
