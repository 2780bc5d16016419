/*
 * Runs the dungeon list from the table to the challenge. Opening it reads the dungeon table and
 * loads the layer, which makes a carousel entry for each dungeon, two rich labels and up to seven
 * hidden reward cells. Each choice goes through set_seleItem(), which moves and scales the
 * entries, stores the position in selected_ and calls updeteDec() to fill the texts and cells from
 * InstanceMgr. The challenge button hands that position to InstanceMgr, and a tap on a visible
 * reward opens the item's tip.
 */
#include "quests/dungeons/DuplicateUi.h"

#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/TipOpening.h"
#include "quests/dungeons/DungeonHooks.h"
#include "quests/dungeons/DungeonTexts.h"
#include "quests/dungeons/DuplicateUiLayer.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/guide/NewPlayerGuider.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "ui/windows/PopupFrame.h"

using namespace dungeon_texts;

namespace {

enum LayerTag : int {
    kTagFrame = 0,
    kTagCarousel = 1,
    kTagDescriptionPlace = 2,
    kTagMoneyPlace = 3,
    kTagLevel = 6,
    kTagEntries = 10,
    kTagChallenge = 11,
    // The frames 12 to 18 have their cells at 19 to 25, right below the two label tags. One more
    // frame would run into them.
    kTagFirstRewardFrame = 12,
    kTagLastRewardFrame = 18,
    kTagDescription = 26,
    kTagMoney = 27,
};
/// A reward frame's cell has the frame's tag and this.
constexpr int kRewardCellOffset = 7;
constexpr int kTagFramePanel = 2;

enum EntryTag : int { kTagPicture = 0, kTagPictureFrame = 1 };
constexpr auto kEntryFrame = "duplicateui_icon_frame";

constexpr float kEntrySpacing = 60;
// The text is laid out wider and then shrunk: a placeholder 300 wide gives a label of about 400,
// which covers 300 again at a scale of 0.75.
constexpr float kLabelWidthShare = 1.333F;
constexpr float kLabelScale = 0.75F;
constexpr int kDescriptionFontSize = 16;
constexpr auto kDescriptionColor = "#4B7684";
constexpr float kRewardIconScale = 0.9F;
constexpr int kTagCellIcon = 1;
constexpr auto kRewardEffect = "zidongshifang";
/// A touch that moved farther than this since it was last seen is a drag, and opens no tip.
constexpr float kLargestTapDistanceSquared = 10;
constexpr Color kNoColor = engine::kWhite;

/// The money text with "*" replaced by the first amount, then "**" by the second, and so on.
std::string moneyText(const std::vector<int32_t>& money) {
    // "* / **" with the amounts 100 and 50 becomes "100 / **" and then "100 / 50". The marks must
    // stand in rising length, because a search for "*" would also hit the start of an earlier
    // "**". An amount without a mark is left out.
    std::string text = uiText(kTextDungeonMoney);
    for (size_t n = 0; n < money.size(); ++n) {
        const std::string stars(n + 1, '*');
        if (const size_t at = text.find(stars); at != std::string::npos)
            text.replace(at, stars.size(), std::to_string(money[n]));
    }
    return text;
}

} // namespace

/// One dungeon's picture in the carousel.
class DuplicateItem : public Node {
public:
    // The sprites get the tags that set_date() looks for, so an entry has to be made here and not
    // with make() alone. The frame lies above the picture.
    static Ref<DuplicateItem> create() {
        auto entry = make<DuplicateItem>();
        entry->addChild(Sprite::create(), 0, kTagPicture);
        entry->addChild(Sprite::createWithFrameName(kEntryFrame), 1, kTagPictureFrame);
        return entry;
    }

    int get_id() const { return id_; }
    void set_id(int id) { id_ = id; }

    void set_date(int index) {
        // This id is the index in the dungeon table; the entry's place in the carousel is its tag.
        set_id(index);
        const FubenInfo dungeon = InstanceMgr::getInstance()->getFubenInfo(index);
        auto* picture = childByTag<Sprite>(kTagPicture);
        // Without an image name, or without a frame for it, the picture keeps what it showed.
        if (SpriteFrame* frame =
                dungeon.backImage.empty() ? nullptr : PackageManager::getIconFrameByName(dungeon.backImage))
            picture->setFrame(frame);
    }

private:
    int id_ = -1;
};

Selectors DuplicateUiLayer::selectors() {
    return {{"onVipBtn", &DuplicateUiLayer::onVipBtn},
            {"onTiaoZhanBtn", &DuplicateUiLayer::onTiaoZhanBtn},
            {"onTopBtn", &DuplicateUiLayer::onTopBtn},
            {"onDowBtn", &DuplicateUiLayer::onDowBtn}};
}

void DuplicateUiLayer::onNodeLoaded() {
    centerOnScreen();
    if (auto* frame = child<util2ui>(kTagFrame))
        frame->set_uiTage(kUiDuplicate);
    for (const auto& [place, tag] : {std::pair(kTagDescriptionPlace, kTagDescription), {kTagMoneyPlace, kTagMoney}}) {
        const Node* placeholder = child(place);
        if (!placeholder)
            continue;
        const auto label = engine::RichLabel::create({}, {placeholder->contentSize().width * kLabelWidthShare, 0});
        label->setAnchor({0, 1});
        label->setPosition(placeholder->position());
        label->setScale(kLabelScale);
        addChild(label, placeholder->zOrder(), tag);
    }
    if (Node* entries = carousel()) {
        int position = 0;
        for (const int index : InstanceMgr::getInstance()->getFubenIndex()) {
            const auto entry = DuplicateItem::create();
            entry->set_date(index);
            entry->setPosition({kEntrySpacing * static_cast<float>(position), entries->contentSize().height / 2});
            // The tag counts from 0 without gaps, which set_seleItem() and updeteDec() rely on to
            // find an entry by its position.
            entries->addChild(entry, 0, position++);
        }
    }
    for (int tag = kTagFirstRewardFrame; tag <= kTagLastRewardFrame; ++tag) {
        Node* frame = child(tag);
        if (!frame)
            continue;
        const Ref<ItemNode> cell = ItemNode::create();
        cell->setPosition(frame->position());
        addChild(cell, frame->zOrder(), tag + kRewardCellOffset);
        // Hidden until updeteDec() has an item for it; ccTouchEnded() passes over hidden frames.
        frame->setVisible(false);
    }
    setAllChildernButtonPriority(this, kTouchWindow);
    swallowTouches(kTouchBehindWindow, findChild(this, {kTagFrame, kTagFramePanel}));
    coverResidentUi();
    // This comes last because it fills the labels and cells made above. With an empty table it
    // logs an error, and selected_ stays at kNoSelection.
    set_seleItem(0);
}

Node* DuplicateUiLayer::carousel() const {
    return child(kTagCarousel);
}

int DuplicateUiLayer::entryCount() const {
    const Node* entries = carousel();
    return entries ? static_cast<int>(entries->children().size()) : 0;
}

void DuplicateUiLayer::set_seleItem(int position) {
    Node* entries = carousel();
    const int count = entryCount();
    if (!entries || position < 0 || position >= count) {
        logError("no dungeon at position {} of {}", position, count);
        return;
    }
    const Node* chosen = entries->childByTag(position);
    if (!ensure(chosen))
        return;
    // One shift for all entries keeps the distance of 60 between them and brings the chosen one to
    // the middle, wherever the last choice had left them.
    const float shift = entries->contentSize().width / 2 - chosen->position().x;
    // z climbs up to the chosen entry and falls after it, so nearer entries cover those farther
    // off. With five entries and position 2 it runs 0, 1, 2, 1, 0, and the scales are 0.6, 0.8, 1,
    // 0.8, 0.6. Each step away costs one part in count, so no scale reaches 0.
    int z = -1;
    for (int i = 0; i < count; ++i) {
        Node* entry = entries->childByTag(i);
        // Counted before the null test, so that a missing entry does not upset the order of those
        // after it.
        z += i <= position ? 1 : -1;
        if (!entry)
            continue;
        entry->setZOrder(z);
        entry->setScale(static_cast<float>(z + count - position) / static_cast<float>(count));
        entry->setPositionX(entry->position().x + shift);
    }
    // updeteDec() finds its entry through selected_, so the position is stored first.
    selected_ = position;
    updeteDec();
}

void DuplicateUiLayer::updeteDec() {
    const auto* entry = dynamic_cast<const DuplicateItem*>(findChild(this, {kTagCarousel, selected_}));
    if (!entry)
        return;
    const FubenInfo dungeon = InstanceMgr::getInstance()->getFubenInfo(entry->get_id());
    // The text is escaped before size and colour are wrapped round it; the other way round, the
    // added markup would be escaped too.
    setHtml(kTagDescription,
            quib::getHLStr_S2(escapeMarkup(uiText(dungeon.msg)), kDescriptionFontSize, kDescriptionColor));
    setString(kTagLevel, dungeon.lvl, kNoColor);
    setHtml(kTagMoney, escapeMarkup(moneyText(dungeon.money)));

    int used = 0;
    int most = 0;
    InstanceMgr::getInstance()->getFubenComplateTimes(used, most);
    // The server's extra entries are not part of most: one used of three, with two extra, reads
    // "1/3+2".
    std::string entries = std::to_string(used) + "/" + std::to_string(most);
    if (const int extra = dungeonHooks().extraEntriesToday(); extra >= 1)
        entries += "+" + std::to_string(extra);
    setString(kTagEntries, entries, kNoColor);

    for (int i = 0; i <= kTagLastRewardFrame - kTagFirstRewardFrame; ++i) {
        const int frameTag = kTagFirstRewardFrame + i;
        auto* cell = dynamic_cast<ItemNode*>(childByTag(frameTag + kRewardCellOffset));
        if (!cell)
            continue;
        const bool shown = dungeon.items.size() > static_cast<size_t>(i);
        setNodeVisible(child(frameTag), shown);
        if (!shown) {
            // The cells serve one dungeon after another, so the item and the effect of the last
            // choice must go.
            cell->setBlank();
            cell->stopAnimation();
            continue;
        }
        cell->setDataId(dungeon.items[static_cast<size_t>(i)]);
        if (Node* icon = cell->childByTag(kTagCellIcon))
            icon->setScale(kRewardIconScale);
        cell->runAnimation(kRewardEffect, 1, 0, true);
    }
}

void DuplicateUiLayer::setString(int tag, const std::string& text, Color) {
    Node* label = childByTag(tag);
    if (!label)
        return logError("the dungeon list has no label {}", tag);
    setLabelString(label, text);
}

void DuplicateUiLayer::setString(int tag, int value, Color color) {
    setString(tag, std::to_string(value), color);
}

void DuplicateUiLayer::setString(int tag, int a, int b, Color color) {
    setString(tag, std::to_string(a) + "/" + std::to_string(b), color);
}

void DuplicateUiLayer::setHtml(int tag, const std::string& markup) {
    auto* label = dynamic_cast<engine::RichLabel*>(childByTag(tag));
    if (!label)
        return logError("the dungeon list has no rich label {}", tag);
    label->setMarkup(markup);
}

void DuplicateUiLayer::onTopBtn() {
    // At either end the choice stays as it is, though the sound still plays.
    if (selected_ > 0)
        set_seleItem(selected_ - 1);
    playSound(kSoundSelect);
}

void DuplicateUiLayer::onDowBtn() {
    // kNoSelection is -1, so without the first test a step down from no choice would land on entry
    // 0.
    if (selected_ != kNoSelection && selected_ + 1 < entryCount())
        set_seleItem(selected_ + 1);
    playSound(kSoundSelect);
}

void DuplicateUiLayer::onTiaoZhanBtn() {
    // In the cast below, -1 would become 255.
    if (selected_ == kNoSelection)
        return;
    // The position goes out as the dungeon's index, which takes the table to number its dungeons
    // 0, 1, 2 and so on.
    InstanceMgr::getInstance()->gotoFubenMap(static_cast<uint8_t>(selected_));
    playSound(kSoundConfirm);
    NewPlayerGuider::getInstance()->stopGuide();
}

void DuplicateUiLayer::onVipBtn() {
    // Being static, the handler uses nothing of the layer after the window has been closed.
    DuplicateUi::close();
    UiMgr::getInstance()->openUi(kUiVip);
    playSound(kSoundConfirm);
}

bool DuplicateUiLayer::ccTouchBegan(const Touch& touch) {
    touchPoint_ = touch.location;
    return UiLayer::ccTouchBegan(touch);
}

void DuplicateUiLayer::ccTouchMoved(const Touch& touch) {
    touchPoint_ = touch.location;
}

void DuplicateUiLayer::ccTouchEnded(const Touch& touch) {
    const Vec2 moved = touch.location - touchPoint_;
    // Squares are compared, which spares the root: 3 across and 1 up gives 10 and is still a tap,
    // 3 and 2 gives 13 and is a drag.
    if (moved.x * moved.x + moved.y * moved.y > kLargestTapDistanceSquared)
        return;
    // isBlaank() tells whether a cell shows an item.
    for (int tag = kTagFirstRewardFrame; tag <= kTagLastRewardFrame; ++tag) {
        const Node* frame = childByTag(tag);
        const auto* cell = dynamic_cast<const ItemNode*>(childByTag(tag + kRewardCellOffset));
        if (frame && cell && frame->isVisible() && isTouchOnNodeContent(frame, touch) && cell->isBlaank())
            openItemTip_32(toWorldSpace(cell->position()), cell->getDataId());
    }
    touchPoint_ = touch.location;
}

Rect DuplicateUiLayer::challengeButtonRect() const {
    const Node* button = childByTag(kTagChallenge);
    return button ? getNodeRect(button) : Rect{};
}

Ref<Node> DuplicateUi::openUi() {
    // Read before the layout, because onNodeLoaded() makes the carousel from this table.
    InstanceMgr::getInstance()->readFubenInfo();
    const auto layer = loadLayout<DuplicateUiLayer>("duplicateui");
    playSound(kSoundWindowOpen);
    return layer;
}

Rect DuplicateUi::getTiaozhanBtnRect() const {
    const DuplicateUiLayer* shown = layer();
    return shown ? shown->challengeButtonRect() : Rect{};
}
