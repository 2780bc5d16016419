/*
 * Builds the mall's window from its layout and turns taps into tips and purchases. The chosen tab
 * decides which sheet of MallMgr fills the paged grid, while the hot list is filled from its own
 * sheet whatever the tab. A tap on a cell's icon opens a tip; a tap elsewhere on it goes through
 * StoreUi back to the layer, which keeps a copy of the goods and opens the quantity dialog. The
 * dialog's answer then sends that copy's id to MallMgr. News from the server comes in through
 * StoreUi, which passes it on to the layer.
 */
#include "trade/mall/StoreUi.h"

#include "controls/ScrollView.h"
#include "foundation/time/ServerTime.h"
#include "items/inventory/PackageManager.h"
#include "items/model/ItemRecords.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "quests/activities/ActivityYunMgr.h"
#include "render/SpriteFrameCache.h"
#include "trade/mall/MallTexts.h"
#include "trade/shop/BuySetUi.h"
#include "ui/WindowKit.h"
#include "ui/lists/PagedScrollView.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// The layer's children.
enum LayerTag : int { kTagMainFrame = 0, kTagTabBar = 1, kTagSevenDays = 100 };
// The main frame's children.
enum FrameTag : int {
    kTagGridArea = 0,
    kTagHotArea = 1,
    kTagDiamondLabel = 2,
    kTagCrystalLabel = 3,
    kTagFirstBanner = 5,
    kTagPageIndicator = 102,
};
// The banners carry consecutive tags from kTagFirstBanner on: 5, 6 and 7.
constexpr int kBannerCount = 3;
constexpr int kTagPageLabel = 0;
// The tab bar's children besides the tabs: a strip, and the picture that fills it.
constexpr int kTagBackTab = 5;
constexpr int kTagBarStrip = 6;
constexpr int kTagBarFill = 1;
constexpr int kTagTabHighlight = 0;
// A cell's children.
enum CellTag : int { kTagIconFrame = 0, kTagCurrency = 1, kTagPrice = 2, kTagName = 3 };
constexpr int kTagIcon = 0;

/// The sheet whose grid holds fewer rows, under a banner.
constexpr int kBannerTab = 3;
// Two thirds, to match the rows: 9 cells in 3 columns make three rows, and the 6 cells of a page
// under the banner make two.
constexpr float kBannerTabHeight = 0.666666F;
constexpr size_t kCellsPerPage = 9;
constexpr size_t kCellsPerBannerPage = 6;
constexpr int kGridColumns = 3;
constexpr float kGridGapX = -15;
constexpr float kGridGapY = 0;
constexpr float kHotGapX = -40;
constexpr float kHotGapY = 2;
constexpr float kHotAreaShift = 3;

/// Under the cells, which are served at drag-and-drop priority; the buttons above them.
constexpr int kTouchMall = 0;
constexpr int kTouchMallButton = -1;

/// The event flag that offers the seven days' gifts.
constexpr int kEventSevenDays = 2;

constexpr Color qianbaoColor{181, 138, 81};
constexpr Color ziColor{236, 223, 198};

constexpr auto kFrameCrystal = "util_shuijing";
constexpr auto kFrameCrystalHot = "storeui_BaoShi";
constexpr auto kFrameDiamond = "util_zuanshi";
constexpr auto kFrameDiamondHot = "storeui_zhuanShi";

void setColoredLabel(Node* node, const std::string& text, Color color) {
    // A missing node and a node of another kind both fail the cast, so a layout without the label
    // is passed over.
    if (auto* label = dynamic_cast<MarkupLabel*>(node)) {
        label->setString(text);
        label->setColor(color);
    }
}

template <class Cell>
Ref<Cell> buildCell(const char* layout, const Tag_MallItemInfo& goods) {
    const Ref<Cell> cell = loadLayout<Cell>(layout);
    if (cell)
        cell->set_data(goods);
    return cell;
}

} // namespace

// The home sheet picks the currency and the list sheet picks the picture. A hot copy of sheet 4
// gets the hot crystal; the same goods in the grid get the plain one.
std::string currencyFrameOf(const Tag_MallItemInfo& goods) {
    const bool hotCopy = goods.listSheet == MallMgr::kHotSheet;
    if (goods.homeSheet == MallMgr::kCrystalSheet)
        return hotCopy ? kFrameCrystalHot : kFrameCrystal;
    return hotCopy ? kFrameDiamondHot : kFrameDiamond;
}

// The cells.

Ref<StoreItemNode> StoreItemNode::getItem(const Tag_MallItemInfo& goods) {
    return buildCell<StoreItemNode>("StoreItemNodeui", goods);
}

Ref<StoreItemHotNode> StoreItemHotNode::getItem(const Tag_MallItemInfo& goods) {
    return buildCell<StoreItemHotNode>("StoreItemHotNodeui", goods);
}

bool StoreItemNode::set_data(const Tag_MallItemInfo& goods) {
    // Stored first, because setBaoShi reads the currency from goods_ and not from its argument.
    goods_ = goods;
    PackageManager* inventory = PackageManager::getInstance();
    setIcon(inventory->getIconFrameName(goods.itemTypeId));
    setName(inventory->getItemTypeData(goods.itemTypeId).name);
    setBaoShi(0);
    // The regular price, even during a promotion; the quantity dialog is the one that shows the
    // current price.
    setBaoShiNum(static_cast<int>(goods.price));
    return true;
}

void StoreItemNode::setIcon(const std::string& frameName) {
    auto* icon = child<Sprite>(kTagIconFrame, kTagIcon);
    // When the frame is not in the cache, the icon keeps the picture it had.
    if (SpriteFrame* frame = engine::SpriteFrameCache::instance().find(frameName); icon && frame)
        icon->setFrame(frame);
}

void StoreItemNode::setName(const std::string& text) {
    setColoredLabel(child(kTagName), text, ziColor);
}

void StoreItemNode::setBaoShi(int) {
    if (auto* currency = child<Sprite>(kTagCurrency))
        currency->setFrameName(currencyFrameOf(goods_));
}

void StoreItemNode::setBaoShiNum(int price) {
    setColoredLabel(child(kTagPrice), fmt::format("{}", price), ziColor);
}

bool StoreItemNode::onTouchTip(const Touch& touch) const {
    return isTouchOnNodeContent(findChild(this, {kTagIconFrame}), touch);
}

bool StoreItemNode::onTouchBuy(const Touch& touch) const {
    // The whole cell counts, the icon included, so onTouchTip has to be asked first.
    return isTouchOnNodeContent(this, touch);
}

Vec2 StoreItemNode::iconPoint() const {
    const Node* icon = findChild(this, {kTagIconFrame});
    // The icon's position is given in its parent's coordinates, so the parent converts it. Without
    // an icon the cell's own origin serves.
    return icon ? icon->parent()->toWorldSpace(icon->position()) : toWorldSpace({0, 0});
}

// The layer.

Selectors StoreUiLayer::selectors() {
    // Makes the handler of a page button. The view is tested at the press and not here, since it
    // stays null when the layout has no grid area.
    const auto turn = [this](void (myScrollView::*direction)()) {
        return [this, direction] {
            playSound(kSoundSelect);
            if (pagedView_)
                (pagedView_.get()->*direction)();
        };
    };
    // The letters cross in the page buttons: the R button calls onPageLayout_L, and the L button
    // onPageLayout_R.
    return {{"onCloseBtnPressed", [] { StoreUi::close(); }},
            {"onChongzhiBtnPressed",
             [] {
                 // The mall goes first, so that its leaving does not bring the heads-up display back over the next.
                 StoreUi::close();
                 UiMgr::getInstance()->openUi(kUiStoreRecharge);
             }},
            {"onFanYeBtn_R", turn(&myScrollView::onPageLayout_L)},
            {"onFanYeBtn_L", turn(&myScrollView::onPageLayout_R)}};
}

void StoreUiLayer::onNodeLoaded() {
    centerOnScreen();
    coverResidentUi();
    selected_ = kNoTab;
    pending_.reset();
    mainFrame_ = child(kTagMainFrame);
    crystalLabel_ = childOf(mainFrame_, kTagCrystalLabel);
    diamondLabel_ = childOf(mainFrame_, kTagDiamondLabel);
    // The lists and tabs must exist before a tab is chosen and the data is shown: setSelectTge
    // only moves the highlight, and updateData then fills the grid from the choice. The button
    // priority comes last, when the children have been built.
    buildHotList();
    buildGrid();
    takeTabs();
    setSelectTge(0);
    updateData();
    showSevenDays(ActivityYunMgr::getInstance()->get_ActyYunData(kEventSevenDays) == 1);
    swallowTouches(kTouchMall);
    setAllChildernButtonPriority(this, kTouchMallButton);
}

void StoreUiLayer::buildHotList() {
    Node* area = childOf(mainFrame_, kTagHotArea);
    if (!area)
        return;
    area->setPosition(area->position() + Vec2(kHotAreaShift, 0));
    // hotList_ stays null when there is no area or no scroll view, and updataHot and cellUnder
    // then leave the hot list out.
    hotScroll_ = createScrollViewWithContent(area, kScrollVertical);
    if (!hotScroll_)
        return;
    hotList_ = ListItemBok<StoreItemNode>::create();
    hotList_->initWith(area);
    hotScroll_->setContainer(hotList_);
    area->addChild(hotScroll_);
}

void StoreUiLayer::buildGrid() {
    Node* area = childOf(mainFrame_, kTagGridArea);
    if (!area)
        return;
    pagedView_ = myScrollView::create();
    area->addChild(pagedView_);
    pagedView_->init(area, kScrollHorizontal);
    pagedView_->setPageLabel(childOf(mainFrame_, kTagPageIndicator, kTagPageLabel));
}

void StoreUiLayer::takeTabs() {
    Node* bar = child(kTagTabBar);
    // Entries 0 to 4 are the sheets' tabs, whose index is also the sheet's number; entry 5 is the
    // tab that closes the window.
    for (int tab = 0; tab <= kTagBackTab; ++tab)
        tabs_[static_cast<size_t>(tab)] = childOf(bar, tab);
    Node* strip = childOf(bar, kTagBarStrip);
    Node* fill = childOf(strip, kTagBarFill);
    // The sizes of the fill are divisors below. A strip 600 wide over a fill 200 wide gives a
    // horizontal scale of 3.
    if (!strip || !fill || fill->contentSize().width <= 0 || fill->contentSize().height <= 0)
        return;
    fill->setScale({strip->contentSize().width / fill->contentSize().width,
                    strip->contentSize().height / fill->contentSize().height});
}

void StoreUiLayer::onExit() {
    // The dialog's answer is connected to this layer, so the dialog does not stay open after it.
    BuySetUi::getInstance()->close();
    UiLayer::onExit();
}

bool StoreUiLayer::ccTouchBegan(const Touch& touch) {
    // The paged view wants the start in its scroll view's coordinates, while touchStart_ is kept
    // in the layer's for the tap test in ccTouchEnded.
    if (pagedView_ && pagedView_->isVisible() && pagedView_->scrollView())
        pagedView_->setTouchStart(pagedView_->scrollView()->toNodeSpace(touch.location));
    touchStart_ = toNodeSpace(touch.location);
    if (!isTouchOnNodeContent(this, touch))
        return false;
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (isTouchOnNodeContent(tabs_[static_cast<size_t>(tab)], touch)) {
            playSound(kSoundConfirm);
            // Tabs act as the finger goes down. The choice comes before the refill, which reads
            // selected_; the hot list does not depend on the tab and is left alone.
            setSelectTge(tab);
            updatayiban();
            return true;
        }
    }
    if (isTouchOnNodeContent(tabs_[kTagBackTab], touch)) {
        StoreUi::close();
        playSound(kSoundClose);
    }
    return true;
}

StoreItemNode* StoreUiLayer::cellUnder(const Touch& touch) const {
    // The pages lie side by side and reach beyond the area, so the area is tested before their
    // cells. A touch in the area that meets no cell does not go on to the hot list.
    if (isTouchOnNodeContent(childOf(mainFrame_, kTagGridArea), touch)) {
        for (const Ref<ListItemBok<StoreItemNode>>& page : pages_) {
            if (StoreItemNode* cell = page->onTouch(touch))
                return cell;
        }
        return nullptr;
    }
    if (hotList_ && isTouchOnNodeContent(childOf(mainFrame_, kTagHotArea), touch))
        return hotList_->onTouch(touch);
    return nullptr;
}

void StoreUiLayer::ccTouchEnded(const Touch& touch) {
    // Told before the tap test, so that the end of a drag reaches the paged view too.
    if (pagedView_)
        pagedView_->onTouchEnded(touch);
    if (glm::distance(toNodeSpace(touch.location), touchStart_) > kTapDistance)
        return;
    StoreItemNode* cell = cellUnder(touch);
    if (!cell) {
        pending_.reset();
        return;
    }
    const Tag_MallItemInfo& goods = cell->get_data();
    if (cell->onTouchTip(touch)) {
        const Vec2 point = cell->iconPoint();
        // Types below kFirstEquipType are shown by the item tip, those from it upwards by the
        // equipment tip.
        if (goods.itemTypeId < kFirstEquipType) {
            ItemTip::getInstace()->open();
            ItemTip::getInstace()->setBtnShowState(false, false, false, true);
            ItemTip::getInstace()->showUi(point, goods.itemTypeId);
        } else {
            EquipTipUi::getInstance()->open();
            EquipTipUi::getInstance()->setBtnState(false, false, false, false);
            EquipTipUi::getInstance()->showUi(point, goods.itemTypeId);
        }
        return;
    }
    if (cell->onTouchBuy(touch))
        notifyUi(&StoreUi::BuyProduct, cell);
    else
        pending_.reset();
}

void StoreUiLayer::updateData() {
    updateMoney();
    updateRongyu();
    updatayiban();
    updataHot();
}

void StoreUiLayer::updateMoney() {
    setColoredLabel(crystalLabel_, fmt::format("{}", PackageManager::getInstance()->bagGold()), qianbaoColor);
}

void StoreUiLayer::updateRongyu() {
    setColoredLabel(diamondLabel_, fmt::format("{}", PackageManager::getInstance()->baibaoGold()), qianbaoColor);
}

void StoreUiLayer::setSelectTge(int tab) {
    // The old highlight goes out first, so that two tabs are not lit together. Refilling the grid
    // is left to the caller.
    if (selected_ >= 0 && selected_ < kTabCount)
        setNodeVisible(findChild(tabs_[static_cast<size_t>(selected_)], {kTagTabHighlight}), false);
    // As unsigned, -1 becomes 4294967295, so one comparison turns away negative numbers as well as
    // 5 and above.
    if (static_cast<unsigned>(tab) >= static_cast<unsigned>(kTabCount)) {
        selected_ = kNoTab;
        return;
    }
    if (Node* highlight = findChild(tabs_[static_cast<size_t>(tab)], {kTagTabHighlight})) {
        highlight->setVisible(true);
        selected_ = tab;
    }
}

bool StoreUiLayer::isShown(const Tag_MallItemInfo& goods, uint32_t now) const {
    if (!MallMgr::CanShowInShell(goods, now))
        return false;
    const LocalPlayer* player = localPlayer();
    // Before there is a local player no class is known, and only the sale window decides.
    return !player || !isFilterGoods(player->getAttribute(kAttrClass), goods.itemTypeId);
}

void StoreUiLayer::updatayiban() {
    if (!pagedView_ || !pagedView_->scrollView())
        return;
    Node* area = pagedView_->parent();
    const Size page = area ? area->contentSize() : Size();
    const bool underBanner = selected_ == kBannerTab;
    // An area 300 high leaves a view about 200 high under the banner. Size and banners are set
    // even when no tab is chosen; the cells then stay as they were.
    const Size view{page.width, underBanner ? page.height * kBannerTabHeight : page.height};
    pagedView_->setContentSize(view);
    pagedView_->scrollView()->setViewSize(view);
    for (int banner = 0; banner < kBannerCount; ++banner)
        setNodeVisible(findChild(mainFrame_, {kTagFirstBanner + banner}), underBanner);
    if (selected_ < 0 || selected_ >= kTabCount)
        return;

    // The list and the container are emptied together, since cellUnder looks for cells through
    // pages_ and would otherwise find those of the former sheet.
    pages_.clear();
    Node* container = pagedView_->container();
    container->removeAllChildren();
    const size_t perPage = underBanner ? kCellsPerBannerPage : kCellsPerPage;
    const uint32_t now = ServerTime::getInstance()->cal_current_server_dword_time();
    // The pointer is not tested, because the check above leaves only 0 to 4, which are all sheets.
    // This overload also gives tab 4 its crystal goods, where the one that fills a vector would
    // give the promotions.
    for (const auto& [id, goods] : *MallMgr::getInstance()->GetSheetItemsByIndex(selected_)) {
        if (!isShown(goods, now))
            continue;
        // A page is begun only when goods that are shown need it, so hidden goods take up no
        // place. Twenty shown goods make pages of 9, 9 and 2, or of 6, 6, 6 and 2 under the
        // banner.
        if (pages_.empty() || pages_.back()->size() >= perPage) {
            Ref<ListItemBok<StoreItemNode>> fresh = ListItemBok<StoreItemNode>::create();
            fresh->initWith(pagedView_);
            pages_.push_back(fresh);
            const auto count = static_cast<float>(pages_.size());
            // With a width of 400 the third page stands at 800, and the container grows to 1200.
            fresh->setPosition({view.width * (count - 1), 0});
            container->addChild(fresh);
            container->setContentSize({page.width * count, page.height});
        }
        if (const Ref<StoreItemNode> cell = StoreItemNode::getItem(goods)) {
            pages_.back()->addItme(cell);
            pages_.back()->updateDisplayWN(kGridColumns, kGridGapX, kGridGapY);
        }
    }
    // An empty sheet still counts as one page.
    pagedView_->setYeMian(1, std::max<int>(1, static_cast<int>(pages_.size())));
    // The former sheet may have been left on a later page.
    container->setPositionX(0);
}

void StoreUiLayer::updataHot() {
    if (!hotList_)
        return;
    hotList_->clear();
    const uint32_t now = ServerTime::getInstance()->cal_current_server_dword_time();
    for (const auto& [id, goods] : *MallMgr::getInstance()->GetSheetItemsByIndex(MallMgr::kHotSheet)) {
        if (!isShown(goods, now))
            continue;
        if (const Ref<StoreItemHotNode> cell = StoreItemHotNode::getItem(goods))
            hotList_->addItme(cell);
    }
    if (hotList_->size() > 0)
        hotList_->updateDisplayWN(1, kHotGapX, kHotGapY);
    // The offset is set anew after each refill, as the limit depends on the height of the new
    // content.
    if (hotScroll_)
        hotScroll_->setContentOffset({0, hotScroll_->minContainerOffset().y});
}

void StoreUiLayer::BuyProduct(StoreItemNode* cell) {
    if (!cell)
        return;
    // The copy is taken before the dialog opens, and the cell's pointer is not kept, as a refill
    // may drop the cell.
    pending_ = cell->get_data();
    BuySetUi* dialog = BuySetUi::getInstance();
    dialog->open();
    dialog->setDataId(pending_->itemTypeId);
    // The promotion price while a promotion runs, so it can differ from the price on the cell.
    dialog->setPrice(static_cast<int>(pending_->currentPrice()));
    dialog->setNum(1);
    dialog->setChangeIcon(currencyFrameOf(*pending_));
    if (BuySetUi::AnswerSignal* answered = dialog->btnSignal())
        answered->connect(this, &StoreUiLayer::onOkBtnPressed);
}

void StoreUiLayer::onOkBtnPressed(bool confirmed, int count) {
    // There is one dialog instance, so its item type is compared with the pending goods; an answer
    // about another type is ignored.
    if (!confirmed || count <= 0 || !pending_ || pending_->itemTypeId != BuySetUi::getInstance()->getDataId())
        return;
    // The home sheet is passed for a hot copy too, where the same id is filed. MallMgr looks the
    // goods up again, so nothing is sent if they have left the list in the meantime.
    MallMgr::getInstance()->BuyProduct(pending_->homeSheet, pending_->goodsId, static_cast<short>(count));
}

void StoreUiLayer::showSevenDays(bool shown) {
    auto* button = child<engine::Button>(kTagSevenDays);
    if (!button)
        return;
    button->setVisible(shown);
    button->setEnabled(shown);
}

// The controller.

Ref<Node> StoreUi::openUi() {
    playSound(kSoundWindowOpen);
    Ref<StoreUiLayer> layer = loadLayout<StoreUiLayer>("storeui");
    // The second sound is kept for a layout that loaded; the opening sound has played either way.
    if (layer)
        playSound(mall_texts::kSoundWindowShown);
    return layer;
}

void StoreUi::updateData() {
    tellLayer(&StoreUiLayer::updateData);
}

void StoreUi::updateMoney() {
    tellLayer(&StoreUiLayer::updateMoney);
    tellLayer(&StoreUiLayer::updateRongyu);
}

void StoreUi::updateRongyu() {
    tellLayer(&StoreUiLayer::updateRongyu);
}

void StoreUi::showui(int tab) {
    if (StoreUiLayer* shown = layer()) {
        // The choice comes first, because updateData fills the grid from it. A number outside 0 to
        // 4 clears the choice and leaves the old cells in the grid, while the balances and the hot
        // list are still renewed.
        shown->setSelectTge(tab);
        shown->updateData();
    }
}

void StoreUi::BuyProduct(StoreItemNode* cell) {
    tellLayer(&StoreUiLayer::BuyProduct, cell);
}
