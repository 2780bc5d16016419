/*
 * Builds a full-screen layer with a row of tabs along the top, and keeps at most one content
 * window open for the chosen tab. The UiBackground functions forward to the live layer, so it has
 * to be opened before a tab can be chosen. Changing tabs closes the old window before opening the
 * next, and the layer remembers the open one so that it can also close it on exit.
 */
#include "ui/windows/UiBackground.h"

#include "ui/UiHost.h"
#include "ui/WindowKit.h"
#include "ui/widgets/TouchWidgets.h"
#include "ui/windows/WindowTexts.h"

#include <array>

using namespace window_texts;

namespace {

struct TabInfo {
    const char* label;
    const char* icon;
    eWroldChildTag window;
};

// Entries are found by tab number minus kFirstTab, so their order must follow the tab numbers,
// with one entry for each. The first has no window because that tab closes the screen.
constexpr std::array<TabInfo, 10> kTabs{{
    {kTabBack, "util_iconback", kUiNone},
    {kTabRole, "util_menurole", kUiRole},
    {kTabAttributes, "util_iconproperty", kUiRoleAttr},
    {kTabSkills, "util_iconskill", kUiSkill},
    {kTabGuild, "util_iconguild", kUiGuild},
    {kTabFriends, "util_iconfriend", kUiFriend},
    {kTabStrengthen, "util_iconconsolid", kUiStrengthen},
    {kTabMount, "util_menucloak", kUiMount},
    {kTabAuction, "util_menuauction", kUiAuction},
    {kTabSystem, "util_iconsystem", kUiHookSet},
}};

constexpr int kFirstTab = UiBackground::kTabBack;
constexpr int kLastTab = UiBackground::kTabSettings;

// The tabs are tagged with their numbers.
constexpr int kTagPicture = 0;
// Has to differ from every tab number, since the dot and the tabs are children of the same layer.
constexpr int kTagRedDot = 17;

constexpr float kTabRowHeight = 62;
constexpr float kContentHeight = kDesignSize.height - kTabRowHeight;
constexpr float kIconBelowTop = 25;
constexpr float kLabelBelowTop = 50;
constexpr float kRedDotInset = 15;

const char* tabFrame(int tab, bool chosen) {
    if (tab == kFirstTab || tab == kLastTab)
        return chosen ? "util_hmenuleft" : "util_nmenuleft";
    return chosen ? "util_hmenucenter" : "util_nmenucenter";
}

} // namespace

class UiBackgroundLayer : public UiLayer {
public:
    Vec2 contentOffset() const { return contentOffset_; }

    void onNodeLoaded() override {
        const Size screen = engine::screenSize();
        // The picture fills the full width, but only the height left under the tab row.
        const Vec2 stretch(screen.width / kDesignSize.width, (screen.height - kTabRowHeight) / kContentHeight);
        if (Node* picture = child(kTagPicture)) {
            picture->setScale(stretch);
            // Half of what the picture gains on each axis: a width of 1000 stretched by 1.2 gives
            // 100, the shift that keeps unscaled content centred.
            contentOffset_ = (stretch - 1.0F) * Vec2(picture->contentSize().width, kContentHeight) / 2.0F;
        }
        for (int tab = kFirstTab; tab <= kLastTab; ++tab)
            setUpTab(tab, stretch.x);
        // Must follow the tab loop, because the dot is placed from the position that setUpTab()
        // gives the forging tab.
        addRedDot(stretch.x);
        swallowTouches();
        coverResidentUi();
        refreshRedDot();
    }

    void onExit() override {
        closeContent();
        UiLayer::onExit();
    }

    void openContent(int tab) {
        // A tap on the tab already chosen ends here, so its window is not reopened.
        if (tab < kFirstTab || tab > kLastTab || tab == chosenTab_)
            return;
        showChosen(chosenTab_, false);
        showChosen(tab, true);
        chosenTab_ = tab;
        closeContent();
        if (tab == UiBackground::kTabBack) {
            // The layer may be on its way out after this call, so the function returns without
            // using its members again.
            UiBackground::close();
            playSound(kSoundClose);
            return;
        }
        content_ = kTabs[tab - kFirstTab].window;
        UiMgr::getInstance()->openUi(content_);
        playSound(kSoundTab);
    }

    // The record is cleared before the window closes. When closeUi() is followed by onExit(), the
    // second call no longer names the same window.
    void closeContent() { UiMgr::getInstance()->closeUi(std::exchange(content_, kUiNone)); }

    void refreshRedDot() {
        setNodeVisible(childByTag(kTagRedDot), uiHost().hasForgingHint());
        uiHost().refreshForgingHints();
    }

private:
    void setUpTab(int tab, float stretch) {
        const Size screen = engine::screenSize();
        // The tabs share the width equally: on a screen 1000 wide each gets 100, and the third
        // starts at 200 with its icon centred at 250.
        const float width = screen.width / kTabs.size();
        const float left = width * static_cast<float>(tab - kFirstTab);
        const TabInfo& info = kTabs[tab - kFirstTab];

        if (const auto icon = Sprite::createWithFrameName(info.icon)) {
            icon->setPosition({left + width / 2, screen.height - kIconBelowTop});
            addChild(icon);
        }
        const auto label = MarkupLabel::create(info.label, kFontSmall);
        label->setPosition({left + width / 2, screen.height - kLabelBelowTop});
        addChild(label);

        // The icon and label are added by code, but the tab's own sprite comes from the layout;
        // without it the tab shows and cannot be tapped.
        if (auto* sprite = child<TouchSprite>(tab)) {
            sprite->touchSignal.connect(this, [this, tab](TouchSprite*, bool) { openContent(tab); });
            sprite->setScaleX(stretch);
            sprite->setPositionX(left);
        }
    }

    void addRedDot(float stretch) {
        const Node* tab = childByTag(UiBackground::kTabForging);
        const auto dot = Sprite::createWithFrameName("util_tishi");
        if (!tab || !dot)
            return;
        const Size size = tab->contentSize();
        // Only the width is stretched. A tab at (200, 640), 100 by 62 in size and stretched by
        // 1.2, puts the dot at (305, 593), inset from its lower right corner.
        dot->setPosition(tab->position() + Vec2(stretch * size.width - kRedDotInset, kRedDotInset - size.height));
        addChild(dot, 0, kTagRedDot);
    }

    void showChosen(int tab, bool chosen) {
        if (auto* sprite = childByTag<TouchSprite>(tab))
            sprite->setFrameName(tabFrame(tab, chosen));
    }

    int chosenTab_ = 0;
    // The window to close at the next change of tab or on exit; kUiNone while there is none.
    eWroldChildTag content_ = kUiNone;
    Vec2 contentOffset_{};
};

Ref<Node> UiBackground::openUi() {
    playSound(kSoundWindowOpen);
    return loadLayout<UiBackgroundLayer>("backgroundui");
}

void UiBackground::openOnTab(int tab) {
    open();
    openContent(tab);
}

void UiBackground::openContent(int tab) {
    // Choosing the first tab removes the layer.
    const engine::DispatchScope scope;
    tellLayer(&UiBackgroundLayer::openContent, tab);
}

void UiBackground::closeUi() {
    // The content goes first, while the layer that knows which window it is still exists.
    tellLayer(&UiBackgroundLayer::closeContent);
    close();
}

Vec2 UiBackground::getOffset() {
    // Without a live layer there is no stretched picture to allow for, so the offset is zero.
    return layer() ? layer()->contentOffset() : Vec2(0, 0);
}

Rect UiBackground::getLabelPos(int tab) {
    return getNodeRect(findChild(layer(), {tab}));
}

void UiBackground::Update_Feature_Tip() {
    tellLayer(&UiBackgroundLayer::refreshRedDot);
}
