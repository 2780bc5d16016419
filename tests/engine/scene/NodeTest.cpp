/*
 * Checks the node tree: drawing order, coordinate conversion, lookup by tag, adding and removing,
 * and what that does to timers and actions. `Traced` nodes append to a string owned by the fixture
 * when they enter, exit or are drawn, so one comparison covers both the order and the number of
 * events. Other tests use plain nodes and compare positions, errors or pixels.
 */
#include "scene/Node.h"

#include "actions/Actions.h"
#include "engine/support/EngineTest.h"
#include "render/ColorLayer.h"
#include "render/ShaderProgram.h"

namespace engine {
namespace {

/// Writes what happens to it into a shared trace.
struct Traced : Node {
    Traced(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void draw() override { trace += name; }
    void onEnter() override {
        Node::onEnter();
        trace += "+" + name;
        if (whenEntering)
            whenEntering();
    }
    // The mark and the hook come before the base call, so the hook runs while the node is still
    // leaving. On entering, the base call comes first.
    void onExit() override {
        trace += "-" + name;
        if (whenExiting)
            whenExiting();
        Node::onExit();
    }

    std::string& trace;
    std::string name;
    std::function<void()> whenEntering;
    std::function<void()> whenExiting;
};

class NodeTest : public EngineTest {
protected:
    // Nodes that are still in the scene write to `trace` when they exit. They have to go before
    // the fixture's members are destroyed, as the scene belongs to the base and lasts longer.
    ~NodeTest() override { scene().removeAllChildren(); }

    Traced* add(Node& parent, const char* name, int zOrder = 0) {
        const Ref<Traced> node = make<Traced>(trace, name);
        parent.addChild(node, zOrder);
        // The returned pointer stays valid because the parent holds the node.
        return node;
    }
    std::string takeTrace() { return std::exchange(trace, {}); }
    std::string drawOrder() {
        // Drops the marks from entering, so that only the drawing is returned.
        trace.clear();
        render();
        return takeTrace();
    }

    std::string trace;
};

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// Children with a negative z come before their parent, the others after it. When `a` goes back to
// z = 1 it is drawn before `c` again, so a tie goes by the order of adding and not by the last
// change.
TEST_F(NodeTest, DrawsByZThenByOrderOfAdding) {
    Traced* parent = add(scene(), "P");
    Traced* a = add(*parent, "a", 1);
    add(*parent, "b", -1);
    add(*parent, "c", 1);
    Traced* d = add(*parent, "d");
    EXPECT_EQ(drawOrder(), "bPdac");

    a->setZOrder(5);
    EXPECT_EQ(drawOrder(), "bPdca");
    a->setZOrder(1);
    d->setVisible(false);
    EXPECT_EQ(drawOrder(), "bPac");
}

TEST_F(NodeTest, ConvertsThroughAnchorScaleRotationAndSkew) {
    Node* parent = show(Node::create(), {100, 50});
    parent->setScale(2);
    const Ref<Node> node = Node::create();
    parent->addChild(node);
    node->setContentSize({40, 20});
    node->setAnchor(kAnchorCenter);
    node->setPosition({10, 10});
    // The centre of the 40 x 20 node is at (10, 10), which puts its corner at (-10, 0). The parent
    // then doubles this and adds (100, 50).
    EXPECT_EQ(node->boundingBox(), (Rect{-10, 0, 40, 20}));
    EXPECT_EQ(node->worldBounds(), (Rect{80, 50, 80, 40}));

    node->setRotation(90);
    // The point is 20 to the right of the anchor. A clockwise quarter turn puts it 20 below, at
    // (10, -10) in the parent, and so at (120, 30) in the world.
    expectNear(node->toWorldSpace({40, 10}), {120, 30});
    expectNear(node->toNodeSpace({120, 30}), {40, 10});

    node->setRotation(0);
    node->setIgnoresAnchorForPosition(true);
    EXPECT_EQ(node->boundingBox().origin(), Vec2(10, 10));

    node->setSkew({45, 0});
    // The anchor point is now at (30, 20) in the parent. The point lies 10 above it, so a skew of
    // 45 degrees moves it 10 to the right.
    expectNear(node->nodeToParent().apply(Vec2(20, 20)), {40, 30});

    // A scale of zero cannot be inverted. The point asked for is the one the node has shrunk to,
    // and the answer must still be no.
    node->setScale(0);
    EXPECT_FALSE(node->containsWorldPoint({160, 90}));
}

TEST_F(NodeTest, FindsDirectChildrenByTagAndType) {
    const Ref<Node> plain = Node::create();
    scene().addChild(plain, 0, 7);
    scene().addChild(Scene::create(), 0, 7);
    plain->addChild(Node::create(), 0, 8);
    EXPECT_EQ(Node::create()->tag(), -1);

    EXPECT_EQ(scene().childByTag(7), plain.get());
    // The first child with the tag is a plain node, and the search does not go on to a later one
    // of the right type.
    EXPECT_EQ(scene().childByTag<Scene>(7), nullptr);
    EXPECT_EQ(scene().childByTag(8), nullptr);
    // Only a grandchild has this tag, so nothing is removed. The next call takes just the first of
    // the two children tagged 7.
    scene().removeChildByTag(8);
    scene().removeChildByTag(7);
    EXPECT_NE(scene().childByTag<Scene>(7), nullptr);

    const Ref<Node> front = Node::create();
    const Ref<Node> back = Node::create();
    scene().addChild(front, 5, 9);
    scene().addChild(back, 0, 9);
    // The lower z wins although it was added later, and this holds before a render has sorted the
    // children as well as after.
    EXPECT_EQ(scene().childByTag(9), back.get());
    render();
    EXPECT_EQ(scene().childByTag(9), back.get());
    back->setZOrder(6);
    EXPECT_EQ(scene().childByTag(9), front.get());
}

TEST_F(NodeTest, RefusesANullChildASecondParentAndALoop) {
    Node* first = show(Node::create());
    Node* second = show(Node::create());
    first->addChild(nullptr);
    // `second` is a child of the scene already, and a node has one parent at most.
    first->addChild(second);
    first->addChild(first);
    EXPECT_EQ(takeErrors().size(), 3U);
    EXPECT_TRUE(first->children().empty());

    const Ref<Node> root = Node::create();
    const Ref<Node> leaf = Node::create();
    root->addChild(leaf);
    // The root has no parent, so only the check for a loop can refuse this.
    leaf->addChild(root);
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_TRUE(leaf->children().empty());
    EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(NodeTest, EntersAndExitsOnceEachWhateverTheHooksDoToTheTree) {
    const Ref<Node> root = Node::create();
    Traced* a = add(*root, "a");
    Traced* b = add(*root, "b");
    add(*root, "c");
    // These hooks change the list of children while it is being walked. `d` enters at once, before
    // `b`, and must not enter again when the walk reaches it; `b` leaves inside the hook of `a`
    // and must not exit twice.
    a->whenEntering = [&] { add(*root, "d"); };
    a->whenExiting = [&] {
        b->removeFromParent();
        a->removeFromParent();
    };
    EXPECT_EQ(takeTrace(), "");

    scene().addChild(root);
    EXPECT_EQ(takeTrace(), "+a+d+b+c");
    root->removeFromParent();
    EXPECT_EQ(takeTrace(), "-a-b-c-d");
    // `a` and `b` removed themselves during the exit, so only the other two come back.
    scene().addChild(root);
    EXPECT_EQ(takeTrace(), "+c+d");
}

TEST_F(NodeTest, AChildOutlivesItsParent) {
    const Ref<Node> child = Node::create();
    // The parent is a temporary that dies at the end of this statement, and the child must not
    // keep a pointer to it.
    Node::create()->addChild(child);
    EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(NodeTest, RemovalPausesDescendantsAndCleanUpStopsThem) {
    const Ref<Node> parent = show(Node::create());
    Node* child = add(*parent, "a");
    int ticks = 0;
    child->schedule("tick", 0, [&](float) { ++ticks; });
    // Ten units in ten seconds make one unit per step, so the position and the tick count share
    // one expected value.
    child->runAction(moveBy(10, {10, 0}));
    const auto stepAndExpect = [&](int expected) {
        step(1);
        EXPECT_EQ(ticks, expected);
        EXPECT_FLOAT_EQ(child->position().x, expected);
    };

    stepAndExpect(1);
    // Without clean-up the timer and the action only pause, and go on when the parent is added
    // again. The later removal cleans up, so adding it once more brings nothing back.
    parent->removeFromParent(false);
    stepAndExpect(1);
    scene().addChild(parent);
    stepAndExpect(2);
    parent->removeFromParent();
    scene().addChild(parent);
    stepAndExpect(2);
}

TEST_F(NodeTest, ALockedShaderStays) {
    const Ref<ShaderProgram> program = make<ShaderProgram>("", "");
    const Ref<Node> node = Node::create();
    node->setShader(program);
    node->setShaderLocked(true);
    node->setShader(nullptr);
    EXPECT_EQ(node->shader(), program.get());
}

TEST_F(NodeTest, ARaisedEyeShrinksThePictureTowardsTheMiddleOfTheScreen) {
    Node* map = show(ColorLayer::create(withAlpha(kRed, kOpaque), {900, 580}), {-100, -100});
    map->setCameraEye({0, 0, 400});
    render();
    // The right edge would be at x = 800 and the top at y = 480. They come in to between 590 and
    // 620 and between 350 and 375, about half the way to the middle at (400, 240). The conversion
    // to world space leaves the eye out.
    EXPECT_THAT(colorAt({590, 350}), IsColor(kRed));
    EXPECT_THAT(colorAt({620, 350}), IsColor(kBlack));
    EXPECT_THAT(colorAt({590, 375}), IsColor(kBlack));
    EXPECT_EQ(map->toWorldSpace({100, 100}), Vec2(0, 0));
}

} // namespace
} // namespace engine
