/*
 * Checks the window registry: which windows displace each other, what closing spares, and when
 * sheets and the resident UI come and go. Small window classes stand for the cases, and the
 * fixture registers them under real window tags. As the registry's host, the fixture turns each
 * opening and closing into an event. An opened window's node carries the window's tag, so the tags
 * of the scene's children tell what is open and in which order. The later tests use the real tab
 * frame and a popup loaded from its layout.
 */
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/layout/UiResourceMgr.h"
#include "ui/support/UiTest.h"
#include "ui/windows/PopupFrame.h"
#include "ui/windows/UiBackground.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct PlainWindow : UiInterface {
    Ref<Node> openUi() override { return Node::create(); }
};

struct ResidentWindow : PlainWindow {
    bool canClose() const override { return false; }
};

// No layout has this name, so opening yields no node. This is how a window fails after it has been
// registered correctly.
struct BrokenWindow : UiInterface {
    Ref<Node> openUi() override { return readUiFromCCBI("nothing"); }
};

// The layer hides the resident UI from its constructor on, that is, before the registry has
// received the node.
struct CoveringLayer : UiLayer {
    CoveringLayer() { coverResidentUi(); }
};

struct CoveringWindow : UiInterface {
    Ref<Node> openUi() override { return make<CoveringLayer>(); }
};

struct PopupWindow : UiInterface {
    Ref<Node> openUi() override { return loadLayout<util2ui>("util2ui"); }
};

constexpr auto kLeft = kUiFriend;
constexpr auto kOtherLeft = kUiHookSet;
constexpr auto kRight = kUiStorage;
constexpr auto kFull = kUiRole;
constexpr auto kOtherFull = kUiSkill;
constexpr auto kResident = kUiChat;

class WindowRegistry : public UiTest {
protected:
    // Left and right windows can stand side by side, while an empty description takes the whole
    // screen. kRight also names a companion, kUiPackage, for the left half. That one is not
    // registered here, so kRight opens alone unless a test adds it.
    WindowRegistry() {
        registry().addUi<PlainWindow>(kLeft, {eUiArea::Left});
        registry().addUi<PlainWindow>(kOtherLeft, {eUiArea::Left});
        registry().addUi<PlainWindow>(kRight, {eUiArea::Right, kUiPackage, eUiArea::Left});
        registry().addUi<PlainWindow>(kFull, {});
        registry().addUi<PlainWindow>(kOtherFull, {});
        registry().addUi<ResidentWindow>(kResident, {eUiArea::Resident});
        registry().addUi<UiBackground>(kUiBackground, {eUiArea::Resident});
    }

    static std::vector<int> openTags() {
        std::vector<int> tags;
        for (const Node* child : scene().children())
            tags.push_back(child->tag());
        return tags;
    }

    void onWindowOpened(eWroldChildTag tag) override { note("opened {}", static_cast<int>(tag)); }
    // Records the scene as it is during the call, since by the time openUi() returns the order of
    // adding and removing can no longer be seen.
    void onWindowClosed(eWroldChildTag tag) override {
        note("closed {}", static_cast<int>(tag));
        openWhenLastClosed = openTags();
    }
    bool hasForgingHint() override { return forgingHint; }

    std::vector<int> openWhenLastClosed;
    bool forgingHint = false;
};

TEST_F(WindowRegistry, EachWindowDisplacesThoseOfItsArea) {
    // Each row opens one window and lists what must be open afterwards, oldest first. kOtherLeft
    // removes kLeft but not kRight, a full window removes both halves, and a half removes a full
    // window. The resident one stays throughout.
    const std::vector<std::pair<eWroldChildTag, std::vector<int>>> steps{
        {kResident, {kResident}},
        {kLeft, {kResident, kLeft}},
        {kRight, {kResident, kLeft, kRight}},
        {kOtherLeft, {kResident, kRight, kOtherLeft}},
        {kFull, {kResident, kFull}},
        {kOtherFull, {kResident, kOtherFull}},
        {kRight, {kResident, kRight}},
    };
    for (const auto& [tag, expected] : steps) {
        EXPECT_TRUE(registry().openUi(tag));
        EXPECT_EQ(openTags(), expected) << "after opening " << tag;
    }
    // The last step replaced kOtherFull by kRight, and kRight was already in the scene when the
    // closing was reported.
    EXPECT_THAT(openWhenLastClosed, Contains(kRight)) << "the new window comes before the old one goes";
}

TEST_F(WindowRegistry, OpeningWhatIsOpenOrUnknownChangesNothing) {
    UiInterface* controller = registry().openUi(kFull);
    const Node* node = getUiNode(kFull);
    takeEvents();

    EXPECT_EQ(registry().openUi(kFull), controller);
    // An unregistered tag gives null without an event or an error: the one error taken at the end
    // belongs to getUi(), which was asked for a class that the window does not have.
    EXPECT_EQ(registry().openUi(kUiMail), nullptr);
    registry().closeUi(kLeft);
    EXPECT_EQ(getUiNode(kFull), node);
    EXPECT_THAT(takeEvents(), IsEmpty());

    EXPECT_EQ(registry().getUi<ResidentWindow>(kFull), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("getUi")));
}

TEST_F(WindowRegistry, AWindowWhoseLayoutFailsDisplacesNothing) {
    registry().addUi<BrokenWindow>(kUiMail, {});
    registry().openUi(kLeft);
    // A full window would displace kLeft, so kLeft surviving shows that the layout is read before
    // anything is closed.
    EXPECT_EQ(registry().openUi(kUiMail), nullptr);
    EXPECT_THAT(takeErrors(), Contains(HasSubstr("nothing.ccbi")));
    EXPECT_THAT(openTags(), ElementsAre(kLeft));
    registry().closeAllOpendUi();
}

TEST_F(WindowRegistry, AWindowThatWentWithItsSceneOpensAgain) {
    registry().openUi(kFull);
    // The window's node goes with the old scene, without a call to closeUi(). The registry must
    // notice this, or it would take the window for open and refuse to show it again.
    director().replaceScene(Scene::create());
    step();
    EXPECT_FALSE(isUiOpen(kFull));
    registry().openUi(kFull);
    EXPECT_TRUE(isUiOpen(kFull));
}

TEST_F(WindowRegistry, ACompanionOpensInTheHalfThatItsWindowNames) {
    registry().addUi<PlainWindow>(kUiPackage, {eUiArea::Right});
    registry().openUi(kRight);
    EXPECT_THAT(openTags(), ElementsAre(kRight, kUiPackage));
    // The package is registered for the right half but must appear in the left one, so it is moved
    // by 400, half of the 800 wide screen.
    EXPECT_EQ(getUiNode(kUiPackage)->position().x, -400);
}

TEST_F(WindowRegistry, ClosingAllSparesResidentWindowsAndUntaggedBoxes) {
    for (const auto tag : {kResident, kLeft, kRight})
        registry().openUi(tag);
    NumKeypad::getInstance()->open();
    // The marked boxes go and the unmarked one between them stays, which leaves one child without
    // a tag.
    showMessageBox("走").closeWithWindows();
    showMessageBox("留");
    showMessageBox("也走").closeWithWindows();
    registry().closeAllOpendUi();
    EXPECT_THAT(openTags(), ElementsAre(kResident, engine::kNoTag));
}

TEST_F(WindowRegistry, TheHeadsUpDisplayStaysHiddenWhileOneWindowReplacesAnother) {
    registry().addUi<CoveringWindow>(kUiMail, {});
    registry().addUi<CoveringWindow>(kUiRank, {});
    registry().openUi(kUiMail);
    // The second layer covers the resident UI before the first one goes, so the end of the first
    // must not bring it back.
    registry().openUi(kUiRank);
    EXPECT_FALSE(registry().isResidentShown());
    registry().closeUi(kUiRank);
    EXPECT_TRUE(registry().isResidentShown());
}

TEST_F(WindowRegistry, ASheetGoesWithTheLastTreeThatUsesIt) {
    const auto isLoaded = [] { return engine::SpriteFrameCache::instance().find("util2_clouds") != nullptr; };
    Ref<Node> first = readUiFromCCBI("util2ui");
    Ref<Node> second = readUiFromCCBI("util2ui");
    const size_t textures = engine::TextureCache::instance().size();

    // Both trees use the sheet, so its frames outlive the first tree and go with the second. The
    // texture is still cached at that point and leaves on the manager's next update.
    first.reset();
    EXPECT_TRUE(isLoaded());
    second.reset();
    EXPECT_FALSE(isLoaded());
    EXPECT_EQ(engine::TextureCache::instance().size(), textures);
    UiResourceMgr::getInstance()->update(0);
    EXPECT_EQ(engine::TextureCache::instance().size(), textures - 1);

    UiResourceMgr::getInstance()->releasePlistFile({"never.plist"});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("can't find file")));
}

TEST_F(WindowRegistry, AMissingChildIsReportedWithItsPath) {
    const auto frame = loadLayout<util2ui>("util2ui");
    EXPECT_TRUE(frame->child<Sprite>(1, 2));
    EXPECT_FALSE(frame->child<Button>(1, 2));
    EXPECT_THAT(takeErrors(), ElementsAre("util2ui has no Button under the tags 1, 2"));
}

TEST_F(WindowRegistry, TabsSwitchTheWindowInsideTheFrame) {
    const auto tapTab = [this](int tab) { tap(UiBackground::getLabelPos(tab).center()); };
    addMap();
    UiBackground::openOnTab(UiBackground::kTabRole);
    EXPECT_FALSE(registry().isResidentShown());
    takeEvents();

    // Tapping the tab that is already open does nothing. The frame also keeps a tap in its middle
    // from the map, which would have noted "map".
    tapTab(UiBackground::kTabRole);
    tap({400, 200});
    EXPECT_THAT(takeEvents(), IsEmpty());

    tapTab(UiBackground::kTabSkills);
    EXPECT_THAT(takeEvents(), ElementsAre("closed 113", "opened 111", "uitab"));

    // The back tab closes the inner window first and then the frame. The last event is the name of
    // a sound.
    tapTab(UiBackground::kTabBack);
    EXPECT_THAT(takeEvents(), ElementsAre("closed 111", "closed 103", "fanhui"));
    EXPECT_TRUE(registry().isResidentShown());
}

TEST_F(WindowRegistry, TheFrameStretchesShowsItsHintAndTakesItsWindowAlong) {
    setScreen({1000, 480}, {1000, 480});
    // The layout is 800 wide, so a screen of 1000 leaves (1000 - 800) / 2 = 100 on each side.
    EXPECT_EQ(UiMgr::getOffset(), Vec2(100, 0));
    UiBackground::openOnTab(UiBackground::kTabFriends);
    EXPECT_EQ(UiBackground::getOffset(), Vec2(100, 0));

    // This point lies beyond 800 and is hit only because the frame reaches the edge of the wider
    // screen.
    tap({995, 450});
    EXPECT_THAT(openTags(), ElementsAre(kUiBackground, kUiHookSet));

    const Node* redDot = childOf(getUiNode(kUiBackground), 17);
    EXPECT_FALSE(redDot->isVisible());
    // The frame asks its host for the hint when Update_Feature_Tip() runs, so changing the field
    // alone would not show the dot.
    forgingHint = true;
    UiBackground::Update_Feature_Tip();
    EXPECT_TRUE(redDot->isVisible());
    EXPECT_EQ(redDot->position(), Vec2(685, 433));

    registry().closeUi(kUiBackground);
    EXPECT_THAT(openTags(), IsEmpty());
    EXPECT_EQ(UiBackground::getOffset(), Vec2(0, 0));
}

TEST_F(WindowRegistry, ThePopupFrameDriftsAndClosesOnlyAWindowThatItKnows) {
    registry().addUi<PopupWindow>(kUiMail, {});
    registry().openUi(kUiMail);
    auto* frame = getUiNodeByTag<util2ui>(kUiMail);
    const float width = frame->child(1)->contentSize().width;
    step(1);
    EXPECT_EQ(frame->child(1, 1)->position().x, -20);
    // The first picture drifts left by 20 a second. After width / 20 more seconds it has passed
    // -width, so it goes to the right end and the second picture takes its place at 0. The 20 of
    // overshoot is dropped.
    step(width / 20);
    EXPECT_EQ(frame->child(1, 1)->position().x, width);
    EXPECT_EQ(frame->child(1, 2)->position().x, 0);

    // The frame does not know its window's tag yet, so the button has nothing to close until
    // set_uiTage() names it.
    press("onCloseBtn");
    EXPECT_TRUE(isUiOpen(kUiMail));
    frame->set_uiTage(kUiMail);
    press("onCloseBtn");
    EXPECT_FALSE(isUiOpen(kUiMail));
}

} // namespace
