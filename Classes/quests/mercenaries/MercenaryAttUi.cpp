/*
 * Shows one mercenary's attributes, equipment and bag page in a window. The outer functions open
 * the layout and pass later requests on to its layer, which does the work. On loading, the layer
 * finds its bag page, prepares the frame and touch handling, and fills itself from the manager's
 * current row; after that, callers refresh it part by part.
 */
#include "quests/mercenaries/MercenaryAttUi.h"

#include "items/inventory/PackageManager.h"
#include "quests/mercenaries/MercenaryAttUiLayer.h"
#include "quests/mercenaries/MercenaryMge.h"
#include "quests/mercenaries/MercenaryUi.h"
#include "ui/WindowKit.h"
#include "ui/windows/PopupFrame.h"

namespace {

constexpr int kTagFrame = 0;
constexpr int kTagFramePanel = 2;
constexpr int kTagBagPage = 13;
constexpr int kTagEquipment = 14;
constexpr int kTagPortrait = 17;
constexpr int kTagName = 18;
constexpr int kTagEnergy = 21;
constexpr int kTagLevel = 22;

/// The label of each attribute, by attribute; attribute 2 is not shown.
constexpr std::array<int, kMercenaryAttributeCount> kAttributeTags{23, 24, -1, 2, 1, 3, 11, 12, 8, 10, 7};

} // namespace

Ref<Node> MercenaryAttUi::openUi() {
    playSound("UISound/uichuxian");
    // Besides the window's own layer, these are the types that the layer later looks for among its
    // children.
    return loadLayout<MercenaryAttUiLayer, MertcenaryBaguiLayer, MertcenaryEquipUiLayer>("mercenaryAttui");
}

void MercenaryAttUi::setData(int row) {
    tellLayer(&MercenaryAttUiLayer::setData, row);
}

void MercenaryAttUi::initEquip() {
    tellLayer(&MercenaryAttUiLayer::initEquip);
}

void MercenaryAttUi::updateDate() {
    tellLayer(&MercenaryAttUiLayer::updateDate);
}

Selectors MercenaryAttUiLayer::selectors() {
    return {{"onFanHuiBtn",
             [] {
                 // The present window is closed before the mercenary list opens in its place.
                 MercenaryAttUi::close();
                 MercenaryUi::open();
             }},
            {"onShengJiBtn", [] { MercenaryMge::getInstance()->levelup(); }}};
}

void MercenaryAttUiLayer::onNodeLoaded() {
    // Kept for updateDate, which may be called many times while the window is open.
    bagPage_ = child<MertcenaryBaguiLayer>(kTagBagPage);
    auto* frame = child<util2ui>(kTagFrame);
    if (frame)
        frame->setRemoveBtn();
    centerOnScreen();
    // Without a frame the panel is passed as null, and loading goes on.
    swallowTouches(kTouchBehindWindow, frame ? frame->childByTag(kTagFramePanel) : nullptr);
    coverResidentUi();
    setData(MercenaryMge::getInstance()->currentRow());
}

void MercenaryAttUiLayer::setData(int row) {
    const MercenaryMge& mercenaries = *MercenaryMge::getInstance();
    const MercenaryTypeData type = mercenaries.get_MerTypeData(row);
    const MercenaryData* mercenary = mercenaries.getMerData(row);
    // Both the type's row and the player's own mercenary are needed; if either is missing, the
    // labels keep their earlier texts.
    if (!type.isValid() || !mercenary)
        return;
    if (auto* portrait = child<Sprite>(kTagPortrait))
        portrait->setFrame(PackageManager::getIconFrameByName(type.icon));
    setLabelString(child(kTagName), type.name);
    setLabelString(child(kTagLevel), std::to_string(mercenary->level));
    for (size_t attribute = 0; attribute < kAttributeTags.size(); ++attribute) {
        // The index is the attribute and the entry its label: attribute 0 goes to label 23, while
        // attribute 2 has -1 and is passed over.
        if (kAttributeTags[attribute] >= 0)
            setLabelString(child(kAttributeTags[attribute]), std::to_string(mercenary->attributes[attribute]));
    }
    // The label has always shown the low half of the amount.
    const auto energy = static_cast<int32_t>(PackageManager::getInstance()->shikongEng());
    // An amount of 4294967297, one more than 32 bits can count, is shown as 1.
    setLabelString(child(kTagEnergy), std::to_string(energy));
}

void MercenaryAttUiLayer::initEquip() {
    // Looked up at each call, unlike the bag page; a layout without the equipment cells is passed
    // over.
    if (auto* cells = child<MertcenaryEquipUiLayer>(kTagEquipment))
        cells->initEquip();
}

void MercenaryAttUiLayer::updateDate() {
    if (bagPage_)
        bagPage_->updateDate();
}
