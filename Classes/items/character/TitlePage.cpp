/*
 * Lists the titles that the player's class may bear, shows the texts of the selected one and sends
 * the request to wear it. attach has to come first, since it finds the window's nodes by tag and
 * builds the labels that the other methods fill. setupTitle then rebuilds the list and hands the
 * selected row to setSelectTitle, the same step that a touch on a row reaches through
 * selectRowUnder. Ownership is asked of the local player whenever a colour or the button is set.
 */
#include "items/character/TitlePage.h"

#include "items/character/CharacterHooks.h"
#include "items/character/CharacterTexts.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace character_texts;

namespace {

enum Tag : int { kTagDescription = 25, kTagProperty, kTagCondition, kTagWornName, kTagList, kTagUseButton };

/// In a row of the list of titles.
constexpr int kTagRowLabel = 0;

const Vec2 kRowLabelPlace{33, 0};
constexpr float kPropertyScale = 0.875F;

constexpr Color kNotOwnedColor{127, 127, 127};
constexpr Color kNotOwnedAfterSelectionColor{124, 105, 105};
constexpr Color kSelectedColor{124, 255, 252};

// Without a local player no title counts as owned, so rows turn grey and the button is disabled.
bool isOwned(int titleId) {
    return localPlayer() && localPlayer()->isTitleActivity(titleId);
}

/// `level` is the share of the placeholder's height, and of the label's, at which the two meet.
RichLabel* addLabelIn(Node* placeholder, float level, bool wraps) {
    if (!placeholder)
        return nullptr;
    const Size size = placeholder->contentSize();
    const Ref<RichLabel> label = RichLabel::create({}, {wraps ? size.width : 0, 0});
    label->setAnchor({0, level});
    // On a placeholder 80 high, a level of 0.5 puts the label's middle at y = 40, and a level of 1
    // puts its top edge at y = 80.
    label->setPosition({0, size.height * level});
    placeholder->addChild(label);
    return label;
}

} // namespace

RoleTitleListItem::RoleTitleListItem(int titleId, const std::string& name)
    : titleId_(titleId),
      label_(MarkupLabel::create(name, kFontSmall, isOwned(titleId) ? engine::kWhite : kNotOwnedColor)) {
    label_->setAnchor(engine::kAnchorTopCenter);
    label_->setPosition(kRowLabelPlace);
    node()->addChild(label_, 0, kTagRowLabel);
}

Size RoleTitleListItem::getContentSize() const {
    return label_->contentSize();
}

// Deselecting asks about ownership again, so a title won since the row was made turns white here.
void RoleTitleListItem::onSelectChanged(bool selected) {
    if (selected)
        label_->setColor(kSelectedColor);
    else
        label_->setColor(isOwned(titleId_) ? engine::kWhite : kNotOwnedAfterSelectionColor);
}

void TitlePage::attach(Node& window) {
    description_ = addLabelIn(childOf(&window, kTagDescription), 0.5F, true);
    property_ = addLabelIn(childOf(&window, kTagProperty), 1, false);
    if (property_)
        property_->setScale(kPropertyScale);
    condition_ = addLabelIn(childOf(&window, kTagCondition), 1, true);
    wornName_ = childOf(&window, kTagWornName);
    useButton_ = childOf<Button>(&window, kTagUseButton);
    listArea_ = childOf(&window, kTagList);
    list_.showIn(listArea_);
}

void TitlePage::setupTitle() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    // Read before clear, because the rows that this index counts are gone afterwards.
    const int selected = list_.selectedIndex();
    list_.clear();
    if (const std::map<int, tagTitleProto>* titles = characterHooks().getTitles()) {
        for (const auto& [id, title] : *titles) {
            // A player of class 2 sees the titles with profession 0 or 2; one with profession 3 is
            // left out.
            if (title.profession == 0 || title.profession == player->getAttribute(kAttrClass))
                list_.emplaceItem(id, title.name);
        }
    }
    list_.updateDisplay();
    // If the new list is too short for the old place, the first row is taken: index 5 in a list of
    // four rows becomes 0.
    list_.setSelectItem(list_.getItem(selected) ? selected : 0);
    if (const RoleTitleListItem* row = list_.getSelectItem())
        setSelectTitle(row->titleId());

    const int wornId = player->getCurTitle();
    // An id that the title table does not know ends in the same text as wearing no title.
    const tagTitleProto* worn = wornId == Player::kNoTitle ? nullptr : characterHooks().getTitleProto(wornId);
    setLabelString(wornName_, worn ? worn->name : kNoTitle);
}

void TitlePage::setSelectTitle(int titleId) {
    const tagTitleProto* title = characterHooks().getTitleProto(titleId);
    if (!title)
        return;
    setLabelString(description_, title->desc);
    setLabelString(property_, title->property);
    setLabelString(condition_, title->condition);
    setBtnTitle(useButton_, isOwned(titleId) ? kUseTitle : kNotActivated);
    setBtnEnabled(useButton_, isOwned(titleId));
}

void TitlePage::selectRowUnder(const Touch& touch) {
    // The touch is converted to the container's space, in which the rows are looked up. A touch
    // that meets no row leaves the selection alone.
    if (RoleTitleListItem* row = list_.getItemUnderPoint(list_.container()->toNodeSpace(touch.location))) {
        list_.setSelectItem(row);
        setSelectTitle(row->titleId());
    }
}

// Only sends the request. The name of the worn title changes with the next setupTitle.
void TitlePage::wearSelected() const {
    const RoleTitleListItem* row = list_.getSelectItem();
    if (LocalPlayer* player = localPlayer(); player && row)
        player->sendSetTitle(row->titleId());
}
