// The new-player guide's rules and its overlay, with the sample's finger and mask, and fake rectangles in place of the
// windows that it points at.
#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "quests/guide/GuideHooks.h"
#include "quests/guide/GuideNode.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/guide/ScreenMaskNode.h"
#include "render/ColorLayer.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/support/UiTest.h"
#include "ui/text/MarkupLabel.h"
#include "ui/windows/WorldChildTag.h"
#include "world/display/HudHooks.h"

#include <map>

namespace {

// The y axis points up, so a larger y is higher on the screen in all the rectangles below.
constexpr Rect kScreen{0, 0, 800, 480};
constexpr Color kCyan{0, 255, 255};
// What tracedQuest() gives while no quest's row is pointed at.
constexpr uint16_t kNoQuest = NewPlayerGuider::kNoTracedQuest;

void run(const std::string& sql) {
    Query statement(sql);
    ASSERT_FALSE(statement.failed()) << sql;
    statement.next();
}

// For upright rectangles two opposite corners are enough: if both lie in the outer one, so does
// the rest.
bool within(const Rect& inner, const Rect& outer) {
    return outer.contains(inner.origin()) && outer.contains({inner.maxX(), inner.maxY()});
}

using GuideNodeTest = UiTest;

// With a single hole the first mask covers the whole screen, the second is hidden and the finger
// plays its frames on the hole's centre.
TEST_F(GuideNodeTest, OneHoleDarkensTheWholeScreenButTheHoleAndTheFingerTapsOnIt) {
    const Ref<GuideNode> overlay = GuideNode::create();
    ASSERT_TRUE(overlay);
    show(overlay);
    const Rect hole{100, 200, 60, 40};
    overlay->setGuidePos(hole);
    EXPECT_EQ(overlay->mask1()->area(), kScreen);
    EXPECT_EQ(overlay->mask1()->hole(), hole);
    EXPECT_FALSE(overlay->mask2()->isVisible());
    Sprite* finger = overlay->finger();
    EXPECT_EQ(finger->position(), hole.center());
    // The picture hangs slightly off its middle, at 45% of its width and 55% of its height.
    EXPECT_EQ(finger->anchor(), Vec2(0.45F, 0.55F));
    EXPECT_FALSE(finger->isFlipY());

    // Five frames of 0.15 seconds, round and round.
    const auto frameAt = [&](float seconds) {
        // The times of successive calls add up, as the animation goes on between them.
        runFor(seconds);
        return finger->frame();
    };
    const engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // Each check falls well inside a frame, so small differences in the steps do not matter: 0.07
    // is in the first, 0.22 in the second (0.15 to 0.30), 0.67 in the fifth (0.60 to 0.75), and
    // 0.82 is 0.07 into the next round.
    EXPECT_EQ(frameAt(0.07F), frames.find("guide_point/1"));
    EXPECT_EQ(frameAt(0.15F), frames.find("guide_point/2"));
    EXPECT_EQ(frameAt(0.45F), frames.find("guide_point/5"));
    EXPECT_EQ(frameAt(0.15F), frames.find("guide_point/1"));

    // A second pointer starts the tapping again where it now points.
    overlay->setGuidePos({400, 100, 50, 50});
    EXPECT_EQ(finger->position(), Vec2(425, 125));
    EXPECT_EQ(frameAt(0.07F), frames.find("guide_point/1"));
}

// One mask can leave only one hole, so for two holes the screen is cut in two and each mask
// darkens its own part. The finger then shows a drag from the first hole to the second.
TEST_F(GuideNodeTest, TwoHolesSplitTheScreenBetweenThemAndTheFingerSlidesFromTheFirst) {
    const Ref<GuideNode> overlay = GuideNode::create();
    ASSERT_TRUE(overlay);
    show(overlay);
    struct Case {
        const char* what;
        Rect from, to;
        Rect area1, area2;
    };
    // The cut runs midway through the gap between the holes. In the first case the gap reaches
    // from y 160 to y 300, so the cut is at 230; side by side it reaches from x 160 to x 500,
    // which gives 330. Holes that overlap sideways are cut by a horizontal line, others by a
    // vertical one. The names tell where the first hole lies in the first two cases, and where the
    // second lies in the next two.
    const Case cases[] = {
        {"below, overlapping sideways", {100, 100, 60, 60}, {120, 300, 60, 60}, {0, 0, 800, 230}, {0, 230, 800, 250}},
        {"above", {120, 300, 60, 60}, {100, 100, 60, 60}, {0, 230, 800, 250}, {0, 0, 800, 230}},
        {"side by side, to the right", {100, 100, 60, 60}, {500, 120, 60, 60}, {0, 0, 330, 480}, {330, 0, 470, 480}},
        {"to the left", {500, 120, 60, 60}, {100, 100, 60, 60}, {330, 0, 470, 480}, {0, 0, 330, 480}},
        // The second lies across the first's span without either edge of the first inside its own: they still
        // overlap sideways, and a vertical line through them would darken both holes.
        {"narrower, within the first's span",
         {100, 100, 300, 40},
         {200, 300, 40, 40},
         {0, 0, 800, 220},
         {0, 220, 800, 260}},
    };
    // The same overlay takes all the cases in turn, so each call must replace everything that the
    // one before it set.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        overlay->setGuidePos(c.from, c.to);
        EXPECT_EQ(overlay->hole1(), c.from);
        EXPECT_EQ(overlay->hole2(), c.to);
        EXPECT_EQ(overlay->mask1()->area(), c.area1);
        EXPECT_EQ(overlay->mask1()->hole(), c.from);
        EXPECT_EQ(overlay->mask2()->area(), c.area2);
        EXPECT_EQ(overlay->mask2()->hole(), c.to);
        EXPECT_TRUE(overlay->mask2()->isVisible());
        // A hole that reached over the cut would be darkened in part by the other mask.
        EXPECT_TRUE(within(c.from, c.area1) && within(c.to, c.area2)) << "each hole lies in its mask";
    }

    // The finger does not tap but glides from the first hole to the second in two seconds, and starts again.
    overlay->setGuidePos({100, 100, 60, 60}, {500, 120, 60, 60});
    Sprite* finger = overlay->finger();
    EXPECT_EQ(finger->frame(), engine::SpriteFrameCache::instance().find("guide_point/1"));
    // The centres are at x 130 and x 530, so the finger moves 200 a second: 330 after one second
    // and 430 after one and a half. At 2.1 seconds it is 0.1 into the second round, at 150. The
    // tolerances allow for whole frames.
    runFor(1);
    EXPECT_NEAR(finger->position().x, 330, 2);
    runFor(0.5F);
    EXPECT_NEAR(finger->position().x, 430, 2);
    EXPECT_EQ(finger->frame(), engine::SpriteFrameCache::instance().find("guide_point/1"));
    runFor(0.6F);
    EXPECT_NEAR(finger->position().x, 150, 5) << "from the first hole again";

    // Back to one hole: the second mask goes.
    overlay->setGuidePos({10, 10, 20, 20});
    EXPECT_FALSE(overlay->mask2()->isVisible());
    // The old second hole must be emptied too, not just hidden with its mask.
    EXPECT_EQ(overlay->hole2(), Rect{});
}

// The overlay holds back every touch outside the first hole. The second hole is only where the
// drag ends, so a tap there is held back as well.
TEST_F(GuideNodeTest, OnlyATouchInTheFirstHoleReachesWhatLiesBelow) {
    // Something to tap below the overlay; it reports each tap that reaches it as "map".
    addMap();
    const Ref<GuideNode> overlay = GuideNode::create();
    ASSERT_TRUE(overlay);
    show(overlay);
    overlay->setGuidePos({100, 100, 60, 60}, {500, 120, 60, 60});
    struct Case {
        Vec2 point;
        bool reaches;
    };
    // The corner (100, 100) belongs to the hole, while x 99 is just outside it.
    for (const auto& [point, reaches] : {Case{{130, 130}, true}, Case{{100, 100}, true}, Case{{530, 150}, false},
                                         Case{{300, 300}, false}, Case{{99, 130}, false}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        tap(point);
        // The events are taken after each tap, so every point is judged by its own.
        EXPECT_EQ(takeEvents(), reaches ? Strings{"map"} : Strings{});
    }
    // Off the scene it holds nothing back.
    overlay->removeFromParent();
    // The same point that was held back above.
    tap({300, 300});
    EXPECT_EQ(takeEvents(), Strings{"map"});
}

// The hint is set up without the overlay being in a scene. Its place is kept as given while the
// text fits on the screen, and is moved only if some of it would be cut off.
TEST_F(GuideNodeTest, TheHintStandsWhereItIsPutInCyanAndHides) {
    const Ref<GuideNode> overlay = GuideNode::create();
    ASSERT_TRUE(overlay);
    MarkupLabel* hint = overlay->hint();
    overlay->setLabelStr({300, 200}, "点击任务", {1, 0.5F});
    EXPECT_EQ(hint->getString(), "点击任务");
    EXPECT_EQ(hint->position(), Vec2(300, 200));
    EXPECT_EQ(hint->anchor(), Vec2(1, 0.5F));
    EXPECT_EQ(hint->getColor(), kCyan);
    EXPECT_EQ(hint->getFontSize(), 16);
    overlay->setlabelHide();
    EXPECT_EQ(hint->getString(), "");

    // Beside a control at the screen's edge the hint moves back just enough to be read whole.
    overlay->setLabelStr({770, 200}, "选一种药", {0, 0.5F});
    // The size is read after the text is set, as the expected places depend on it.
    const Size size = hint->contentSize();
    // The cases mean something only if the text does not fit: 30 are left to the right of x 770,
    // and as much to the left of x 30.
    ASSERT_GT(size.width, 40);
    // Anchored at its left edge, the text must begin its own width before the screen's right edge.
    EXPECT_FLOAT_EQ(hint->position().x, 800 - size.width);
    EXPECT_EQ(hint->position().y, 200);
    // Anchored at its right edge, the text would begin left of the screen, so it ends at x = its
    // width. It would also stick out at the top, so its middle comes down to half its height below
    // 480.
    overlay->setLabelStr({30, 475}, "选一种药", {1, 0.5F});
    EXPECT_FLOAT_EQ(hint->position().x, size.width);
    EXPECT_FLOAT_EQ(hint->position().y, 480 - size.height / 2);
}

TEST_F(GuideNodeTest, TheSampleMaskDarkensEveryBandEvenlyToItsEdges) {
    // A white ground, so that any darkening can be read from the colours.
    show(engine::ColorLayer::create({255, 255, 255, 255}, kScreen.size()));
    const Ref<ScreenMaskNode> mask = ScreenMaskNode::create();
    ASSERT_TRUE(mask);
    show(mask);
    // A hole that ends between two pixels, as rows and cells often do.
    mask->setSpaceRect({100.5F, 200.5F, 93.3F, 40.2F}, kScreen);
    render();
    // One point in a band well away from the hole serves as the measure for the others. It must
    // itself be dark, or a mask that draws nothing would pass the comparisons.
    const engine::Color band = colorAt({400, 100});
    EXPECT_LT(band.r, 200) << "the bands darken";
    // The hole spans x 100.5 to 193.8 and y 200.5 to 240.7. The points lie at the screen's edges
    // and just beyond the hole's right, upper and lower edges, where a seam between two bands or a
    // blurred border of the picture would show.
    for (const Vec2& point :
         {Vec2{0, 100}, Vec2{1, 300}, Vec2{194, 220}, Vec2{195, 220}, Vec2{150, 241}, Vec2{150, 199}, Vec2{799, 479}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        EXPECT_THAT(colorAt(point), IsColor(band, 6));
    }
    EXPECT_GT(colorAt({150, 220}).r, 240) << "the hole";
}

/// The guide in a bare scene: its hints come from a small table, and the windows it asks give fixed rectangles.
class GuideRulesTest : public UiTest {
protected:
    // The tables and the hooks are in place before init(), and each test then only has to change
    // `rows` or `states` and call the guide's triggers.
    GuideRulesTest() {
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        run("CREATE TABLE String (ID INTEGER, str TEXT)");
        run("CREATE TABLE NewGuiderStr (questId INTEGER, str TEXT)");
        // Texts by number. 60024 is there so that a hint could be found for it by mistake when a
        // quest lists 600024.
        for (const auto& [id, text] : std::map<int, std::string>{{60005, "点击任务"},
                                                                 {60023, "展开更多功能"},
                                                                 {60024, "不是这一条"},
                                                                 {60034, "拖入鉴定石"},
                                                                 {600024, "选择星门"},
                                                                 {2102, "向上滑动"}})
            run(fmt::format("INSERT INTO String VALUES ({}, '{}')", id, text));
        // NewGuiderStr names for each quest the hints it may show. Quest 109 has two rows, of
        // which the later counts.
        run("INSERT INTO NewGuiderStr VALUES (-1, '60005')");
        run("INSERT INTO NewGuiderStr VALUES (108, '60005,60023')");
        run("INSERT INTO NewGuiderStr VALUES (109, '60005')");
        run("INSERT INTO NewGuiderStr VALUES (109, '60034')");
        run("INSERT INTO NewGuiderStr VALUES (111, '60023')");
        run("INSERT INTO NewGuiderStr VALUES (113, '600024')");

        guideHooks().getGuidePos.fill([this](uint16_t questId) -> std::optional<Rect> {
            const auto row = rows.find(questId);
            return row == rows.end() ? std::nullopt : std::optional(row->second);
        });
        // A quest that a test has given no state counts as not listed.
        guideHooks().getQuestState.fill([this](uint16_t questId) {
            const auto state = states.find(questId);
            return state == states.end() ? QuestState::NotListed : state->second;
        });
        hudHooks().portrait.getRoleHeadGuidePos.fill([] { return kRoleHead; });
        hudHooks().miniMap.getBtnGroupShowBtnRect.fill([] { return kGroupShowButton; });
        guide().init();
    }

    static NewPlayerGuider& guide() { return *NewPlayerGuider::getInstance(); }
    // Valid only between init() and destroy(), since the guide has no overlay outside of them.
    static GuideNode& overlay() { return *guide().overlay(); }
    // Shown means being a child of the scene; an ended pointer is taken out of it and the overlay
    // itself is kept.
    static bool isShown() { return guide().overlay()->parent() == &scene(); }

    static constexpr Rect kRoleHead{10, 400, 70, 70};
    static constexpr Rect kGroupShowButton{700, 300, 40, 40};
    // Only these three quests have a row. Quest 110 has one and still starts no trace pointer, and
    // tests rely on 124 having none.
    std::map<uint16_t, Rect> rows{{108, {0, 180, 190, 24}}, {109, {0, 150, 190, 24}}, {110, {0, 120, 190, 24}}};
    std::map<uint16_t, QuestState> states;
};

// A text needs both tables: the number must be in the quest's own list, and the text comes from
// String. Whatever fails gives an empty string.
TEST_F(GuideRulesTest, AHintShowsOnlyWhereItsQuestListsItsNumber) {
    NewPlayerGuider& rules = guide();
    EXPECT_EQ(rules.get_guideText(108, 60005), "点击任务");
    EXPECT_EQ(rules.get_guideText(108, 60034), "") << "not in the quest's list";
    EXPECT_EQ(rules.get_guideText(109, 60005), "") << "a later row of the quest replaces the earlier";
    EXPECT_EQ(rules.get_guideText(109, 60034), "拖入鉴定石");
    EXPECT_EQ(rules.get_guideText(113, 600024), "选择星门");
    EXPECT_EQ(rules.get_guideText(113, 60024), "") << "600024 is a number of its own";
    EXPECT_EQ(rules.get_guideText(kNoQuest, 60005), "") << "the row of quest -1 lists nothing";
    EXPECT_EQ(rules.get_guideText(500, 60005), "") << "a quest without a row";

    struct Case {
        int kind;
        Vec2 expected;
    };
    const Rect rect{100, 200, 60, 40};
    // The centre is (130, 220), and each kind moves 50 away from it: 0 up to y 270, 1 down to y
    // 170, 2 left to x 80, 3 right to x 180. Other kinds give the origin.
    for (const auto& [kind, expected] : {Case{0, {130, 270}}, Case{1, {130, 170}}, Case{2, {80, 220}},
                                         Case{3, {180, 220}}, Case{4, {0, 0}}, Case{-1, {0, 0}}})
        EXPECT_EQ(NewPlayerGuider::getGuideRectPos(kind, rect), expected) << "kind " << kind;
}

// Follows a trace pointer through its life: it starts when a quest's kills are complete, moves
// with the quest's row, and ends when the row is tapped or is no longer there.
TEST_F(GuideRulesTest, TheTracePointerFollowsItsRowUntilTheRowIsTappedOrGone) {
    guide().onQuestKillCountFinished(108);
    EXPECT_EQ(guide().currentStep(), kGuideTrace);
    EXPECT_EQ(guide().tracedQuest(), 108);
    ASSERT_TRUE(isShown());
    EXPECT_EQ(overlay().zOrder(), NewPlayerGuider::kGuideZOrder);
    EXPECT_TRUE(overlay().isVisible());
    EXPECT_EQ(overlay().hole1(), rows[108]);
    EXPECT_EQ(overlay().hint()->getString(), "点击任务");
    // The row's centre is (95, 192), so the hint stands at (145, 192). The anchor at its left edge
    // lets the text run on to the right from there.
    EXPECT_EQ(overlay().hint()->position(), rows[108].center() + Vec2(50, 0)) << "right of the row";
    EXPECT_EQ(overlay().hint()->anchor(), Vec2(0, 0.5F));

    // While it runs, no other trace pointer starts; a change of the rows moves it along with its own.
    guide().onQuestKillCountFinished(109);
    EXPECT_EQ(guide().tracedQuest(), 108);
    // Changing the rectangle alone tells the guide nothing; it asks for the row again when it
    // hears that the items have changed.
    rows[108].y = 60;
    guide().onTasktraceItemChanged();
    EXPECT_EQ(overlay().hole1(), rows[108]);
    EXPECT_EQ(guide().tracedQuest(), 108);

    // A tap ends the step, takes the overlay out of the scene and forgets the quest, which frees
    // the way for the next trace pointer.
    guide().onTasktraceSelectItem();
    EXPECT_EQ(guide().currentStep(), kGuideNone);
    EXPECT_EQ(guide().tracedQuest(), kNoQuest);
    EXPECT_FALSE(isShown());

    // A quest whose hint is not listed gets the pointer alone; the dungeon's kill count and other quests start none.
    guide().onQuestKillCountFinished(109);
    EXPECT_EQ(guide().tracedQuest(), 109);
    // The hint that a trace pointer asks for is 60005, and the row that counts for quest 109 lists
    // 60034 alone.
    EXPECT_EQ(overlay().hint()->getString(), "");
    rows.erase(109);
    guide().onTasktraceItemChanged();
    EXPECT_EQ(guide().currentStep(), kGuideNone) << "a row that has gone ends the step";
    EXPECT_FALSE(isShown());
    // Quest 110 shows that a row by itself is not enough to start the pointer.
    for (const int questId : {110, 1001, 500}) {
        guide().onQuestKillCountFinished(questId);
        EXPECT_EQ(guide().currentStep(), kGuideNone) << questId;
    }
}

// Goes through the triggers by quest number: accepting, handing in, and arriving at a quest's
// creature. Accepting or handing in a listed quest replaces the step that is running, without a
// stop in between.
TEST_F(GuideRulesTest, AcceptedAndHandedInQuestsStartTheirSteps) {
    struct Case {
        int questId;
        int step;
    };
    for (const auto& [questId, step] :
         {Case{108, kGuideConsolidate}, Case{109, kGuideIdentify}, Case{110, kGuideFuben}, Case{111, kGuideLuckyDraw},
          Case{113, kGuideStarGate}, Case{114, kGuideGuild}, Case{116, kGuideEquipLevelUp}, Case{117, kGuideInlay},
          Case{119, kGuideMail}, Case{124, kGuideIdentifyAgain}, Case{149, kGuideLadder}}) {
        // Each replaces the step before it.
        guide().onAcceptQuest(questId);
        EXPECT_EQ(guide().currentStep(), step) << "accepting " << questId;
        // The overlay is up for each of these steps, also for quests that have no row in `rows`.
        EXPECT_TRUE(isShown()) << questId;
    }
    for (const auto& [questId, step] :
         {Case{1009, kGuideUseItem}, Case{1027, kGuideEquip}, Case{1031, kGuideSkillLevelUp}}) {
        guide().onFinishQuest(questId);
        EXPECT_EQ(guide().currentStep(), step) << "handing in " << questId;
    }
    // Quests that start nothing leave the step as it is.
    guide().onAcceptQuest(107);
    // 1009 starts a step when handed in and 108 when accepted; here each comes by the other
    // trigger and must do nothing.
    guide().onAcceptQuest(1009);
    guide().onFinishQuest(108);
    // Still the step of quest 1031, the last of the loop, which points at the role's portrait.
    EXPECT_EQ(guide().currentStep(), kGuideSkillLevelUp);
    EXPECT_EQ(overlay().hole1(), kRoleHead);

    // Reaching a quest's creature starts the fighting lessons only while the quest is in progress.
    for (const auto& [questId, step] :
         {Case{1001, kGuideAttack}, Case{1004, kGuideAttack}, Case{1005, kGuideAutoFight}}) {
        // Clears the step of the case before, so that the check for no step says something about
        // this quest.
        guide().stopGuide();
        // No state is set yet, so the quest counts as not listed. The same call starts the lesson
        // once the state is InProgress.
        guide().onQuestFindpathEnd(questId);
        EXPECT_EQ(guide().currentStep(), kGuideNone) << questId << " before it is taken";
        states[static_cast<uint16_t>(questId)] = QuestState::InProgress;
        guide().onQuestFindpathEnd(questId);
        EXPECT_EQ(guide().currentStep(), step) << questId;
    }
}

// After the free draw the step goes on without a pointer, and only closing the draw's own window
// ends it. Until then the step still blocks the triggers that need the guide to be idle.
TEST_F(GuideRulesTest, TheLuckyDrawsFreeDrawTakesThePointerAwayButKeepsTheStep) {
    guide().onAcceptQuest(111);
    EXPECT_EQ(overlay().hole1(), kGroupShowButton);
    EXPECT_EQ(overlay().hint()->getString(), "展开更多功能");
    EXPECT_EQ(overlay().hint()->position(), kGroupShowButton.center() - Vec2(50, 0)) << "left of the button";
    EXPECT_EQ(overlay().hint()->anchor(), Vec2(1, 0.5F));

    guide().onTianmingSuccess();
    EXPECT_EQ(guide().currentStep(), kGuideLuckyDraw);
    EXPECT_EQ(guide().tracedQuest(), kNoQuest);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(overlay().hint()->getString(), "") << "clear empties the hint";

    // The triggers that wait for no step wait, and closing another window changes nothing.
    guide().onQuestKillCountFinished(108);
    states[108] = QuestState::Acceptable;
    // Finished kills, an NPC's talk and automatic action all leave a running step alone, whereas
    // accepting a quest would replace it.
    guide().onNpcTaskTalkShow(108);
    guide().onAutoAction();
    // The tag decides: a window that does not belong to the step is ignored.
    guide().onUiClose(kUiInstance);
    EXPECT_EQ(guide().currentStep(), kGuideLuckyDraw);
    EXPECT_FALSE(isShown());
    guide().onUiClose(kUiTianming);
    EXPECT_EQ(guide().currentStep(), kGuideNone);
}

// The one lesson here with two holes set by the guide itself and not by a window's rectangle.
// Automatic action starts it if no step is running.
TEST_F(GuideRulesTest, TheSwipeLessonSlidesUpTheMiddleOfTheScreen) {
    guide().onAutoAction();
    EXPECT_EQ(guide().currentStep(), kGuideSwipe);
    // Both holes are centred on x 400. Their centres are at y 190 and y 290, so the hint at y 240
    // stands midway between them.
    EXPECT_EQ(overlay().hole1(), Rect(360, 165, 80, 50));
    EXPECT_EQ(overlay().hole2(), Rect(360, 265, 80, 50));
    EXPECT_EQ(overlay().hint()->getString(), "向上滑动") << "the table of texts, not the quest's list";
    EXPECT_EQ(overlay().hint()->position(), Vec2(400, 240));
    EXPECT_EQ(overlay().hint()->anchor(), Vec2(0.5F, 0.5F));
    guide().stopGuide();
    EXPECT_EQ(guide().currentStep(), kGuideNone);
    EXPECT_FALSE(isShown());
}

// Each step has a window whose closing ends it. After strengthening or identifying, the guide
// points at the quest's row again if there is one; the other steps simply end.
TEST_F(GuideRulesTest, AClosedWindowEndsItsStepOrLeadsBackToTheQuestsRow) {
    // `start` brings the guide to `step`. Closing the window `otherTag` must change nothing, and
    // closing `tag` must lead to `after` with the quest `traced`.
    struct Case {
        const char* what;
        std::function<void()> start;
        int step;
        int otherTag;
        int tag;
        int after;
        uint16_t traced;
    };
    // Quests 109 and 124 close the same window, but only 109 has a row to go back to, so 124 ends
    // with no step. Quest 110 has a row and ends all the same, because the dungeon step does not
    // lead back.
    const Case cases[] = {
        {"strengthen", [] { guide().onAcceptQuest(108); }, kGuideConsolidate, kUiRole, kUiStrengthen, kGuideTrace, 108},
        {"identify", [] { guide().onAcceptQuest(109); }, kGuideIdentify, kUiMount, kUiStrengthen, kGuideTrace, 109},
        {"identify again, whose row is missing", [] { guide().onAcceptQuest(124); }, kGuideIdentifyAgain, kUiSkill,
         kUiStrengthen, kGuideNone, kNoQuest},
        {"dungeons", [] { guide().onAcceptQuest(110); }, kGuideFuben, kUiInstance, kUiDuplicate, kGuideNone, kNoQuest},
        {"star gate", [] { guide().onAcceptQuest(113); }, kGuideStarGate, kUiDuplicate, kUiInstance, kGuideNone,
         kNoQuest},
        {"inlay", [] { guide().onAcceptQuest(117); }, kGuideInlay, kUiMail, kUiStrengthen, kGuideNone, kNoQuest},
        {"use item, then settings",
         [] {
             // Two triggers are needed here: handing in 1009 starts the step of using an item, and
             // closing the item's tip leads on to the settings.
             guide().onFinishQuest(1009);
             guide().onItemTipClose();
         },
         kGuideHookSet, kUiStrengthen, kUiHookSet, kGuideNone, kNoQuest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may leave a trace pointer behind, as the first two do; each starts from an idle
        // guide.
        guide().stopGuide();
        c.start();
        EXPECT_EQ(guide().currentStep(), c.step);
        guide().onUiClose(c.otherTag);
        EXPECT_EQ(guide().currentStep(), c.step) << "another window";
        guide().onUiClose(c.tag);
        EXPECT_EQ(guide().currentStep(), c.after);
        EXPECT_EQ(guide().tracedQuest(), c.traced);
        // Of the results in the table, only the way back to the row leaves the overlay in the
        // scene.
        EXPECT_EQ(isShown(), c.after == kGuideTrace);
    }
}

// Leaving must free the overlay and the finger's pictures, and yet the rules go on working without
// them until init() builds the overlay anew.
TEST_F(GuideRulesTest, LeavingTheWorldEndsTheStepAndLetsTheOverlayAndItsFingerGo) {
    guide().onQuestKillCountFinished(108);
    // A weak reference does not keep the overlay alive, so finding it empty after destroy() proves
    // that nothing else holds the overlay, the scene included.
    const Weak<GuideNode> overlay = guide().overlay();
    guide().destroy();
    EXPECT_EQ(guide().currentStep(), kGuideNone);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(guide().overlay(), nullptr);
    // The finger's frames must leave the shared cache as well, or their picture would stay in
    // memory outside the world.
    EXPECT_EQ(engine::SpriteFrameCache::instance().find("guide_point/1"), nullptr);
    // Outside the world a trigger runs the step without a pointer; entering again brings the overlay back.
    guide().onAcceptQuest(110);
    // Step and overlay are separate: the step is set although there is nothing to show it with.
    EXPECT_EQ(guide().currentStep(), kGuideFuben);
    guide().stopGuide();
    guide().init();
    // Proves that the new overlay is in use: the pointer is in the scene again.
    guide().onQuestKillCountFinished(108);
    EXPECT_TRUE(isShown());
}

} // namespace
