/*
 * Builds a two-part window from a fixed table, with rows on the left and a picture on the right.
 * The window class loads the layout and has the layer fill its list. A row keeps its index in the
 * table; when selected it swaps its own frame and calls back into the layer, which puts the
 * matching picture on the page sprite. That index is the key shared by rows, pages and the static
 * getters. Loading has to come before filling, since it binds the list and the page sprite.
 */
#include "quests/activities/NewGuildBibleUi.h"

#include "render/SpriteFrameCache.h"
#include "ui/WindowKit.h"
#include "ui/lists/VerticalList.h"

namespace {

enum Tag : int { kTagPanel = 0, kTagList = 1, kTagPage = 2 };
enum RowTag : int { kTagRowSprite = 0 };

constexpr float kRowSpriteX = 60;
constexpr float kRowMargin = 2;
constexpr int kButtonPriority = -1;
// Entry 0 is a heading without a page, so the window opens on entry 1.
constexpr int kFirstTopic = 1;

/// An entry's pictures: the row, the row when chosen, and its page; a heading has no page.
struct Entry {
    const char* normal;
    const char* selected;
    const char* page;
};

// A row's index here is its entry number in the rest of the code, and the order here is the order
// on screen. The headings are 0, 6, 12 and 17; their two row pictures are the same, so a heading
// looks no different when selected. One row too many fails to compile, but one too few is silently
// filled with null names.
constexpr std::array<Entry, NewGuildBibleUi::kEntries> kEntries{{
    {"newguildbibleui_wysjtab", "newguildbibleui_wysjtab", nullptr},
    {"newguildbibleui_dayrenwunbtn", "newguildbibleui_dayrenwuhbtn", "newguildbibleui_richangrenwu"},
    {"newguildbibleui_yhtmnbtn", "newguildbibleui_yhtmhbtn", "newguildbibleui_yanhuotumo"},
    {"newguildbibleui_aqgjnbtn", "newguildbibleui_aqgjhbtn", "newguildbibleui_anquanguji"},
    {"newguildbibleui_yinjiunbtn", "newguildbibleui_yinjiuhbtn", "newguildbibleui_yinjiu"},
    {"newguildbibleui_shangxiunbtn", "newguildbibleui_shuangxiuhbtn", "newguildbibleui_shuangxiu"},
    {"newguildbibleui_tszltab", "newguildbibleui_tszltab", nullptr},
    {"newguildbibleui_zbsjnbtn", "newguildbibleui_zbsjhbtn", "newguildbibleui_zhuangbeishengji"},
    {"newguildbibleui_zbqhnbtn", "newguildbibleui_zbqhhbtn", "newguildbibleui_zhuangbeiqianghua"},
    {"newguildbibleui_zbjdnbtn", "newguildbibleui_zbjdhbtn", "newguildbibleui_zhuangbeijianding"},
    {"newguildbibleui_bsxqnbtn", "newguildbibleui_bsixqhbtn", "newguildbibleui_baoshixiangqian"},
    {"newguildbibleui_zfxynbtn", "newguildbibleui_zfxyhbtn", "newguildbibleui_zhufuxingyun"},
    {"newguildbibleui_dbzqtab", "newguildbibleui_dbzqtab", nullptr},
    {"newguildbibleui_kdwbnbtn", "newguildbibleui_kdwbhbtn", "newguildbibleui_kuangdongwabao"},
    {"newguildbibleui_fbxbnbtn", "newguildbibleui_fbxbhbtn", "newguildbibleui_fubenxunbao"},
    {"newguildbibleui_xyfmnbtn", "newguildbibleui_xyfmhbtn", "newguildbibleui_xiangyaofumo"},
    {"newguildbibleui_ywtxnbtn", "newguildbibleui_ywtxhbtn", "newguildbibleui_yewaitanxian"},
    {"newguildbibleui_houdongtab", "newguildbibleui_houdongtab", nullptr},
    {"newguildbibleui_dayactivitynbtn", "newguildbibleui_dayactivityhbtn", "newguildbibleui_meirihuodong"},
    {"newguildbibleui_dayhuoyuenbtn", "newguildbibleui_dayhuoyuehbtn", "newguildbibleui_meirihuoyue"},
}};

// Gives null for a number outside 0 to 19, such as the -1 that stands for no entry, so callers
// test the pointer instead of the range.
const Entry* entryAt(int entry) {
    return entry >= 0 && entry < NewGuildBibleUi::kEntries ? &kEntries[static_cast<size_t>(entry)] : nullptr;
}

// An unknown frame name is logged and leaves the picture as it was.
void showFrame(Sprite* sprite, const char* frameName) {
    if (SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName))
        sprite->setFrame(frame);
    else
        logError("the handbook has no frame {}", frameName);
}

} // namespace

/// One entry of the list.
class NewguildListItem : public ListItem {
public:
    /// `onChosen` shows the page of an entry that becomes selected.
    NewguildListItem(int entry, std::function<void(int)> onChosen) : entry_(entry), onChosen_(std::move(onChosen)) {
        verticalMargin = kRowMargin;
        horizontalMargin = 0;
        sprite_ = Sprite::create();
        sprite_->setAnchor(engine::kAnchorTopCenter);
        sprite_->setPosition({kRowSpriteX, 0});
        node()->addChild(sprite_, 0, kTagRowSprite);
        if (const Entry* shown = entryAt(entry))
            showFrame(sprite_, shown->normal);
    }

    int entry() const { return entry_; }
    Sprite* sprite() const { return sprite_; }
    // The row is as large as its picture, so the constructor has to set a frame before the list
    // asks for the size.
    Size getContentSize() const override { return sprite_->contentSize(); }

    // The picture changes both ways, but the layer hears of a selection alone: the row that loses
    // it leaves the page to the row that gains it.
    void onSelectChanged(bool selected) override {
        const Entry* shown = entryAt(entry_);
        if (!shown)
            return;
        showFrame(sprite_, selected ? shown->selected : shown->normal);
        if (selected)
            onChosen_(entry_);
    }

private:
    int entry_ = -1;
    std::function<void(int)> onChosen_;
    Ref<Sprite> sprite_;
};

class NewGuildBibleUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtnPressed", [] { NewGuildBibleUi::close(); }}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        list_.showIn(child(kTagPanel, kTagList));
        page_ = child<Sprite>(kTagPanel, kTagPage);
        setAllChildernButtonPriority(this, kButtonPriority);
        swallowTouches(kTouchWindow, child(kTagPanel));
    }

    // Works on an empty list and otherwise returns, so a second call neither doubles the rows nor
    // moves the player's choice.
    void fill() {
        if (!list_.empty())
            return;
        // The rows call back through a plain pointer to the layer; the list that holds them is a
        // member of that same layer.
        for (int entry = 0; entry < NewGuildBibleUi::kEntries; ++entry)
            list_.emplaceItem(entry, [this](int chosen) { showPage(chosen); });
        list_.updateDisplay();
        // Index 1 exists from two rows on. A selection that is already there is left alone.
        if (!list_.getSelectItem() && list_.size() >= 2)
            list_.setSelectItem(kFirstTopic);
    }

    // Reached from a row's callback and from updateData. For entry 6, a heading, the page is null
    // and the method returns, so the page of entry 5, say, stays on screen. A number out of range
    // ends the same way.
    void showPage(int entry) {
        const Entry* shown = entryAt(entry);
        if (!shown || !shown->page || !page_)
            return;
        showFrame(page_, shown->page);
        page_->setVisible(true);
    }

    int selectedEntry() const {
        const NewguildListItem* row = list_.getSelectItem();
        return row ? row->entry() : -1;
    }

    Sprite* page() const { return page_; }

    Sprite* rowSprite(int entry) const {
        const NewguildListItem* row = list_.getItem(entry);
        return row ? row->sprite() : nullptr;
    }

private:
    void onTap(const Touch& touch) override {
        if (!isTouchOnNodeContent(child(kTagPanel, kTagList), touch))
            return;
        // Taken before the list handles the touch, which may change the selection. It is null when
        // no row was chosen, and then none is chosen afterwards either.
        NewguildListItem* previous = list_.getSelectItem();
        if (!list_.onTouch(touch)) {
            // Below the last row: the selection goes and comes back.
            list_.setSelectItem(nullptr);
            list_.setSelectItem(previous);
        }
    }

    VerticalList<NewguildListItem> list_;
    Sprite* page_ = nullptr;
};

Ref<Node> NewGuildBibleUi::openUi() {
    const Ref<NewGuildBibleUiLayer> layer = loadLayout<NewGuildBibleUiLayer>("newguildbibleui");
    if (layer)
        layer->fill();
    return layer;
}

// Changes the page without touching the list, so the selected row and the page on show can differ
// afterwards.
void NewGuildBibleUi::updateData(int entry) {
    tellLayer(&NewGuildBibleUiLayer::showPage, entry);
}

void NewGuildBibleUi::updateDisplay() {
    tellLayer(&NewGuildBibleUiLayer::fill);
}

int NewGuildBibleUi::selectedEntry() {
    const NewGuildBibleUiLayer* shown = layer();
    return shown ? shown->selectedEntry() : -1;
}

Sprite* NewGuildBibleUi::rowSprite(int entry) {
    const NewGuildBibleUiLayer* shown = layer();
    return shown ? shown->rowSprite(entry) : nullptr;
}

Sprite* NewGuildBibleUi::pageSprite() {
    const NewGuildBibleUiLayer* shown = layer();
    return shown ? shown->page() : nullptr;
}
