// Opens and closes whatever is registered, so a new window is tested by being added to the window table.
#include "journeys/WorldJourney.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "scene/Node.h"
#include "ui/layout/UiLoaders.h"
#include "ui/layout/UiResourceMgr.h"
#include "ui/windows/UiBackground.h"

namespace {

/// Long enough for a window's requests to be answered and its first animations to run.
constexpr float kLookSeconds = 0.6F;
/// Long enough for the tips and prompts that a window showed to go by themselves.
constexpr float kLingerSeconds = 6;
constexpr float kLingerStep = 0.25F;

// Lists the node before its descendants, as weak handles, so that holding the list does not itself
// keep a closed window's nodes alive.
void collectTree(Node* node, std::vector<Weak<Node>>& nodes) {
    nodes.emplace_back(node);
    for (Node* child : node->children())
        collectTree(child, nodes);
}

// A handle converts to null once its node is gone, so what remains is the class of each node still
// alive. The multiset keeps duplicates: three leaked nodes of one class are reported as three
// names.
std::multiset<std::string> classesOfSurvivors(const std::vector<Weak<Node>>& nodes) {
    std::multiset<std::string> names;
    for (const Node* node : nodes) {
        if (node)
            names.insert(classNameOf(typeid(*node)));
    }
    return names;
}

/// What the scene holds besides the windows, which the registry accounts for.
std::vector<Weak<Node>> sceneChildren() {
    std::vector<Weak<Node>> children;
    for (Node* child : UiMgr::getCurScene()->children())
        children.emplace_back(child);
    return children;
}

// Compares by identity, not by class, so a node that replaced another of the same class still
// counts as new. Children that have disappeared since the snapshot are not reported.
std::multiset<std::string> classesOfNewcomers(const std::vector<Weak<Node>>& before) {
    std::multiset<std::string> names;
    for (Node* child : UiMgr::getCurScene()->children()) {
        if (std::ranges::find(before, child, &Weak<Node>::get) == before.end())
            names.insert(classNameOf(typeid(*child)));
    }
    return names;
}

std::map<std::string, int> sheetsInUse() {
    auto counts = UiResourceMgr::getInstance()->useCounts();
    // Entries at zero are dropped because the maps are compared whole: {a: 1} and {a: 1, b: 0}
    // describe the same use but would be unequal.
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

struct ScreenPixels {
    int width;
    int height;
};

class EveryWindow : public WorldJourney, public testing::WithParamInterface<ScreenPixels> {
protected:
    void SetUp() override {
        enterWorld(GetParam().width, GetParam().height);
        // A role that appeared later would use sheets too.
        waitForRoles();
    }

    void close(eWroldChildTag tag) {
        UiMgr::getInstance()->closeUi(tag);
        step();
    }

    /// A sheet that no window uses any more has lost its frames and, once a frame has passed, its texture.
    static void expectUnusedSheetsGone() {
        for (const auto& [sheet, uses] : UiResourceMgr::getInstance()->useCounts()) {
            if (uses > 0)
                continue;
            EXPECT_FALSE(engine::SpriteFrameCache::instance().hasSheet(sheet)) << sheet;
            // The texture is looked up under the sheet's name with its last extension replaced, so
            // "ui/bag.plist" becomes "ui/bag.png".
            const std::string texture = sheet.substr(0, sheet.rfind('.')) + ".png";
            EXPECT_FALSE(engine::TextureCache::instance().find(texture)) << texture;
        }
    }

    // A failed ASSERT leaves only this function, so the calling loop still goes on to the next
    // window.
    void openAndClose(eWroldChildTag tag) {
        const auto sheetsBefore = sheetsInUse();
        const auto sceneBefore = sceneChildren();
        const size_t errorsBefore = log.errors().size();
        ASSERT_TRUE(openWindow(tag));
        wait(kLookSeconds);

        // The tree has to be collected while the window is open; after closing, only these handles
        // can tell which nodes survived.
        std::vector<Weak<Node>> tree;
        ASSERT_TRUE(isUiOpen(tag));
        collectTree(getUiNode(tag), tree);
        close(tag);
        // Polls instead of waiting the full time: it ends as soon as nothing new is left on the
        // scene, and after 24 steps of 0.25 seconds at the latest.
        for (float waited = 0; waited < kLingerSeconds && !classesOfNewcomers(sceneBefore).empty();
             waited += kLingerStep)
            wait(kLingerStep);

        EXPECT_THAT(classesOfSurvivors(tree), testing::IsEmpty()) << "these nodes outlive their window";
        EXPECT_THAT(classesOfNewcomers(sceneBefore), testing::IsEmpty()) << "the window left these on the scene";
        EXPECT_EQ(sheetsInUse(), sheetsBefore);
        step();
        expectUnusedSheetsGone();
        // The message after << is evaluated only on failure, so back() is not called on an empty
        // log when no error was added.
        EXPECT_EQ(log.errors().size(), errorsBefore) << log.errors().back();
    }
};

TEST_P(EveryWindow, OpensAndClosesWithoutATrace) {
    const std::vector<eWroldChildTag> tags = UiMgr::getInstance()->registeredTags();
    ASSERT_FALSE(tags.empty());
    for (const eWroldChildTag tag : tags) {
        const UiInterface& controller = *UiMgr::getInstance()->findController(tag);
        SCOPED_TRACE(classNameOf(typeid(controller)));
        const bool resident = isUiOpen(tag);
        // A window that was already open is closed first, so that the snapshots in openAndClose
        // are taken without it. It is opened again afterwards, which gives the following windows
        // the same surroundings.
        close(tag);
        openAndClose(tag);
        if (resident)
            openWindow(tag);
    }
}

TEST_P(EveryWindow, LeavesTheTabsOfTheFrameWithinReach) {
    openWindow(kUiBackground);
    // Counts down so that the back tab comes last: its tap closes the window, and the other tabs
    // could not be tapped after that.
    for (int tab = UiBackground::kTabSettings; tab >= UiBackground::kTabBack; --tab) {
        // Only sounds added after this mark are searched, so the sound of an earlier tab cannot
        // pass for this one's.
        const size_t soundsBefore = sounds.size();
        tap(UiBackground::getLabelPos(tab).center());
        EXPECT_THAT(std::vector(sounds.begin() + soundsBefore, sounds.end()),
                    testing::Contains(tab == UiBackground::kTabBack ? "UISound/fanhui" : "UISound/uitab"))
            << "the tab " << tab << " did not get its tap";
        wait(kLookSeconds);
    }
    EXPECT_FALSE(isUiOpen(kUiBackground));
    EXPECT_TRUE(UiMgr::getInstance()->isResidentShown());
}

// The generator makes the size the end of the test name, as in "800x480"; such names may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(At, EveryWindow,
                         testing::Values(ScreenPixels{800, 480}, ScreenPixels{1280, 720}, ScreenPixels{1024, 768}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.width, size.param.height); });

} // namespace
