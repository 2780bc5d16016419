/*
 * Binds the controls of the settings window to the settings that HookSetUi holds. onNodeLoaded
 * fills the sliders and check boxes from the stored values before connecting them; after that a
 * change is written straight into the settings, and onExit has them saved. The three potion
 * thresholds share one set of functions, which a PotionRule steers through pointers to members.
 * The picker is a single list, refilled for the rule it is opened for, and pickerRule_ carries
 * that rule from openPicker to choosePotion. Touches arrive at the layer itself, which decides
 * whether they close a panel or choose a row.
 */
#include "combat/autoplay/HookSetUiLayer.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "combat/autoplay/AutoPlayHooks.h"
#include "combat/autoplay/AutoplayTexts.h"
#include "combat/autoplay/HookSetUi.h"
#include "controls/ScrollView.h"
#include "items/inventory/PackageManager.h"
#include "platform/FileUtils.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "ui/widgets/CheckButton.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/World.h"
#include "world/display/HudHooks.h"

#include <span>

using namespace autoplay_texts;

/// A threshold with its slider, and the potions that can be chosen for it.
struct PotionRule {
    int sliderTag;
    // The button hangs below the node that carries sliderTag, so both tags are needed to find it.
    int buttonTag;
    // On the slider's scale of 0 to 1, while percent counts from 0 to 100.
    float leastPosition;
    int HookSettings::*percent;
    ItemTypeId HookSettings::*potion;
    std::span<const ItemTypeId> choices;
};

namespace {

constexpr int kTagFrame = 0;

// In the frame.
constexpr int kTagMusic = 1;
constexpr int kTagSoundEffects = 2;
constexpr int kTagOtherPlayers = 3;
constexpr int kTagOtherEffects = 4;
constexpr int kTagRange = 5;
constexpr int kTagPicker = 12;
constexpr int kTagAbout = 13;
constexpr int kTagAssistant = 14;
constexpr int kTagPickKinds = 21;
constexpr int kTagSdkButton = 22;

constexpr int kTagSliderValue = 0;
constexpr int kTagPickerView = 0;

/// By ePickKind. Each box has a touch area whose tag is so much higher.
constexpr std::array<int, kPickKindCount> kPickKindTags{3, 1, 2, 0};
// The box with tag 3 has its area at 7 and the box with tag 0 at 4, so boxes and areas do not
// collide.
constexpr int kPickKindAreaTagOffset = 4;
constexpr Vec2 kPickKindsPlace{281, 229};

constexpr ItemTypeId kDangerPotions[] = {1100001, 1100002, 1100003, 1100004};
constexpr ItemTypeId kHpPotions[] = {1100013, 1100014, 1100015, 1100016, 1100005};
constexpr ItemTypeId kMpPotions[] = {1100007, 1100008, 1100009, 1100010};

// The rules have static lifetime. The slider connections and pickerRule_ rely on it, as they keep
// a reference or a pointer to a rule.
constexpr PotionRule kDangerRule{.sliderTag = 6,
                                 .buttonTag = 9,
                                 .leastPosition = 0.05F,
                                 .percent = &HookSettings::dangerValue,
                                 .potion = &HookSettings::dangerID,
                                 .choices = kDangerPotions};
constexpr PotionRule kHpRule{.sliderTag = 7,
                             .buttonTag = 10,
                             .leastPosition = 0.01F,
                             .percent = &HookSettings::hpValue,
                             .potion = &HookSettings::hpID,
                             .choices = kHpPotions};
constexpr PotionRule kMpRule{.sliderTag = 8,
                             .buttonTag = 11,
                             .leastPosition = 0.01F,
                             .percent = &HookSettings::mpValue,
                             .potion = &HookSettings::mpID,
                             .choices = kMpPotions};
// In the order of thresholdSliders_: onNodeLoaded pairs the two by index.
constexpr std::array kPotionRules{&kDangerRule, &kHpRule, &kMpRule};

constexpr float kFullRange = 200;
constexpr float kPercent = 100;
constexpr float kAboutMargin = 16;

HookSettings::eShow showIf(bool shown) {
    return shown ? HookSettings::kShow : HookSettings::kHide;
}

void showAssistantTimer(bool shown) {
    constexpr int kOff = HudHooks::MiniMap::kAssistantIdle;
    constexpr int kOn = HudHooks::MiniMap::kAssistantGreeting;
    HudHooks::MiniMap& miniMap = hudHooks().miniMap;
    // Switches only from the opposite state, so any third status of the assistant is left as it
    // is.
    if (miniMap.assistantStatus() == (shown ? kOff : kOn))
        miniMap.set_XiaoGuiStatus(shown ? kOn : kOff);
}

void returnToRoles() {
    autoPlayHooks().clearQueued();
    World::getInstance()->returnToSelectRole();
    playSound(kSoundBigButton);
}

void leaveGame() {
    playSound(kSoundBigButton);
    autoPlayHooks().backKeyPressed();
}

void changeAccount() {
    // The layer is among the windows closed here, so nothing after this line may use it. A free
    // function without a layer at hand keeps to that.
    UiMgr::getInstance()->closeAllOpendUi();
    autoPlayHooks().gotoSelectServer();
    autoPlayHooks().switchAccount();
}

} // namespace

Selectors HookSetUiLayer::selectors() {
    const auto chooseDangerPotion = [this] {
        openPicker(kDangerRule);
        autoPlayHooks().onHooksetUseBtn();
    };
    return {{"onCloseBtnPressed", [] { HookSetUi::close(); }},
            {"onBackSelectBtn", [] { returnToRoles(); }},
            {"onBackGameBtn", [] { leaveGame(); }},
            {"onSelectAccountBtn", [] { changeAccount(); }},
            {"onHookSetBtn1Pressed", chooseDangerPotion},
            {"onHookSetBtn2Pressed", [this] { openPicker(kHpRule); }},
            {"onHookSetBtn3Pressed", [this] { openPicker(kMpRule); }},
            {"onStuckBtn", [] { notifyUi(&HookSetUi::unstick); }},
            {"onAotoSetDataBtn", [this] { showPickKinds(true); }},
            {"onSDKZhongXingBtn", [] {}}};
}

void HookSetUiLayer::onNodeLoaded() {
    centerInTabFrame();
    settings_ = UiMgr::getInstance()->getUi<HookSetUi>();
    frame_ = child(kTagFrame);
    if (!settings_ || !frame_)
        return;
    setUpGameSettings();
    setUpRange();
    for (size_t i = 0; i < kPotionRuleCount; ++i)
        setUpThreshold(thresholdSliders_[i], *kPotionRules[i]);
    picker_ = childOf(frame_, kTagPicker);
    setNodeVisible(picker_, false);
    potions_.showIn(childOf(picker_, kTagPickerView));
    setUpPickKinds();
    setUpAbout();
    showPotionNames();

    Button* sdkButton = childOf<Button>(frame_, kTagSdkButton);
    setBtnEnabled(sdkButton, false);
    setNodeVisible(sdkButton, false);
    swallowTouches();
}

void HookSetUiLayer::onExit() {
    // Changes are saved once, when the window goes, and before the base class does its own part.
    notifyUi(&HookSetUi::saveData);
    UiLayer::onExit();
}

void HookSetUiLayer::connectCheck(Node* parent, int tag, bool checked, std::function<void(bool)> onChange) {
    if (auto* box = childOf<CheckButton>(parent, tag)) {
        // Set before the connection is made, so that showing the stored value cannot call
        // onChange.
        box->setCheck(checked, false);
        box->stateSignal.connect(this, [onChange = std::move(onChange)](CheckButton*, bool on) { onChange(on); });
    }
}

void HookSetUiLayer::setUpGameSettings() {
    // The box stands for sound on while the setting stores mute, hence the negation in both
    // directions.
    connectCheck(frame_, kTagMusic, !settings_->isMusicSelence, [this](bool on) {
        settings_->isMusicSelence = !on;
        settings_->applyVolumes();
    });
    connectCheck(frame_, kTagSoundEffects, !settings_->isEffectSelence, [this](bool on) {
        settings_->isEffectSelence = !on;
        settings_->applyVolumes();
    });
    connectCheck(frame_, kTagOtherPlayers, settings_->roleShow == HookSettings::kShow, [this](bool on) {
        settings_->roleShow = showIf(on);
        settings_->applyDisplay();
    });
    connectCheck(frame_, kTagOtherEffects, settings_->effectShow == HookSettings::kShow, [this](bool on) {
        settings_->effectShow = showIf(on);
        settings_->applyDisplay();
    });
    connectCheck(frame_, kTagAssistant, settings_->AssistantTime == 1, [this](bool on) {
        settings_->AssistantTime = on ? 1 : 0;
        showAssistantTimer(on);
    });
    settings_->applyVolumes();
}

/// The caller connects afterwards: a stored value would not always survive the way to the slider and back.
void HookSetUiLayer::setUpSlider(SliderControl& slider, int tag, float position) {
    slider.init(0, 1, "onhookui_scheduleframe", "onhookui_schedule", "onhookui_button", childOf(frame_, tag));
    slider.setShowPercent();
    slider.addToParent(frame_);
    slider.setValue(position);
}

void HookSetUiLayer::setUpRange() {
    setUpSlider(rangeSlider_, kTagRange, static_cast<float>(settings_->attackRange) / kFullRange);
    showRange();
    rangeSlider_.valueSignal.connect(this, [this](float position) {
        // The cast cuts off the fraction: position 0.333 gives 66.
        settings_->attackRange = static_cast<int>(position * kFullRange);
        showRange();
    });
}

void HookSetUiLayer::setUpThreshold(SliderControl& slider, const PotionRule& rule) {
    setUpSlider(slider, rule.sliderTag, static_cast<float>(settings_->*rule.percent) / kPercent);
    showThreshold(rule);
    slider.valueSignal.connect(this, [this, &slider, &rule](float position) {
        // A position below the least is moved up: for the danger rule 0.03 sends the slider to
        // 0.05. The return keeps the low value itself from being stored.
        if (position < rule.leastPosition)
            return slider.setValue(rule.leastPosition);
        settings_->*rule.percent = static_cast<int>(position * kPercent);
        showThreshold(rule);
    });
}

void HookSetUiLayer::showRange() {
    // Shows the distance that the monster search works with, which adds the same least range to
    // the setting. The sum is formed in 64 bits so that a large stored value cannot overflow.
    const int64_t range = int64_t{settings_->attackRange} + HookSettings::kLeastFightRange;
    setLabelString(childOf(frame_, kTagRange, kTagSliderValue), std::to_string(range) + kRangeUnit);
}

void HookSetUiLayer::showThreshold(const PotionRule& rule) {
    setLabelString(childOf(frame_, rule.sliderTag, kTagSliderValue), std::to_string(settings_->*rule.percent) + "%");
}

void HookSetUiLayer::setUpPickKinds() {
    pickKinds_ = childOf(frame_, kTagPickKinds);
    showPickKinds(false);
    for (const ePickKind kind : {kPickGold, kPickMedical, kPickNormalEquip, kPickEquip}) {
        const auto apply = [this, kind](bool on) {
            settings_->picks(kind) = on;
            // Both copies are written: the settings are what gets saved, the marks in
            // AutoActionMgr are what the pick-up test reads.
            AutoActionMgr::getInstance()->SetAutoPickMark(kind, on);
        };
        connectCheck(pickKinds_, kPickKindTags[kind], settings_->picks(kind), apply);
        if (auto* area = childOf<TouchNode>(pickKinds_, kPickKindTags[kind] + kPickKindAreaTagOffset))
            area->touchSignal.connect(this, [=, this](TouchNode*, bool) { apply(settings_->picks(kind)); });
    }
}

void HookSetUiLayer::showPickKinds(bool shown) {
    const Size screen = engine::screenSize();
    // The panel is hidden by moving it far away, not by its visibility: with a screen of 800 by
    // 600 it goes to 1600, 1200. ccTouchBegan can therefore test the panel's place without asking
    // whether it is shown.
    if (pickKinds_)
        pickKinds_->setPosition(shown ? kPickKindsPlace : 2.0F * Vec2(screen.width, screen.height));
}

void HookSetUiLayer::setUpAbout() {
    Node* area = childOf(frame_, kTagAbout);
    const Ref<engine::ScrollView> view = createScrollViewWithContent(area, kScrollVertical);
    if (!view)
        return;
    const Bytes text = engine::FileUtils::instance().getFileData("version").value_or(Bytes());
    const Size size = area->contentSize();
    const auto label = engine::RichLabel::create({text.begin(), text.end()}, {size.width - kAboutMargin, 0});
    // At least the height of the area, so that a short text starts at the top: with an area of 300
    // and a label of 120 the container is 300 high and the label hangs from 300. A label of 500
    // makes it 500, and the rest is reached by scrolling.
    const float height = std::max(size.height, label->contentSize().height);
    label->setAnchor(engine::kAnchorTopLeft);
    label->setPosition({0, height});
    view->container()->setContentSize({size.width, height});
    view->container()->addChild(label);
    view->scrollToTop();
    area->addChild(view);
}

void HookSetUiLayer::showPotionNames() {
    for (const PotionRule* rule : kPotionRules) {
        const std::string& name = PackageManager::getInstance()->getItemTypeData(settings_->*rule->potion).name;
        if (!name.empty())
            setBtnTitle(childOf<Button>(frame_, rule->sliderTag, rule->buttonTag), name);
    }
}

void HookSetUiLayer::openPicker(const PotionRule& rule) {
    if (!picker_)
        return;
    // Set before the picker becomes visible. A row can be chosen only while it is visible, so
    // choosePotion may rely on the pointer.
    pickerRule_ = &rule;
    potions_.clear();
    for (const ItemTypeId typeId : rule.choices) {
        if (PackageManager::getInstance()->getItemTypeData(typeId).name.empty())
            continue;
        StuffCheckItem* row = potions_.emplaceItem();
        row->setData(typeId);
        // Marks the row of the potion in use, which lets choosePotion tell a new choice from a
        // confirmation.
        if (typeId == settings_->*rule.potion)
            potions_.setSelectItem(row);
    }
    potions_.updateDisplay();
    picker_->setVisible(true);
    playSound(kSoundSelect);
}

void HookSetUiLayer::choosePotion(StuffCheckItem& row) {
    if (&row != potions_.getSelectItem()) {
        potions_.setSelectItem(&row);
        settings_->*pickerRule_->potion = row.typeId();
        showPotionNames();
    }
    // The guide moves on also when the player confirms the potion that was chosen already.
    autoPlayHooks().onHooksetSelectItem();
}

bool HookSetUiLayer::ccTouchBegan(const Touch& touch) {
    // Comes before the picker is looked at, so a touch elsewhere puts the panel away also while
    // the picker is open.
    if (!isTouchOnNodeContent(pickKinds_, touch))
        showPickKinds(false);
    if (!isPickerShown())
        return isTouchOnNodeContent(frame_, touch);
    // A touch outside the picker closes it, and the result is then false, as for a touch that the
    // layer does not take.
    picker_->setVisible(isTouchOnNodeContent(picker_, touch));
    return isPickerShown();
}

void HookSetUiLayer::ccTouchEnded(const Touch& touch) {
    // A drag scrolls the list and must not choose. The view is tested as well, because rows
    // scrolled out of it still lie in the container and could be hit.
    if (!isPickerShown() || !isTap(touch) || !isTouchOnNodeContent(picker_->childByTag(kTagPickerView), touch))
        return;
    // The container moves with the scrolling, so the point is converted into its space before a
    // row is looked up.
    if (StuffCheckItem* row = potions_.getItemUnderPoint(potions_.container()->toNodeSpace(touch.location)))
        choosePotion(*row);
}

Rect HookSetUiLayer::getUseButton() const {
    return getNodeRect(findChild(frame_, {kDangerRule.sliderTag, kDangerRule.buttonTag}));
}

Rect HookSetUiLayer::getItemPos() const {
    // There is no first row until openPicker has filled the list.
    const StuffCheckItem* row = potions_.getItem(0);
    return row ? row->worldRect() : Rect();
}
