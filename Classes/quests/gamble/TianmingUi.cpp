/*
 * Runs the lucky-draw window, from a button press through the server's answer and the pointer's
 * spin to the next draw of a batch. A paid press asks for confirmation, then startDraws() sets
 * pending_ and sends one request; the free button sends its own directly. A good answer starts
 * spin(), whose last action calls animCallback(), and that shows the prize, adds the log row and
 * sends the next request while pending_ is above 0. A bad answer clears pending_. Until it is 0
 * again, tabs and draw buttons do nothing, so every path that ends a draw must bring it down.
 */
#include "quests/gamble/TianmingUi.h"

#include "actions/Actions.h"
#include "controls/ScrollView.h"
#include "foundation/text/StringMgr.h"
#include "items/cells/ItemNode.h"
#include "items/inventory/PackageManager.h"
#include "quests/gamble/GambleMgr.h"
#include "quests/gamble/GambleTexts.h"
#include "quests/gamble/TianmingUiLayer.h"
#include "quests/guide/NewPlayerGuider.h"
#include "social/chat/ChatMgr.h"
#include "ui/WindowKit.h"
#include "ui/widgets/DrawNode.h"
#include "ui/windows/PopupFrame.h"

#include <fmt/format.h>
#include <fmt/printf.h>

using namespace gamble_texts;

namespace {

// The layout's children 0 to 11 mark the wheel's slots, so the named tags start at 12. The item
// cells made in onNodeLoaded() take 22 to 33, and a new tag must stay clear of both ranges.
enum Tag : int {
    kTagPointer = 12,
    kTagDailyCount = 13,
    kTagIngots = 14,
    kTagFreeGroup = 15,
    kTagPriceGroup = 16,
    kTagLogArea = 17,
    kTagBronzeTab = 18,
    kTagSilverTab = 19,
    kTagGoldTab = 20,
    kTagFrame = 21,
    kTagFirstCell = 22,
};
enum FreeGroupTag : int { kTagCountdown = 0, kTagFreeButton = 1 };
// The first four tags also index the values in showPrices(), so their order must match that array.
// Tags 2 to 5 are hidden together when there is no discount; the strike line at 6 lies outside
// that range.
enum PriceGroupTag : int { kTagPrice = 0, kTagTenPrice, kTagListPrice, kTagTenListPrice, kTagStrikeLine = 6 };
constexpr int kTagFirstListPriceLabel = 2;
constexpr int kTagLastPriceLabel = 5;
constexpr int kTagFramePanel = 2;

constexpr auto kEmptyCellFrame = "luopan_lock";
constexpr Color kTabColor{143, 145, 143};
constexpr Color kChosenTabColor{110, 214, 117};
constexpr Color kEarlierLogColor{63, 95, 106};
constexpr uint32_t kStrikeLineColor = 0xFF0000FF;
constexpr float kStrikeLineWidth = 0.5F;
/// The ingot's picture before a struck price, and the space around the number.
constexpr float kStrikeLead = 25;
constexpr float kStrikeMargin = 2;

constexpr int kTenDraws = 10;
constexpr float kCountdownInterval = 1.0F;
constexpr int kSecondsInAMinute = 60;

// The spin: several whole turns to the prize's slot, a little past or short of it, and then onto it.
constexpr float kDegreesPerSlot = 360.0F / GambleMgr::kWheelSlots;
constexpr float kSpinSeconds = 4.0F;
constexpr float kSpinEaseRate = 3.5F;
// Five or six whole turns. Only multiples of 360 leave the pointer's final direction unchanged.
constexpr std::array<float, 2> kSpinTurns{1800, 2160};
// A slot is 30 degrees wide and the pointer aims at its middle, 15 from either edge, so a miss of
// at most 10 degrees never points at a neighbour.
constexpr int kLeastJitter = -10;
constexpr int kMostJitter = 9;
constexpr float kJitterDegreesPerSecond = 20;

GambleMgr& gambles() {
    return *GambleMgr::getInstance();
}

// Separate from the manager's generator: GambleMgr::seed() fixes the wheel but not the turns or
// the jitter of the spin.
std::mt19937& spinRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

Button* tabButton(const Node& layer, int tab) {
    return childOf<Button>(&layer, tab);
}

std::string logText(const PrizeLogInfo& entry) {
    if (entry.prize.firstPrize)
        return fmt::format("{} {} {}", entry.time, uiText(kLogTopPrize), entry.prize.name);
    return fmt::format("{} {}{}", entry.time, uiText(kLogWon), entry.prize.name);
}

} // namespace

Ref<Node> TianmingUi::openUi() {
    const Ref<Node> layer = loadLayout<TianmingUiLayer>("tianmingui");
    playSound("UISound/uichuxian");
    return layer;
}

void TianmingUi::onServerResult(bool success) {
    tellLayer(&TianmingUiLayer::onServerResult, success);
}

void TianmingUi::onYuanbaoChanged() {
    tellLayer(&TianmingUiLayer::showIngots);
}

void TianmingUi::onGambleTimesChanged() {
    tellLayer(&TianmingUiLayer::showDailyCount);
}

Rect TianmingUi::getFreeBtnPos() const {
    const TianmingUiLayer* shown = layer();
    return shown ? shown->freeButtonRect() : Rect();
}

Selectors TianmingUiLayer::selectors() {
    const auto tab = [this](int tag) { return [this, tag] { selectTab(tag); }; };
    // The inner lambda captures the window's tag and not this, because it goes on working after
    // close().
    const auto leaveFor = [](eWroldChildTag window) {
        return [window] {
            TianmingUi::close();
            UiMgr::getInstance()->openUi(window);
            playSound("UISound/UITAB");
        };
    };
    return {{"onCloseBtnPressed", [] { TianmingUi::close(); }},
            {"onQingtongBtn", tab(kTagBronzeTab)},
            {"onBaiyinBtn", tab(kTagSilverTab)},
            {"onHuangjinBtn", tab(kTagGoldTab)},
            {"onChongzhiBtn", leaveFor(kUiStoreRecharge)},
            {"onYouhuiBtn", leaveFor(kUiVip)},
            {"onCount1Btn", &TianmingUiLayer::onCount1Btn},
            {"onCount10Btn", &TianmingUiLayer::onCount10Btn},
            {"onFreeGambleBtn", &TianmingUiLayer::onFreeGambleBtn}};
}

// The order counts: the cells must exist before setSelectTab() blanks them through clearWheel(),
// the strike line before showPrices() draws on it, and logView_ before fillLog() scrolls it.
void TianmingUiLayer::onNodeLoaded() {
    centerOnScreen();
    auto* frame = child<util2ui>(kTagFrame);
    if (frame)
        frame->set_uiTage(kUiTianming);
    for (int slot = 0; slot < GambleMgr::kWheelSlots; ++slot) {
        const Node* placeholder = child(slot);
        // A slot without a placeholder gets no cell; clearWheel() and spin() look each cell up
        // again and pass over the gap.
        if (!placeholder)
            continue;
        const Ref<ItemNode> cell = ItemNode::create();
        cell->setBlankSpriteFrame(kEmptyCellFrame);
        cell->setBlank();
        cell->setPosition(placeholder->position());
        addChild(cell, placeholder->zOrder(), kTagFirstCell + slot);
    }
    logView_ = log_.showIn(child(kTagLogArea));
    if (Node* prices = child(kTagPriceGroup))
        prices->addChild(DrawNode::create(kStrikeLineColor), 0, kTagStrikeLine);
    swallowTouches(kTouchWindow, frame ? frame->childByTag(kTagFramePanel) : nullptr);

    setSelectTab(kTagBronzeTab);
    fillLog();
    showIngots();
    showDailyCount();
    showCountdown();
    // This only redraws the label. The time itself is counted down in GambleMgr::update(), so it
    // runs on while the window is closed.
    schedule("countdown", kCountdownInterval, [this](float) { showCountdown(); });
    coverResidentUi();
}

void TianmingUiLayer::onExit() {
    playSound("UISound/fanhui");
    unschedule("countdown");
    log_.clear();
    UiLayer::onExit();
}

EGambleType TianmingUiLayer::getCurrentGambleType() const {
    switch (tab_) {
    case kTagBronzeTab:
        return kGambleBronze;
    case kTagSilverTab:
        return kGambleSilver;
    case kTagGoldTab:
        return kGambleGold;
    default:
        // Reached while tab_ is still -1, before the first setSelectTab(), or with a tag that is
        // no tab.
        logError("the lucky draw has no tab {}", tab_);
        return kGambleBronze;
    }
}

Rect TianmingUiLayer::freeButtonRect() const {
    return getNodeRect(findChild(this, {kTagFreeGroup, kTagFreeButton}));
}

void TianmingUiLayer::selectTab(int tab) {
    // Each further draw of a batch asks getCurrentGambleType() anew, so a change of tab midway
    // would spend the remaining draws on another wheel.
    if (pending_ > 0)
        return;
    setSelectTab(tab);
    playSound("UISound/haoyoupindao");
}

void TianmingUiLayer::setSelectTab(int tab) {
    // Choosing the open tab again keeps the last wheel on show. The first call always gets past
    // this, as tab_ starts at -1.
    if (tab == tab_)
        return;
    setBtnTitleColor(tab_ < 0 ? nullptr : tabButton(*this, tab_), kTabColor);
    setBtnTitleColor(tabButton(*this, tab), kChosenTabColor);
    // Must be set before getCurrentGambleType() is called below, which reads it.
    tab_ = tab;

    Node* free = child(kTagFreeGroup);
    Node* prices = child(kTagPriceGroup);
    const bool bronze = getCurrentGambleType() == kGambleBronze;
    if (free && prices) {
        const float away = contentSize().width;
        free->setPositionX(bronze ? 0 : away);
        prices->setPositionX(bronze ? away : 0);
        free->setVisible(bronze);
        prices->setVisible(!bronze);
    }
    if (!bronze)
        showPrices(getCurrentGambleType());
    clearWheel();
}

// With a list price of 100 and a discount price of 80, the four labels read 80, 800, 100 and 1000,
// and the last two are struck through. When both prices are equal, the list prices and the line
// disappear.
void TianmingUiLayer::showPrices(EGambleType type) {
    Node* prices = child(kTagPriceGroup);
    if (!prices)
        return;
    const int price = gambles().getDiscountPrice(type);
    const int listPrice = GambleMgr::getOriginalPrice(type);
    const std::array<int, 4> values{price, price * kTenDraws, listPrice, listPrice * kTenDraws};
    for (int tag = kTagPrice; tag <= kTagTenListPrice; ++tag)
        setLabelString(childOf(prices, tag), values[static_cast<size_t>(tag)]);

    const bool discounted = price != listPrice;
    for (int tag = kTagFirstListPriceLabel; tag <= kTagLastPriceLabel; ++tag)
        setNodeVisible(childOf(prices, tag), discounted);
    auto* line = childOf<DrawNode>(prices, kTagStrikeLine);
    if (!line)
        return;
    // Cleared before the test for a discount, or the strokes of the tab shown before would remain.
    line->clear();
    if (!discounted)
        return;
    for (const int tag : {kTagListPrice, kTagTenListPrice}) {
        const Node* label = childOf(prices, tag);
        if (!label)
            continue;
        const Vec2 at = label->position();
        // The width is read after the new numbers are set, so the stroke fits them. For a label 40
        // wide at x = 100, half is 22 and the line runs from 53 to 122, the left part crossing the
        // picture.
        const float half = label->contentSize().width / 2 + kStrikeMargin;
        line->drawLine({at.x - kStrikeLead - half, at.y}, {at.x + half, at.y}, kStrikeLineWidth);
    }
}

void TianmingUiLayer::clearWheel() {
    for (int slot = 0; slot < GambleMgr::kWheelSlots; ++slot) {
        if (auto* cell = child<ItemNode>(kTagFirstCell + slot))
            cell->setBlank();
    }
}

void TianmingUiLayer::showIngots() {
    setLabelString(child(kTagIngots), PackageManager::getInstance()->baibaoGold());
}

void TianmingUiLayer::showDailyCount() {
    setLabelString(child(kTagDailyCount),
                   fmt::format("{}{}/{}", kDailyCount, gambles().getGambleTimes(), GambleMgr::kDailyDraws));
}

void TianmingUiLayer::showCountdown() {
    Node* label = findChild(this, {kTagFreeGroup, kTagCountdown});
    // The fraction is cut off, so the label goes once less than a whole second is left. Minutes
    // are not carried into hours: 3700 seconds show as 61:40.
    const auto seconds = static_cast<int>(gambles().freeSeconds());
    setNodeVisible(label, seconds >= 1);
    if (seconds >= 1)
        setLabelString(label, uiText(kNextFreeDraw) +
                                  fmt::sprintf("%02d:%02d", seconds / kSecondsInAMinute, seconds % kSecondsInAMinute));
}

void TianmingUiLayer::onCount1Btn() {
    playSound("UISound/ibtn");
    if (pending_ > 0)
        return;
    // getCanGambleTimes() has already told the player the reason, so nothing more is shown here.
    if (gambles().getCanGambleTimes(getCurrentGambleType()) < 1) {
        pending_ = 0;
        return;
    }
    // The box goes with the windows, and answers nothing once this layer has gone.
    showConfirmBox(uiText(kAskOneDraw)).closeWithWindows().onOk(this, [this] { startDraws(1); });
}

void TianmingUiLayer::onCount10Btn() {
    playSound("UISound/ibtn");
    if (pending_ > 0)
        return;
    const int possible = gambles().getCanGambleTimes(getCurrentGambleType());
    if (possible < 1) {
        pending_ = 0;
        return;
    }
    // The batch shrinks to what is possible: with 4 draws possible, 4 are made. pending_ stays 0
    // until the box is confirmed, so cancelling leaves nothing to undo.
    requested_ = std::min(possible, kTenDraws);
    showConfirmBox(uiText(kAskTenDraws)).closeWithWindows().onOk(this, [this] {
        // The box is answered later, so the state is tested again. The exchange below empties
        // requested_, and a second answer would fail here.
        if (!ensure(requested_ >= 1 && pending_ == 0))
            return;
        startDraws(std::exchange(requested_, 0));
    });
}

// Sends only the first request of the batch; animCallback() sends each of the others after a spin.
// For a count of 3, pending_ goes 3, 2, 1, 0.
void TianmingUiLayer::startDraws(int count) {
    pending_ = count;
    // A draw refused before it is sent must not leave the buttons dead.
    if (!gambles().gambleOnce(getCurrentGambleType()))
        pending_ = 0;
}

void TianmingUiLayer::onFreeGambleBtn() {
    ensure(getCurrentGambleType() == kGambleBronze);
    if (!gambles().canFreeGamble()) {
        showTipText(kFreeDrawNotYet);
    } else if (pending_ == 0) {
        pending_ = 1;
        // Bronze has a price of 0, so ingots can't hold this draw back, only the daily limit and
        // the bag. Both are tested here because gamble() itself tests nothing.
        if (gambles().getCanGambleTimes(kGambleBronze) < 1)
            pending_ = 0;
        else
            gambles().gamble(kGambleBronze);
    }
    playSound("UISound/ibtn");
    NewPlayerGuider::getInstance()->onTianmingSuccess();
}

// A failure drops the whole rest of the batch, not just the draw it answers.
void TianmingUiLayer::onServerResult(bool success) {
    if (success)
        spin();
    else
        pending_ = 0;
}

void TianmingUiLayer::spin() {
    const std::vector<PrizeInfo>& wheel = gambles().wheel();
    for (int slot = 0; slot < GambleMgr::kWheelSlots && slot < std::ssize(wheel); ++slot) {
        if (auto* cell = child<ItemNode>(kTagFirstCell + slot)) {
            const PrizeInfo& prize = wheel[static_cast<size_t>(slot)];
            cell->setDataId(prize.typeID);
            cell->setNum(prize.num, false);
        }
    }
    Node* pointer = child(kTagPointer);
    // Without a pointer the draw must still be finished, or pending_ would never come down.
    if (!pointer)
        return animCallback();

    std::mt19937& random = spinRandom();
    // The middle of the won slot: slot 3 gives 3 * 30 + 15 = 105 degrees.
    const float target = static_cast<float>(gambles().wonSlot()) * kDegreesPerSlot + kDegreesPerSlot / 2;
    const float turns = kSpinTurns[std::uniform_int_distribution<size_t>(0, kSpinTurns.size() - 1)(random)];
    const int jitter = std::uniform_int_distribution<int>(kLeastJitter, kMostJitter)(random);
    // The further the miss, the longer the way back: a jitter of -6 takes 0.3 seconds.
    const float settle = static_cast<float>(std::abs(jitter)) / kJitterDegreesPerSecond;

    pointer->stopAllActions();
    // The turn is relative, so the angle left by the last spin is subtracted. From 105 to slot 7
    // at 225, with 1800 and a jitter of 5, it is 1925: the pointer reaches 2030, which is five
    // turns and 230, 5 past the middle.
    const float turn = target + turns - pointer->rotation() + static_cast<float>(jitter);
    // Without jitter there is nothing to settle, and an ease of rate 0 would have nothing to run on.
    engine::ActionRef onto = jitter == 0 ? engine::call([pointer, target] { pointer->setRotation(target); })
                                         : engine::easeOut(engine::rotateTo(settle, target), settle);
    pointer->runAction(engine::sequence({engine::easeInOut(engine::rotateBy(kSpinSeconds, turn), kSpinEaseRate),
                                         std::move(onto), engine::call([this] { animCallback(); })}));
}

// Runs once per successful draw, after the pointer has come to rest, so prize and log row don't
// give the result away during the spin.
void TianmingUiLayer::animCallback() {
    ensure(pending_ >= 1);
    --pending_;
    const std::vector<PrizeInfo>& wheel = gambles().wheel();
    const int slot = gambles().wonSlot();
    if (slot >= 0 && slot < std::ssize(wheel)) {
        const PrizeInfo& prize = wheel[static_cast<size_t>(slot)];
        const std::string text = fmt::format("{}{}*{}", kYouWon, prize.name, prize.num);
        showTip(text);
        ChatMgr::getInstance()->showSystemLine(text);
    }
    appendLog();
    // Tested even after the last draw, so a single draw that fills the bag also brings the tip.
    // Draws still waiting are given up.
    if (PackageManager::getInstance()->getBlankCount(EICT_Bag) <= 0) {
        pending_ = 0;
        showTipText(kBagFull);
    } else if (pending_ > 0 && !gambles().gambleOnce(getCurrentGambleType())) {
        pending_ = 0;
    }
}

void TianmingUiLayer::fillLog() {
    log_.clear();
    // Rows for wins from before the window opened are coloured; those added by appendLog() keep
    // the default colour.
    for (size_t entry = 0; entry < gambles().log().size(); ++entry)
        addLogRow(entry, true);
    showLogEnd();
}

void TianmingUiLayer::appendLog() {
    // The number of rows already shown serves as the place to go on from: with 7 rows and 8 wins,
    // only entry 7 is added. This holds as long as each win has exactly one row and the manager's
    // log only grows.
    for (auto entry = static_cast<size_t>(log_.size()); entry < gambles().log().size(); ++entry)
        addLogRow(entry, false);
    showLogEnd();
}

void TianmingUiLayer::addLogRow(size_t entry, bool coloured) {
    SimpleTextListItem* row = log_.emplaceItem(log_.viewSize.width);
    row->setData(logText(gambles().log()[entry]));
    if (coloured)
        row->setColor(kEarlierLogColor);
}

void TianmingUiLayer::showLogEnd() {
    // The new rows are laid out first, so that the scroll goes to the bottom of the longer list.
    log_.updateDisplay();
    if (logView_)
        logView_->scrollToBottom();
}
