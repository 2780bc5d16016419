/*
 * Shows an NPC's greeting and one row for each option of its menu, and sends a tapped option to
 * the manager that owns it. setData() replaces the rows and then informs the new player's guide. A
 * tap goes from the page to the list, which finds the row, and the row picks the quest, function
 * or shop manager by the option's kind.
 */
#include "quests/talk/NPCTalkNode.h"

#include "quests/guide/NewPlayerGuider.h"
#include "quests/log/QuestMgr.h"
#include "quests/talk/NPCScriptMgr.h"
#include "render/SpriteFrameCache.h"
#include "trade/shop/ShopMgr.h"
#include "ui/WindowKit.h"
#include "world/roles/RoleRegistry.h"

namespace {

using Kind = NpcTalkNodeData::Kind;

enum PageTag : int { kTagGreeting = 1, kTagOptions };
enum RowTag : int { kTagLabel, kTagBackground };

/// A taller icon is cut down to this, so that it fits into the line.
constexpr float kIconHeight = 16;
// Below the label's 0, so that the text is drawn over the background.
constexpr int kZBackground = -1;

/// Empty for an option without one.
std::string iconOf(const NpcTalkNodeData::FuncData& option) {
    if (option.kind != Kind::Quest)
        return "npctalk_fun_icon";
    const QuestState state = QuestMgr::getInstance()->getQuestState(option.id);
    if (state == QuestState::Acceptable)
        return "npctalk_accept_icon";
    // A quest in another state, such as InProgress, has no icon.
    return state == QuestState::Completable ? "npctalk_finish_icon" : "";
}

std::string iconMarkup(const std::string& frameName) {
    // The markup draws from the sheet's file, so the rectangle is the one in that file.
    const std::optional<Rect> inFile = engine::SpriteFrameCache::instance().rectInFile(frameName);
    if (!inFile)
        return {};
    const Rect& rect = *inFile;
    const float excess = std::max(0.0F, rect.height - kIconHeight) / 2;
    // The attribute takes edges instead of a size: largest y, largest x, smallest y, smallest x. A
    // frame at x 10, y 20 that is 18 wide and 20 high loses 2 at the top and at the bottom, which
    // gives 38 28 22 10.
    return fmt::format("<img src=\"{}\"texture-rect=\"{} {} {} {}\"/>", uiResourcePath("ccbResources/npctalkui.png"),
                       static_cast<int>(rect.maxY() - excess), static_cast<int>(rect.maxX()),
                       static_cast<int>(rect.y + excess), static_cast<int>(rect.x));
}

} // namespace

NpcTalkListItem::NpcTalkListItem()
    : label_(RichLabel::create()), background_(Sprite::createWithFrameName("npctalk_renwu_back")) {
    background_->setAnchor(engine::kAnchorTopLeft);
    node()->addChild(background_, kZBackground, kTagBackground);
    label_->setAnchor(engine::kAnchorMiddleLeft);
    // The background hangs down from the row's origin, so half its height below the origin is its
    // middle: -20 for a height of 40.
    label_->setPositionY(-background_->contentSize().height / 2);
    node()->addChild(label_, 0, kTagLabel);
}

void NpcTalkListItem::setData(const NpcTalkNodeData::FuncData& option) {
    option_ = option;
    setLabelString(label_, "<p style=\"text-align:left;margin:3px; padding:3px\">\n" + iconMarkup(iconOf(option)) +
                               "<font face=\"font16\" color=\"#C6C3BF\">" + option.text + "</font>\n</p>");
}

void NpcTalkListItem::runItemFunc() const {
    switch (option_.kind) {
    case Kind::Quest:
        return QuestMgr::getInstance()->onSelect(option_.id);
    case Kind::Function:
        // The index alone is enough, since NPCScriptMgr remembers the NPC whose menu it built
        // last.
        return NPCScriptMgr::getInstance()->onSelectItem(option_.id);
    case Kind::Shop:
        return ShopMgr::getInstance()->onSelect(option_.id);
    }
}

// This is the size of the text, while getItemRect() measures the background; the two can differ.
Size NpcTalkListItem::getContentSize() const {
    return label_->contentSize();
}

Rect NpcTalkListItem::getItemRect() const {
    return background_->worldBounds();
}

void NPCTalkNode::initNode() {
    NPCUiNode::initNode();
    greeting_.showIn(child(kTagGreeting));
    options_.showIn(child(kTagOptions));
}

void NPCTalkNode::setData(const NpcTalkNodeData& menu) {
    greeting_.setText(RoleManager::getInstance()->getCreatureInfo(menu.npcTypeId).context);
    options_.clear();
    for (const NpcTalkNodeData::FuncData& option : menu.options)
        options_.emplaceItem()->setData(option);
    options_.updateDisplay();
    // Told after updateDisplay(), so that a row's rectangle asked for from here on belongs to the
    // new menu.
    NewPlayerGuider::getInstance()->onNpcTalkShow(menu.npcTypeId);
}

void NPCTalkNode::onTouch(const Touch& touch) {
    if (!isTouchOnNodeContent(child(kTagOptions), touch))
        return;
    if (const NpcTalkListItem* row = options_.onTouch(touch)) {
        // The row is not used after this call, because running the option may change the page or
        // the menu.
        row->runItemFunc();
        NewPlayerGuider::getInstance()->stopGuide();
    }
}

Rect NPCTalkNode::getItemRect(int index) const {
    const NpcTalkListItem* row = options_.getItem(index);
    return row ? row->getItemRect() : Rect();
}
