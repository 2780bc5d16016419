/*
 * Checks how layout text becomes a tree of nodes, from single attributes to styles, repeats,
 * includes and error messages. The fixture stores each text as a file in "ui" and reads it back
 * through the layout reader. Page and Window stand for a program's own node classes: their loaders
 * go in with the text, and what happens to them lands in the shared event list. Tests then compare
 * the tree, the events or the reported errors with what the text should give.
 */
#include "controls/Button.h"
#include "controls/Menu.h"
#include "controls/ScrollView.h"
#include "engine/layout/LayoutTest.h"
#include "render/NineSliceSprite.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Outlives the single test and is not emptied by the pages, so a test that wants only the events
// of a later step clears it first.
std::vector<std::string> events;

class Page : public Node, public LayoutListener {
public:
    Selectors selectors() override { return {{"onPage", &Page::onPage}}; }
    void assignMember(std::string_view name, Node* node) override { record(fmt::format("{}={}", name, node->tag())); }
    void onNodeLoaded() override { record(fmt::format("loaded with {}, depth {}", children().size(), depth)); }
    void onEnter() override {
        // Recorded before the base class call, which passes the event on to the children, so a
        // parent's line stands ahead of theirs.
        record("enters");
        Node::onEnter();
    }

    int depth = 0;

protected:
    void record(const std::string& event) const { events.push_back(fmt::format("{} {}", tag(), event)); }

private:
    void onPage(Node* sender) { record(fmt::format("onPage from {}", sender->tag())); }
};

class Window : public Page {
public:
    // Replaces the list of Page and does not extend it: "onPage" is not among the names a Window
    // answers to.
    Selectors selectors() override {
        return {{"onOk", &Window::onOk}, {"onClose", [this] { removeFromParent(); }}};
    }

private:
    void onOk() { record("onOk"); }
};

class DepthLoader : public NodeLoader {
public:
    // Handles "depth" itself and leaves all other attributes to the base loader. The cast is
    // unchecked, so this loader may only be paired with Page or a class derived from it.
    bool setProperty(Node& node, const LayoutProperty& property) override {
        if (property.name() != "depth")
            return NodeLoader::setProperty(node, property);
        static_cast<Page&>(node).depth = property.integer();
        return true;
    }
};

LoaderMap pageLoaders() {
    // Window gets the default loader, so "depth" is an attribute of Page only and a Window keeps
    // the value 0.
    return {{"Page", ClassLoader<Page, DepthLoader>::loader()}, {"Window", ClassLoader<Window>::loader()}};
}

std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Node* child : parent.children())
        tags.push_back(child->tag());
    return tags;
}

TEST_F(LayoutTest, BuildsEveryKindOfNode) {
    const Ref<Node> root = read(R"(<layer size="200 100">
        <sprite tag="0" fit="80 10" pos="50% 100%-10" frame="wide" anchor="top-left" z="3" flipX="true" opacity="9"/>
        <panel tag="1" size="100%,30" frame="wide" insets="2 3" color="#102030" visible="0" rotation="45"/>
        <label tag="2" fontSize="10" dimensions="50% 0" align="right">一\n二</label>
        <button tag="3" pressedTextColor="#ff0000" textColor="#00ff00" normal="wide" enabled="false" text="好"/>
        <menu tag="4" touchPriority="-3"><menuitem tag="0" normal="small"/></menu>
        <scroll tag="5" size="50 60" direction="both"><node tag="9" size="100% 200"/></scroll>
        <particles tag="6" frame="small" life="2 0.5" startColor="#ff000080 #001000" blend="normal"/>
        <sprite tag="7" image="../ui/kit.png"/>
      </layer>)");
    ASSERT_TRUE(root);

    const auto* sprite = root->childByTag<Sprite>(0);
    // The position is 50% of 200 and 100 less 10, thus (100, 90). With the anchor at the top left,
    // the box hangs down from there to 80. The fit stretches each axis on its own: the 40 by 20
    // frame becomes 80 by 10.
    EXPECT_EQ(sprite->boundingBox(), (Rect{100, 80, 80, 10}));
    EXPECT_TRUE(sprite->isFlipX() && sprite->zOrder() == 3 && sprite->opacity() == 9);

    const auto* panel = root->childByTag<NineSliceSprite>(1);
    EXPECT_EQ(panel->contentSize(), (Size{200, 30}));
    // Two numbers are repeated for the opposite sides.
    EXPECT_EQ(panel->insets(), (Insets{2, 3, 2, 3}));
    EXPECT_TRUE(panel->color() == (Color{16, 32, 48}) && !panel->isVisible() && panel->rotation() == 45);

    EXPECT_EQ(root->childByTag<TextNode>(2)->plainText(), "一\n二");
    // Half the parent's width of 200, and a height of 0 that grows to hold the two lines, 12 each.
    EXPECT_EQ(root->childByTag(2)->contentSize(), (Size{100, 24}));

    const auto* button = root->childByTag<Button>(3);
    EXPECT_TRUE(button->title() == "好" && !button->isEnabled() && button->contentSize() == (Size{40, 20}));
    EXPECT_EQ(button->titleColor(ControlState::Highlighted), kRed);
    // No colour is given for the disabled state, so it falls back to textColor.
    EXPECT_EQ(button->titleColor(ControlState::Disabled), kGreen);

    show(root);
    // The item has no priority of its own in the text; the -3 is that of its menu.
    EXPECT_EQ(root->childByTag(4)->childByTag<MenuItem>(0)->touchPriority(), -3);

    const auto* view = root->childByTag<ScrollView>(5);
    EXPECT_EQ(view->container()->tag(), 9);
    // The content is 100% of the view's width of 50 and 200 high. It starts with its top edge at
    // the top of the view, so its bottom lies at 60 - 200 = -140.
    EXPECT_EQ(view->container()->boundingBox(), (Rect{0, -140, 50, 200}));

    const ParticleSettings& settings = root->childByTag<ParticleSystem>(6)->settings();
    EXPECT_EQ(settings.life.variance, 0.5F);
    EXPECT_EQ(settings.startColor.base, (ColorRGBA{255, 0, 0, 128}));
    // In a pair the second value is the variance. A variance without alpha digits gets alpha 0, so
    // the opacity does not scatter.
    EXPECT_EQ(settings.startColor.variance, (ColorRGBA{0, 16, 0, 0}));

    // With "image" the sprite shows the whole 64 by 64 file and not a frame of it.
    EXPECT_EQ(root->childByTag(7)->contentSize(), (Size{64, 64}));
}

TEST_F(LayoutTest, CompletesChildrenBeforeParentsAndBothBeforeTheScene) {
    show(read(R"(<node class="Window" tag="1">
        <node class="Page" depth="5" tag="2"><node member="inner" tag="3"/></node><node member="outer" tag="4"/>
      </node>)",
              pageLoaders()));
    // Each member goes to the nearest enclosing listener: "inner" to the Page, "outer" to the
    // Window. A node is reported as loaded once its children are in place, so the Page is complete
    // before the Window, and both before either enters the scene.
    EXPECT_THAT(events, ElementsAre("2 inner=3", "2 loaded with 1, depth 5", "1 outer=4", "1 loaded with 2, depth 0",
                                    "1 enters", "2 enters"));
}

TEST_F(LayoutTest, BindsSelectorsToTheNearestListenerThatHasThem) {
    // Held weakly, so that the test can see the window go when "onClose" removes it.
    const Weak<Node> window = show(read(R"(<node class="Window" tag="1"><node class="Page" tag="2">
        <repeat values="onPage|onOk|onUnknown|onClose" step="100 0">
          <button tag="10" normal="wide" pos="100 100" onClick="{value}"/>
        </repeat></node></node>)",
                                        pageLoaders()));
    // Keeps this button alive after its window is gone, for the click below.
    const Ref<Button> ok = window->childByTag(2)->childByTag<Button>(11);
    EXPECT_EQ(ok->selectorName(), "onOk");
    events.clear();
    // The third tap finds no listener for "onUnknown" and has no effect; the fourth removes the
    // window.
    for (const float x : {100, 200, 300, 400})
        tap({x, 100});
    EXPECT_FALSE(window);
    // The listener behind the selector no longer exists. The click must do nothing, which is why
    // "onOk" appears only once below.
    ok->click();
    EXPECT_THAT(events, ElementsAre("2 onPage from 10", "1 onOk"));
}

TEST_F(LayoutTest, LaterStylesAndOwnAttributesWin) {
    platform.addAsset("shared/styles.xml", R"(<styles sheets="../ui/kit.plist">
        <style name="sprite" frame="small" z="1" opacity="1" rotation="1"/>
        <style name="base" opacity="2" rotation="2"><node tag="7" pos="100% 0"/></style>
        <style name="derived" style="base" frame="wide"/></styles>)");
    const Layout layout = readFile(R"(<layout styles="../shared/styles.xml"><style name="turned" rotation="3" tag="3"/>
        <sprite style="derived turned" tag="4"><node tag="8"/></sprite></layout>)");
    ASSERT_TRUE(layout.root);
    const Node& root = *layout.root;
    // Each value has another source: z from the style named after the element, opacity from the
    // base of "derived", rotation from "turned", which is listed last, and the tag from the
    // element itself.
    EXPECT_THAT((std::vector<int>{root.zOrder(), root.opacity(), static_cast<int>(root.rotation()), root.tag()}),
                ElementsAre(1, 2, 3, 4));
    // Children that come from a style stand before the element's own.
    EXPECT_THAT(tagsOf(root), ElementsAre(7, 8));
    // The percentage in the style's child is taken from the sprite that uses the style, whose
    // frame "wide" is 40 across.
    EXPECT_EQ(root.childByTag(7)->position(), Vec2(40, 0));
}

TEST_F(LayoutTest, EveryLayoutOfAStyleFileSeesItsStylesAndSheetsButNotAnotherLayoutsOwn) {
    platform.addAsset("shared/look.xml", R"(<styles sheets="../ui/kit.plist">
        <style name="sprite" frame="small" rotation="1"/></styles>)");
    // A style based on its own name extends the shared one: the frame "small" stays, the rotation
    // changes.
    constexpr auto kAmended = R"(<layout styles="../shared/look.xml">
        <style name="sprite" style="sprite" rotation="5"/><sprite/></layout>)";
    constexpr auto kPlain = R"(<layout styles="../shared/look.xml"><sprite/></layout>)";
    // Alternates the two texts over one style file, so a private change that leaked into the
    // shared styles, or sheets named only on the first reading, would show in a later round.
    for (const auto& [text, rotation] : {std::pair{kAmended, 5}, {kPlain, 1}, {kAmended, 5}, {kPlain, 1}}) {
        const Layout layout = readFile(text);
        ASSERT_TRUE(layout.root) << text;
        EXPECT_EQ(layout.root->rotation(), rotation) << text;
        EXPECT_EQ(layout.root->contentSize(), (Size{10, 10})) << text;
        EXPECT_THAT(layout.sheets, ElementsAre("ui/kit.plist")) << text;
    }

    platform.addAsset("shared/broken.xml", "<styles><style rotation='1'/></styles>");
    // Reads twice, because a broken style file has to be reported on the second reading as on the
    // first.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_FALSE(readFile(R"(<layout styles="../shared/broken.xml"><node/></layout>)").root);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("shared/broken.xml:1: a style needs a name")));
    }
}

TEST_F(LayoutTest, RepeatsFillGridsWithRunningTags) {
    const Ref<Node> root = read(R"(<node><repeat count="3" columns="2" step="10 -20" tagStep="2">
        <label tag="100" pos="5 50" text="{i}/{n}"><node tag="0"/></label><node/>
        <repeat count="2" step="1 0"><node tag="200"/></repeat></repeat></node>)");
    // Each round adds 2 to the tags, and a node without a tag stays at -1. The inner repeat has no
    // tagStep and counts by 1, so its last node is 200 + 1 + 2 * 2 = 205.
    EXPECT_THAT(tagsOf(*root), ElementsAre(100, -1, 200, 201, 102, -1, 202, 203, 104, -1, 204, 205));
    // Round 1 is column 1 of row 0, so only x moves, from 5 to 15.
    EXPECT_EQ(root->childByTag(102)->position(), Vec2(15, 50));
    // Round 2 starts row 1, 20 lower; the 1 in x comes from the inner repeat.
    EXPECT_EQ(root->childByTag(205)->position(), Vec2(1, -20));
    EXPECT_EQ(root->childByTag<TextNode>(104)->getString(), "2/3");
    // Only direct children of the repeat are shifted; what lies inside them moves along with its
    // parent.
    EXPECT_EQ(root->childByTag(104)->childByTag(0)->position(), Vec2(0, 0));
}

TEST_F(LayoutTest, IncludesOtherFilesAndReportsAllSheetsOnEveryRead) {
    platform.addAsset("ui/parts/page.ccbi", R"(<layout sheets="../kit.plist">
        <node class="Page" tag="9" depth="1" size="10 10"><sprite tag="0" frame="wide" pos="100% 0"/></node></layout>)");
    platform.addAsset("ui/outer.ccbi", R"(<layout><node>
        <include src="parts/page.ccbi" tag="2" size="30 30"><node tag="1"/></include></node></layout>)");
    // Covers a sheet that has to be loaded, one that is already there, and one loaded again after
    // its removal; the result must list it each time.
    for (const bool cached : {false, true, false}) {
        if (!cached)
            SpriteFrameCache::instance().removeSheet("ui/kit.plist");
        events.clear();
        const Layout layout = readLayout("ui/outer.ccbi", pageLoaders());
        // The path is resolved from the folder of the included file: "ui/parts" and "../kit.plist"
        // give "ui/kit.plist".
        EXPECT_THAT(layout.sheets, ElementsAre("ui/kit.plist"));
        // The tag on the include replaces the 9 of the file, while depth stays as written there.
        // The include's own child joins the sprite, which makes two.
        EXPECT_THAT(events, ElementsAre("2 loaded with 2, depth 1"));
        // The sprite's 100% already refers to the include's width of 30 and not to the file's 10:
        // its centre is at 30, its left edge at 30 - 40 / 2 = 10.
        EXPECT_EQ(layout.root->childByTag(2)->childByTag(0)->boundingBox(), (Rect{10, -10, 40, 20}));
    }
}

TEST_F(LayoutTest, AMissingFrameLeavesTheNodeWithoutAPicture) {
    // An unknown frame is reported but is no reason to give up the layout.
    EXPECT_TRUE(read("<sprite frame='absent' fit='10 10'/>"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent")));
}

TEST_F(LayoutTest, ABadFileGivesNullAndOneLineWithItsPlace) {
    platform.addAsset("ui/loop.ccbi", "\n<layout><node><include src='loop.ccbi'/></node></layout>");
    const std::pair<std::string, std::string> cases[] = {
        {"<node a=>", "broken XML"},
        {"<nod/>", "<nod>"},
        {"<node frame='wide'/>", "attribute frame"},
        {"<node onClick='x'/>", "attribute onClick"},
        {"<node pos='1 2 3'/>", "pos="},
        {"<node scale='50%'/>", "scale="},
        {"<node rotation='nan'/>", "rotation="},
        {"<node tag='1.5'/>", "tag="},
        {"<node color='red'/>", "color="},
        {"<node opacity='256'/>", "opacity="},
        {"<node class='Page' depth=''/>", "depth="},
        {"<node class='Other'/>", "Other"},
        {"<node style='none'/>", "style none"},
        {"<include src='gone.ccbi'/>", "ui/gone.ccbi"},
        {"<include src='loop.ccbi'/>", "itself"},
        {"<style name='node'><node/></style><node/>", "itself"},
        {"<node><repeat count='-1'/></node>", "count="},
        {"<node><repeat count='999'><repeat count='999'><node/></repeat></repeat></node>", "too large"},
        {"<node/><timeline name='a'><track node='who' scale='0: 1'/></timeline>", "who"},
        {"<node/><timeline name='a'><track scale='1: 1; 0: 2'/></timeline>", "scale="},
        {"<node/><timeline name='a'><track frame='0: wide'/></timeline>", "frame="},
        {"<node/><timeline name='a' loop='maybe'/>", "loop="},
    };
    for (const auto& [content, problem] : cases) {
        EXPECT_FALSE(read("\n" + content, pageLoaders())) << content;
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(".ccbi:2: "), HasSubstr(problem)))) << content;
    }
    for (const char* text : {"", "<styles/>", "<layout/>", "<layout><node/><node/></layout>",
                             "<layout styles='gone.xml'><node/></layout>"}) {
        EXPECT_FALSE(readFile(text).root) << text;
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(".ccbi:1: "))) << text;
    }
    EXPECT_FALSE(readLayout("ui/gone.ccbi").root);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("ui/gone.ccbi")));
}

} // namespace
