/*
 * Shows the cloak's level one grade at a time and sends the requests that raise it, ride the mount
 * or take it off. updateData() reads the level from the local player, unlocks the grades reached
 * and hands the highest to selectRideData(), which picks one of three displays: locked, in
 * progress or finished. The raise buttons test the bag or the ingots and then ask RoleManager;
 * they leave the panels alone until updateData() runs again. Levels count from 1, while grades and
 * table rows count from 0, so level 6 is row 5 in grade 1.
 */
#include "quests/mounts/MountUi.h"

#include "combat/autoplay/HookSetUi.h"
#include "foundation/config/ClientCfg.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/PackageManager.h"
#include "items/model/Item.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/mounts/MountTexts.h"
#include "quests/mounts/MountUiFrame.h"
#include "render/SpriteFrameCache.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "ui/text/CommonTexts.h"
#include "ui/widgets/CheckButton.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using namespace mount_texts;

namespace {

enum RootTag : int { kTagGroup = 0, kTagAuraCheck = 1, kTagIngots = 2, kTagSilkCount = 3 };
constexpr int kTagMainPanel = 0;
constexpr int kTagGradeIcon = 1;
enum MainPanelTag : int {
    kTagCurrentPanel = 1,
    kTagNextPanel = 2,
    kTagRaiseGroup = 3,
    kTagHelpArea = 4,
    kTagBarSprite = 5,
    kTagBarCompanion = 20,
    // The stars take consecutive tags from here: 101, 102 and 103.
    kTagFirstStar = 101,
};
constexpr int kTagLevelUpButton = 2;
enum LevelPanelTag : int { kTagIcon = 0, kTagName = 1, kTagFirstProperty = 2, kTagIconFrame = 10 };
constexpr int kTagPropertyValue = 0;
// One fewer than the levels in a grade, because the first level of a grade lights no star.
constexpr int kStarCount = 3;

constexpr ItemTypeId kRaiseItem = 1400004;
constexpr int kFewRaiseItems = 1;
constexpr int kManyRaiseItems = 10;
constexpr int64_t kFewIngots = 10;
constexpr int64_t kManyIngots = 100;

/// The arguments of RoleManager::togRide.
enum RaiseMode : int { kRaiseByItem = 0, kRaiseByTenItems = 1, kRaiseByTenIngots = 2, kRaiseByHundredIngots = 3 };

// These two keys are stored in the role's own section, so each character keeps its own answers.
constexpr auto kSkipIngotQuestion = "yjjcTip";
constexpr auto kSkipItemQuestion = "lqpyTip";
constexpr auto kIconPrefix = "mountui_";

constexpr float kHelpWidth = 400;
constexpr float kHelpIndent = 10;

LocalPlayer* player() {
    return localPlayer();
}

/// The ride level, taken as 1 to 20.
int rideLevel() {
    // Without a player the level is 1. The clamp keeps level - 1 within rows 0 to 19, which the
    // callers rely on when they index the table.
    const LocalPlayer* local = player();
    return std::clamp(local ? local->getRideLv() : 1, 1, RoleManager::kMaxRideLevel);
}

const RoleTables::RideData& rideRow(int64_t row) {
    return RoleManager::getInstance()->getRideData(row);
}

int64_t ingots() {
    return PackageManager::getInstance()->baibaoGold();
}

int raiseItems() {
    return PackageManager::getInstance()->getItemNumber(EICT_Bag, kRaiseItem);
}

std::string section() {
    const LocalPlayer* local = player();
    return ClientCfg::roleSection(local ? local->getId() : kNoId);
}

void offerRecharge() {
    showConfirmBox(uiText(kAskRecharge), kCaptionNotice, kRecharge, kCaptionCancel).closeWithWindows().onOk([] {
        UiMgr::getInstance()->openUi(kUiStoreRecharge);
    });
}

void raise(RaiseMode mode) {
    RoleManager::getInstance()->togRide(mode);
}

} // namespace

Ref<Node> MountUi::openUi() {
    const Ref<MountUiFrame> frame = loadLayout<MountUiFrame>("mountui");
    if (frame)
        frame->setContentSize(engine::screenSize());
    // The request goes out even when the layout failed to load.
    RoleManager::getInstance()->syncRideData();
    return frame;
}

void MountUi::updateData() {
    tellLayer(&MountUiFrame::updateData);
}

// The guide moves on only if the window is open when the raise is reported.
void MountUi::onTog(int, int) {
    if (isOpen())
        NewPlayerGuider::getInstance()->onCloakLevelUp();
}

void MountUi::onRideLVUp() {}

Rect MountUi::getLevelUpBtn() const {
    const MountUiFrame* frame = layer();
    return frame ? frame->levelUpButtonRect() : Rect();
}

// The layout's names do not match the handlers' names: onQmjbBtnPressed leads to togLqpy(), which
// spends ten items, while togQmjb(), which spends ten ingots, sits behind onUpgradeBtnPressed.
// Only the two large raises go through raiseAsking().
Selectors MountUiFrame::selectors() {
    return {
        {"onCloseBtnPressed", [] { MountUi::close(); }},
        {"onRideBtnPressed", &MountUiFrame::onRideBtnPressed},
        {"onUnloadBtnPressed", &MountUiFrame::onUnloadBtnPressed},
        {"onHuoQuTuJing", [] {}},
        {"onGoldRaiseBtnPressed", &MountUiFrame::togGold},
        {"onQmjbBtnPressed", [this] { raiseAsking(kSkipItemQuestion, kAskTenItems, &MountUiFrame::togLqpy); }},
        {"onUpgradeBtnPressed", &MountUiFrame::togQmjb},
        {"onYjjcBtnPressed", [this] { raiseAsking(kSkipIngotQuestion, kAskHundredIngots, &MountUiFrame::togYjjc); }}};
}

void MountUiFrame::onNodeLoaded() {
    main_ = child(kTagGroup, kTagMainPanel);
    centerInTabFrame();
    current_ = childOf(main_, kTagCurrentPanel);
    next_ = childOf(main_, kTagNextPanel);
    // The layout's position must be saved before updateData() below, which may centre the panel
    // and so lose it.
    if (current_)
        currentPlace_ = current_->position();
    if (auto* barSprite = childOf<Sprite>(main_, kTagBarSprite))
        bar_.replaceSprite(barSprite, /*withLabel=*/true);

    if (auto* check = child<CheckButton>(kTagAuraCheck)) {
        check->stateSignal.connect(this, [this](CheckButton*, bool state) { onAuraChecked(state); });
        const HookSetUi* settings = findUi<HookSetUi>();
        // With no settings window to ask, the aura counts as shown.
        check->setCheck(!settings || settings->isAuraShow, false);
    }
    // Tag 0 in the group is the main panel, so the grade sprites have tags 1 to 5 and stand for
    // grades 0 to 4.
    for (int grade = 1; grade <= kGradeCount; ++grade) {
        if (auto* sprite = child<TouchSprite>(kTagGroup, grade))
            sprite->touchSignal.connect(this, [this, grade](TouchSprite*, bool) {
                selectRideData(grade - 1);
                playSound("UISound/dianjijineng");
            });
    }
    if (Node* area = childOf(main_, kTagHelpArea)) {
        const Size size = area->contentSize();
        const Ref<engine::RichLabel> help = engine::RichLabel::create(uiText(kHelp), {kHelpWidth, size.height});
        // Anchored by its top left corner at the area's full height, the text hangs down from the
        // top edge however long it is.
        help->setAnchor({0, 1});
        help->setPosition({kHelpIndent, size.height});
        area->addChild(help);
    }
    // Comes last because it needs the panels, the saved position and the bar set up above.
    updateData();
}

void MountUiFrame::onExit() {
    // Writes out the answers that raiseAsking() has only set in the configuration.
    ClientCfg::getInstance()->flush();
    UiLayer::onExit();
}

Rect MountUiFrame::levelUpButtonRect() const {
    return getNodeRect(findChild(main_, {kTagRaiseGroup, kTagLevelUpButton}));
}

void MountUiFrame::updateData() {
    const int level = rideLevel();
    setLabelString(child(kTagIngots), static_cast<int32_t>(ingots()));
    setLabelString(child(kTagSilkCount), raiseItems());
    if (level == RoleManager::kMaxRideLevel)
        setNodeVisible(childOf(main_, kTagHelpArea), false);

    // Integer division gives the grade: level 4 is 3 / 4 = 0, level 5 is 4 / 4 = 1, and level 20
    // is 19 / 4 = 4.
    const int reached = (level - 1) / kLevelsPerGrade;
    for (int grade = 0; grade < kGradeCount; ++grade) {
        unlocked_[static_cast<size_t>(grade)] = grade <= reached;
        Node* sprite = child(kTagGroup, grade + 1);
        setSpritEnable(sprite, grade <= reached);
        setSpritEnable(childOf(sprite, kTagGradeIcon), grade <= reached);
    }
    // A refresh returns to the highest grade reached, even if the player was looking at a lower
    // one. It must follow the loop, since selectRideData() reads unlocked_.
    selectRideData(reached);
}

void MountUiFrame::selectRideData(int grade) {
    if (grade < 0 || grade >= kGradeCount)
        return;
    const int level = rideLevel();
    const int first = grade * kLevelsPerGrade;
    // At level 20 the top grade would still pass the range test below, 19 < 16 + 4, though no next
    // level exists. This flag sends it to the finished display instead.
    const bool last = grade == kGradeCount - 1 && level == RoleManager::kMaxRideLevel;
    if (!unlocked_[static_cast<size_t>(grade)]) {
        // A locked grade previews its first level in grey, with no next panel, stars or bar.
        placeCurrentPanel(true);
        setRideData(current_, first, false);
        showRaising(false);
        showStars(0);
        bar_.setProgress(0, rideRow(first).exp);
    } else if (level - 1 < first + kLevelsPerGrade && !last) {
        // The grade in progress. At level 6, grade 1 shows row 5 as current and row 6 as next,
        // lights 5 % 4 = 1 star, and measures the experience against row 5. At level 8 the next
        // panel shows row 8, which already belongs to grade 2.
        placeCurrentPanel(false);
        setRideData(current_, level - 1, true);
        setRideData(next_, level, true);
        showRaising(true);
        showStars((level - 1) % kLevelsPerGrade);
        const LocalPlayer* local = player();
        bar_.setProgress(local ? local->rideExp : 0, rideRow(level - 1).exp);
    } else {
        // A finished grade shows its last level alone: at level 6, grade 0 shows row 3 with all
        // three stars.
        placeCurrentPanel(true);
        setRideData(current_, first + kLevelsPerGrade - 1, true);
        showRaising(false);
        showStars(kStarCount);
        // The top grade has no row beyond it, and an empty bar is what a missing row shows.
        const int top = rideRow(first + kLevelsPerGrade).exp;
        bar_.setProgress(top, top);
    }
}

void MountUiFrame::placeCurrentPanel(bool centred) {
    if (!current_ || !main_)
        return;
    // Only the horizontal place changes; the height stays as the layout set it.
    current_->setPosition(centred ? Vec2(main_->contentSize().width / 2, currentPlace_.y) : currentPlace_);
}

// Goes with placeCurrentPanel(): the current panel is centred exactly when the next one is hidden.
void MountUiFrame::showRaising(bool shown) {
    for (Node* node : {next_, childOf(main_, kTagRaiseGroup), childOf(main_, kTagBarCompanion)})
        setNodeVisible(node, shown);
    bar_.setVisible(shown);
}

void MountUiFrame::showStars(int lit) {
    for (int star = 0; star < kStarCount; ++star)
        setSpritEnable(childOf(main_, kTagFirstStar + star), star < lit);
}

void MountUiFrame::setRideData(Node* panel, int64_t row, bool coloured) {
    if (!panel)
        return;
    const RoleTables::RideData& ride = rideRow(row);
    if (auto* icon = childOf<Sprite>(panel, kTagIcon)) {
        icon->setFrame(engine::SpriteFrameCache::instance().require(kIconPrefix + ride.icon));
        setSpritEnable(icon, coloured);
    }
    setSpritEnable(childOf(panel, kTagIconFrame), coloured);
    setLabelString(childOf(panel, kTagName), ride.name);
    // The order must match the layout's tags, from maxHp at 2 to tough at 6. The array's type is
    // deduced, so the five fields must share one type.
    const std::array values{ride.maxHp, ride.exDefense, ride.inDefense, ride.dodge, ride.tough};
    for (size_t property = 0; property < values.size(); ++property) {
        Node* shown = childOf(panel, kTagFirstProperty + static_cast<int>(property));
        // A property of zero hides its whole line; the others keep their places, so a gap may
        // remain.
        setNodeVisible(shown, values[property] != 0);
        if (values[property] != 0)
            setLabelString(childOf(shown, kTagPropertyValue), fmt::format("+{}", values[property]));
    }
}

// Runs the raise at once if the player has ticked the box before, and otherwise after a
// confirmation. The cost is tested inside the raise, after the answer, so it counts what the
// player holds at that moment.
void MountUiFrame::raiseAsking(const char* skipKey, int questionText, void (MountUiFrame::*raise)()) {
    if (ClientCfg::getInstance()->getInt(section(), skipKey) != 0)
        return (this->*raise)();
    // The check handler runs after this call has returned, so it takes its own copy of the key.
    const std::string key = skipKey;
    showConfirmBoxWithCheck(uiText(questionText), uiText(kTextDoNotAskAgain))
        .closeWithWindows()
        .onOk(this, raise)
        .onCheck(this, [key](bool skip) { ClientCfg::getInstance()->setInt(section(), key, skip); });
}

// Spends one raise item, not ingots.
void MountUiFrame::togGold() {
    if (raiseItems() < kFewRaiseItems)
        return showTipText(kTooFewItems);
    raise(kRaiseByItem);
}

void MountUiFrame::togLqpy() {
    if (raiseItems() < kManyRaiseItems)
        return showTipText(kTooFewForTen);
    raise(kRaiseByTenItems);
}

void MountUiFrame::togQmjb() {
    // When ingots run short, both the recharge offer and the tip appear, and no request is sent.
    if (ingots() < kFewIngots) {
        offerRecharge();
        return showTipText(kTooFewIngots);
    }
    raise(kRaiseByTenIngots);
}

void MountUiFrame::togYjjc() {
    if (ingots() < kManyIngots) {
        offerRecharge();
        return showTipText(kTooFewForHundred);
    }
    raise(kRaiseByHundredIngots);
}

void MountUiFrame::onRideBtnPressed() {
    LocalPlayer* local = player();
    if (!local)
        return;
    // One button serves both ways: a rider dismounts, and anyone else asks to ride.
    if (local->getAttribute(kAttrRiding) != 0) {
        RoleManager::getInstance()->sendUnRideMsg();
        return;
    }
    // Set before the message goes out, and only for mounting.
    local->rideRequested = true;
    RoleManager::getInstance()->sendRideMsg();
}

void MountUiFrame::onUnloadBtnPressed() {
    PackageManager* inventory = PackageManager::getInstance();
    const f_item* mount = inventory->getItemAt(EICT_Equipment, ItemCell{kEquipMount});
    if (!mount)
        return;
    // The mount goes back to the bag, so it needs a free cell there.
    if (inventory->getBlankCount(EICT_Bag) > 0)
        inventory->unEquipRide(mount->serial());
    else
        showTipText(kBagFullForMount);
}

void MountUiFrame::onAuraChecked(bool shown) {
    // The choice is saved only if the settings window is found, but the effect on the player
    // follows the box either way.
    if (auto* settings = findUi<HookSetUi>()) {
        settings->isAuraShow = shown;
        settings->saveData();
    }
    if (LocalPlayer* local = player()) {
        if (shown)
            local->startCloakEffect();
        else
            local->stopCloakEffect();
    }
}
