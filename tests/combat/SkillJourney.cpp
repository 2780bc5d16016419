/*
 * Plays through the skills: the bar, casting and cooling down, effects and missiles, the automatic
 * choice, learning and raising, boss patterns and the player's death. Each test enters through
 * enterAs, then presses buttons, calls a manager or sends a server message. It compares the
 * requests that the client makes, the effects on the map and the state kept in SkillManager. Some
 * messages are written and read as plain 32-bit words, so that those tests pin down the layout as
 * well as the meaning.
 */
#include "combat/CombatJourney.h"

#include "combat/bar/ShortCutUiLayer.h"
#include "combat/effects/BossSkillManager.h"
#include "combat/effects/SkillAnimManager.h"
#include "combat/effects/SkillEffect.h"
#include "controls/Button.h"
#include "driver/Screen.h"
#include "foundation/GameShaders.h"
#include "foundation/config/CFGReader.h"
#include "render/ShaderCache.h"
#include "render/Sprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/widgets/CDButton.h"
#include "ui/widgets/CheckButton.h"
#include "world/World.h"
#include "world/animation/AnimationCache.h"
#include "world/map/MapManager.h"

#include <set>

namespace {

using testing::Contains;
using enum eSkillQueryState;

class SkillJourney : public CombatJourney {
protected:
    // Tags run one ahead of slots: pressSlot(0) casts the skill whose cooldown slotButton(1)
    // shows.
    static CDButton& slotButton(int tag) { return *ShortCutUi::layer()->child<CDButton>(tag); }
    // Greyness is told by the shader, compared by address with the one in the shader cache.
    static bool isGrey(const CDButton& button) {
        return button.btnSprite()->shader() == engine::ShaderCache::instance().find(kShaderGrey);
    }

    static SkillEffect* effectOf(uint32_t skillId) {
        return SkillAnimManager::getInstance()->findSkillAnim(localPlayer()->getId(), skillId);
    }
    // An effect can exist without being seen: a missile is hidden before it flies and after it
    // hits, and its object is then used again. So existence alone is not enough here.
    static bool isShowing(uint32_t skillId) { return effectOf(skillId) && effectOf(skillId)->node()->isVisible(); }

    // Asking can change the answer: a plan that names a skill the player lacks is dropped by the
    // query that meets it, so two calls in a row may differ.
    static std::pair<int, eSkillQueryState> query() {
        eSkillQueryState state = Ready;
        const int id = skills().querySkill(state, false);
        return {id, state};
    }

    // The message id is computed from the name and the words become the body byte for byte, in the
    // machine's own byte order: 5 words make 20 bytes.
    void sendWords(std::string_view name, std::vector<uint32_t> words) {
        const auto* first = reinterpret_cast<const uint8_t*>(words.data());
        send(MessageWriter(message_id_crc(name), Bytes(first, first + words.size() * sizeof(uint32_t))));
    }

    void tapGridSlot(int slot) { tap(findChild(getUiNode(kUiSkill), {0, 1, slot})); }
};

// Leaves out the two words that precede the body, and any bytes at the end that do not fill a
// word. A message of 36 bytes has 9 words and gives 7. The min keeps the start within the vector
// when there are fewer than two words, which gives an empty result.
std::vector<uint32_t> bodyWords(const Bytes& message) {
    std::vector<uint32_t> words(message.size() / sizeof(uint32_t));
    std::copy_n(message.begin(), words.size() * sizeof(uint32_t), reinterpret_cast<uint8_t*>(words.data()));
    return {words.begin() + std::min<ptrdiff_t>(2, std::ssize(words)), words.end()};
}

} // namespace

TEST_F(SkillJourney, TheAttackButtonChasesAndKillsABoarThatStrikesBack) {
    enterAs(kClassWarrior);
    const RoleId boar = spawnNearby(kBoar, {220, 0});
    // Enough health to last for several blows and so leave the boar time to strike back. Unlike a
    // spawnDummy boar it keeps its typeId.
    world().find(boar)->hp = world().find(boar)->maxHp = 200;
    const Vec2 button = findUi<ShortCutUi>()->getAttackBtnRect().center();
    // The finger stays down until the boar is dead, so this one touch has to bring both the chase
    // and the repeated blows.
    touch(engine::TouchPhase::Began, button);

    const auto request = expectRequest<NET_SIC_skill>();
    EXPECT_EQ(request.targetId, boar);
    EXPECT_EQ(request.skillId, 1010101U);
    // The boar starts 220 away, so a cast from within 72 shows that the player walked up first.
    EXPECT_LE(glm::distance(request.position.toVec2(), world().find(boar)->position), 72);
    waitUntil([&] { return !roles().findRole(boar); }, "the boar's death");
    touch(engine::TouchPhase::Ended, button);
    EXPECT_LT(localPlayer()->getAttribute(kAttrHp), localPlayer()->getAttribute(kAttrMaxHp));
    EXPECT_THAT(sounds, Contains("SkillSound/hit"));
    waitText("获得经验");
}

TEST_F(SkillJourney, TheBarKeepsItsCornerFromTheMapAndRisesAboveTheSystemMenu) {
    enterAs(kClassWarrior);
    ShortCutUi& bar = *findUi<ShortCutUi>();
    const Vec2 start = localPlayer()->getPosition();
    // Beside the buttons, in the two parts of the corner.
    for (const Vec2& kept : {Vec2(795, 225), Vec2(612, 146)}) {
        for (int slot = 0; slot < ShortCutUiLayer::kSlotCount; ++slot)
            ASSERT_FALSE(bar.getSkillBtnRect(slot).contains(kept)) << slot;
        ASSERT_FALSE(bar.getAttackBtnRect().contains(kept));
        tap(kept);
    }
    wait(1);
    EXPECT_EQ(localPlayer()->getPosition(), start);
    // The counterpart: a tap away from the corner does reach the map and moves the player.
    tap({500, 100});
    wait(1);
    EXPECT_NE(localPlayer()->getPosition(), start);

    const auto heightAfter = [&](float seconds) {
        wait(seconds);
        return ShortCutUi::layer()->position().y;
    };
    bar.showUi(false, false);
    // Hidden without a slide: the bar is at its low position with no time having passed.
    EXPECT_EQ(heightAfter(0), -240);
    bar.showUiUpSystemUi(true);
    EXPECT_EQ(heightAfter(0.35F), 70);
    // Asking twice to rise takes a single request to come down again. The slide is still under way
    // after 0.2 seconds and complete after 0.35.
    bar.showUiUpSystemUi(true);
    bar.showUiUpSystemUi(false);
    EXPECT_GT(heightAfter(0.2F), -240);
    EXPECT_EQ(heightAfter(0.15F), -240);
}

TEST_F(SkillJourney, TheBarsIconsShareTheSheetOfTheirClassAndNoOtherIsRead) {
    enterAs(kClassMage);
    const auto& frames = engine::SpriteFrameCache::instance();
    // Collects texture addresses, so a size of 1 means that all five icons lie on the same
    // texture.
    std::set<const engine::Texture*> textures;
    for (const int base : {10201, 10202, 10203, 10204, 10205}) {
        const engine::SpriteFrame* icon = frames.find(fmt::format("skill_{}", base));
        ASSERT_TRUE(icon) << base;
        textures.insert(icon->texture());
    }
    EXPECT_EQ(textures.size(), 1U);
    const auto isRead = [&](std::string_view sheet) {
        return frames.hasSheet(artPath("ICON", fmt::format("skillicons_{}.plist", sheet)));
    };
    EXPECT_TRUE(isRead("mage"));
    for (const char* other : {"warrior", "assassin", "shared"})
        EXPECT_FALSE(isRead(other)) << other;
}

TEST_F(SkillJourney, ACastCoolsDownOnlyOnceConfirmedAndGreysWithoutMana) {
    enterAs(kClassWarrior);
    const RoleId dummy = spawnDummy({60, 0});
    EXPECT_FALSE(isGrey(slotButton(1)));
    EXPECT_TRUE(isGrey(slotButton(6)));
    pressSlot(3);
    expectNoRequest<NET_SIC_skill>();

    // Holds back the confirmation to show the state between request and answer: the effect already
    // plays while the cooldown has not begun.
    server().holdAnswer<NET_SIC_skill>();
    pressSlot(0);
    const Vec2 at = localPlayer()->getPosition();
    // The body is the map id, the position as x, 0 and y, the target, and the skill id twice. The
    // coordinates are floats sent as their raw bits, hence bit_cast.
    EXPECT_EQ(bodyWords(expectRequestBytes("NET_SIC_skill")),
              (std::vector<uint32_t>{static_cast<uint32_t>(MapManager::getInstance()->getCurMapId()),
                                     std::bit_cast<uint32_t>(at.x), 0, std::bit_cast<uint32_t>(at.y), dummy, 1010201,
                                     1010201}));
    EXPECT_TRUE(isShowing(1010201));
    EXPECT_TRUE(slotButton(1).isReady());
    EXPECT_EQ(skills().getSkillDataEx(1010201).cdLeft, 0);

    server().releaseAnswer<NET_SIC_skill>();
    wait(1);
    // The cooldown lasts 4 seconds: after one of them three quarters of the sweep and 3 seconds
    // are left.
    EXPECT_NEAR(slotButton(1).sweepPercentage(), 75, 2);
    EXPECT_NEAR(skills().getSkillDataEx(1010201).cdLeft, 3, 0.1);
    pressSlot(0);
    expectNoRequest<NET_SIC_skill>();

    // 14 mana pays for the skill on button 1 but not for the one on button 2, and button 0 does
    // not turn grey either. The wait below outlasts the 3 seconds that remain of the cooldown.
    world().setMp(world().player().id, 14);
    wait(3.2F);
    EXPECT_TRUE(slotButton(1).isReady());
    EXPECT_FALSE(isGrey(slotButton(1)));
    EXPECT_TRUE(isGrey(slotButton(2)));
    EXPECT_FALSE(isGrey(slotButton(0)));
}

TEST_F(SkillJourney, AnEightWaySlashIsMirroredForTheRightHandFacings) {
    enterAs(kClassWarrior);
    const RoleId right = spawnDummy({60, 0});
    const RoleId left = spawnDummy({-60, 0});
    for (const auto& [target, facing, mirrored] : {std::tuple{right, kDirRight, true}, {left, kDirLeft, false}}) {
        // Both dummies are equally far away, so the target has to be chosen explicitly.
        roles().setSelectedRole(target);
        pressAttack();
        waitUntil([] { return isShowing(1010101); }, "the slash");
        EXPECT_EQ(localPlayer()->getRoleDir(), facing);
        EXPECT_EQ(effectOf(1010101)->node()->isFlipX(), mirrored) << facing;
        // Lets the slash run out. Both rounds use the same skill id, so a slash still showing
        // would end the next wait at once.
        wait(2);
    }
}

TEST_F(SkillJourney, AMissileWaitsFliesAndHitsUnlessItsTargetIsGone) {
    constexpr uint32_t kDart = 1030201;
    enterAs(kClassAssassin);
    const RoleId dummy = spawnDummy({200, 0});
    pressSlot(0);
    // The missile does not appear with the press. After 0.55 seconds it has covered about 110 of
    // the 200 to its target, and 0.35 seconds later it has hit.
    EXPECT_FALSE(isShowing(kDart));
    wait(0.55F);
    ASSERT_TRUE(isShowing(kDart));
    EXPECT_NEAR(effectOf(kDart)->node()->position().x - localPlayer()->getPosition().x, 110, 20);
    EXPECT_THAT(sounds, testing::Not(Contains("SkillSound/hit")));
    wait(0.35F);
    EXPECT_FALSE(isShowing(kDart));
    EXPECT_THAT(sounds, Contains("SkillSound/hit"));
    // The number shown is the damage, which is what the dummy has lost of its million.
    waitText(std::to_string(1'000'000 - world().find(dummy)->hp));

    // Remembered to show that the second cast uses the same object again. The following wait lets
    // the cooldown pass, and the sounds are cleared so that the first hit is not counted twice.
    const SkillEffect* first = effectOf(kDart);
    wait(3.5F);
    sounds.clear();
    pressSlot(0);
    wait(0.4F);
    // The target goes after the cast but before the hit, so the missile has to vanish without a
    // hit sound.
    world().remove(dummy);
    wait(1);
    EXPECT_EQ(effectOf(kDart), first);
    EXPECT_FALSE(isShowing(kDart));
    EXPECT_THAT(sounds, testing::Not(Contains("SkillSound/hit")));
}

TEST_F(SkillJourney, AnotherPlayersMissileHitsWithoutTheHitSound) {
    constexpr uint32_t kDart = 1030201;
    constexpr RoleId kStranger = 101;
    enterAs(kClassAssassin);
    const RoleId dummy = spawnDummy({100, 0});
    // The caster must be a player whom the client already knows, as the effect is started for that
    // id directly, without a message.
    ASSERT_TRUE(roles().findPlayer(kStranger));
    SkillAnimManager::getInstance()->useAnims(kDart, kStranger, dummy, false, Role::kNoAttackVariant);
    const SkillEffect* missile = SkillAnimManager::getInstance()->findSkillAnim(kStranger, kDart);
    ASSERT_TRUE(missile);
    waitUntil([&] { return missile->node()->isVisible(); }, "the missile");
    // The missile is hidden when it hits, so its disappearance marks the moment at which a sound
    // would have been played.
    waitUntil([&] { return !missile->node()->isVisible(); }, "the hit");
    EXPECT_THAT(sounds, testing::Not(Contains("SkillSound/hit")));
}

TEST_F(SkillJourney, AMagesBeamHitsAtOnceAndItsParticlesOnArrival) {
    constexpr uint32_t kBolt = 1020101;
    enterAs(kClassMage);
    const RoleId dummy = spawnDummy({160, 0});
    // Variant 1 hits at 0.3 seconds and shows until 0.9, while variant 0 hits and ends together at
    // 0.71. At 0.5 seconds variant 1 has one hit and variant 0 none, and both are visible.
    for (const auto& [variant, hitsAt, endsAt] : {std::tuple{1, 0.3F, 0.9F}, {0, 0.71F, 0.71F}}) {
        sounds.clear();
        SkillAnimManager::getInstance()->useAnims(kBolt, localPlayer()->getId(), dummy, false, variant);
        const auto hit = [&] { return std::ranges::count(sounds, "SkillSound/hit"); };
        for (float time = 0; time < 1.2F; time += kFrameSeconds, step()) {
            // Frames within 0.04 seconds of a change are left out, since the change may fall on
            // either side of them.
            if (std::abs(time - hitsAt) > 0.04F && std::abs(time - endsAt) > 0.04F && std::abs(time - 0.3F) > 0.04F) {
                ASSERT_EQ(hit(), time > hitsAt ? 1 : 0) << variant << " at " << time;
                ASSERT_EQ(isShowing(kBolt), time > 0.3F && time < endsAt) << variant << " at " << time;
            }
        }
    }
}

TEST_F(SkillJourney, TheChoiceFollowsPlanPriorityRangeManaAndShield) {
    enterAs(kClassMage, 5);
    roles().setSelectedRole(spawnDummy({220, 0}));
    // The shield comes first while its buff is missing. Once the buff is there, the choice moves
    // on to an attack.
    EXPECT_EQ(query(), std::pair(1020701, ReadyShield));
    send(NET_SIS_add_role_buffer{.roleId = localPlayer()->getId(), .buffId = 1020701});
    EXPECT_EQ(query(), std::pair(1020501, Ready));

    // A plan stays while it cannot run, unless it names a skill that the player has no entry of.
    skills().planUseSkill(1020101);
    EXPECT_EQ(query(), std::pair(1020101, OutOfRange));
    // A warrior's skill, which the mage has no entry of: the next query answers NotNow and drops
    // the plan, and the one after it chooses freely again.
    skills().planUseSkill(1010101);
    EXPECT_EQ(query(), std::pair(kNoSkill, NotNow));
    EXPECT_EQ(query(), std::pair(1020501, Ready));

    localPlayer()->setAttribute(kAttrAttackSpeed, 100);
    skills().runSkillCd(1020101);
    // Running this one leaves cdLeft at 0, unlike 1020101. Afterwards the query answers NotNow
    // although 1020501, which was ready before, has not been run itself.
    skills().runSkillCd(1020601);
    EXPECT_NEAR(skills().getSkillDataEx(1020101).cdLeft, 1.798, 0.001);
    EXPECT_EQ(skills().getSkillDataEx(1020601).cdLeft, 0);
    EXPECT_EQ(query(), std::pair(kNoSkill, NotNow));
    localPlayer()->setAttribute(kAttrMp, 0);
    step();
    EXPECT_EQ(query(), std::pair(kNoSkill, NoMana));
    // Just outlasts the cooldown of 1.798 seconds. The answer then is no longer NoMana but
    // OutOfRange, as the dummy still stands 220 away.
    wait(1.8F);
    EXPECT_EQ(query(), std::pair(kNoSkill, OutOfRange));

    travelTo(kSampleField, {272, 704});
    // The shield's effect belongs to the buff: it survives the change of map and ends when the
    // buff is removed.
    EXPECT_TRUE(isShowing(1020701));
    send(NET_SIS_remove_role_buffer{.roleId = localPlayer()->getId(), .buffId = 1020701});
    EXPECT_FALSE(isShowing(1020701));

    // Nor does a plan outlast the world.
    skills().planUseSkill(1020101);
    World::getInstance()->returnToSelectRole();
    waitText("选择角色");
    playSelectedRole();
    EXPECT_NE(query().first, 1020101);
}

TEST_F(SkillJourney, AChargeCarriesTheWarriorToItsTarget) {
    enterAs(kClassWarrior, 2);
    const RoleId boar = spawnDummy({250, 0});
    pressSlot(2);
    waitUntil([] { return isShowing(1010401); }, "the charge");
    wait(0.5F);
    EXPECT_FALSE(isShowing(1010401));
    // The player started 250 away and stops 50 short of the target.
    EXPECT_NEAR(glm::distance(localPlayer()->getPosition(), roles().findRole(boar)->getPosition()), 50, 1);
    EXPECT_TRUE(roles().findRole(boar)->getRoleState(kStateDizzy));
}

TEST_F(SkillJourney, GatheringIsBrokenOffByWalking) {
    constexpr uint32_t kChest = 1000102;
    enterAs(kClassWarrior);
    const RoleId chest = spawnNearby(kChest, {150, 0});
    // Slightly above the chest's own position. World positions are turned into screen positions
    // only when tapped, because the view moves with the player.
    const Vec2 place = world().find(chest)->position + Vec2(0, 20);
    tap(onScreen(place));
    EXPECT_EQ(expectRequest<NET_SIC_skill>().skillId, 9000201U);
    wait(0.5F);
    // Walking off half a second into the gathering must make the client report the interruption,
    // with the skill id as the only word.
    tap(onScreen(localPlayer()->getPosition() - Vec2(60, 0)));
    EXPECT_EQ(bodyWords(expectRequestBytes("NET_SIC_skill_interrupt")), std::vector<uint32_t>{9000201});
    wait(3);
    // The second attempt runs to its end, so an interrupted one leaves the chest closed but still
    // usable.
    tap(onScreen(place));
    waitUntil([&] { return !roles().findRole(chest); }, "the chest to open");
}

TEST_F(SkillJourney, ASkillIsRaisedWhileTheMaterialLasts) {
    enterAs(kClassWarrior, 20);
    inventory().takeAll();
    inventory().give(1300037, 2);
    inventory().give(1500082);
    step();
    openWindow(kUiSkill);
    waitText("2/1");
    press("studyBtnPressed");
    waitText("是否消耗1初级技能残页，把烈焰斩升到2级？");
    // Has to be a variable, because the iterator found in it is dereferenced afterwards.
    const auto boxes = screen::nodes();
    // Ticks the check box of the question. The next raise, to level 3, then goes through without
    // asking.
    tap(std::ranges::find_if(boxes, [](const auto& seen) { return dynamic_cast<CheckButton*>(seen.node); })->node);
    tapText("确定");
    EXPECT_EQ(bodyWords(expectRequestBytes("NET_SIC_level_up_skill")),
              (std::vector<uint32_t>{10102, kNoId, kNoId, kNoId}));
    waitText("烈焰斩升到了2级！");
    waitText("1/1");

    press("studyBtnPressed");
    waitText("等级：3");
    // Clears the requests of the two successful raises, so that the check below sees only what the
    // third press does. Both pages are spent by then.
    forgetRequests();
    press("studyBtnPressed");
    waitText("升级材料不足！");
    expectNoRequest<NET_SIC_level_up_skill>();

    tapGridSlot(7);
    waitText("开启条件");
    press("studyBtnPressed");
    waitText("领悟了新技能：吐纳心法");
    EXPECT_FALSE(hasText("开启条件"));
}

TEST_F(SkillJourney, AShortCountIsRedAndTheTopLevelIsNotOffered) {
    enterAs(kClassWarrior);
    inventory().takeAll();
    inventory().give(1300039, 2);
    // Level 14 is the last that can still be raised. That takes 3 pages and 2 are there, so the
    // count turns red, but the button stays enabled.
    sendWords("NET_SIS_update_skill", {10102, 14, 0, 0, 0});
    openWindow(kUiSkill);
    waitText("2/3");
    const auto* button = childOf<engine::Button>(getUiNode(kUiSkill), 0, 0);
    EXPECT_EQ(childOf(getUiNode(kUiSkill), 2, 3, 3)->color(), engine::kRed);
    EXPECT_TRUE(button->isEnabled());

    sendWords("NET_SIS_update_skill", {10102, 15, 0, 0, 0});
    waitText("等级：15");
    EXPECT_FALSE(hasText("升级条件"));
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(SkillJourney, TheTopLevelOpensItsOwnClassBoundSkill) {
    enterAs(kClassWarrior);
    openWindow(kUiSkill);
    tapGridSlot(10);
    waitText("旋风斩达到15级后将自动开启");
    // The words are the base id, the level, 0, the value and 0. Base 10103 at level 15 gives the
    // skill id 1010315, which replaces 1010301 and holds the value 77.
    sendWords("NET_SIS_update_skill", {10103, 15, 0, 77, 0});
    waitTextGone("自动开启");
    EXPECT_EQ(skills().getSkillDataEx(1010315).skillValue, 77U);
    EXPECT_FALSE(skills().isSkillExist(1010301));
    EXPECT_TRUE(skills().getSkillDataEx(6000302).opened);
    // The id shows that this skill has a real entry. It remains closed, so reaching the top level
    // opens the skill that belongs to 10103 and not this one as well.
    EXPECT_EQ(skills().getSkillDataEx(6000301).data.ID, 6000301);
    EXPECT_FALSE(skills().getSkillDataEx(6000301).opened);
}

TEST_F(SkillJourney, TheServersListsAreTakenAsTheyCome) {
    enterAs(kClassWarrior);
    // A count of 2, then five words for each skill. Base 55555 is unknown and must be skipped, and
    // its value 9 must not end up in the shared INVALID_SKILLDATAEX. Base 10105 at level 3 becomes
    // 1010503 with the value 8.
    sendWords("NET_SIS_get_role_init_state_skill", {2, 55555, 1, 0, 9, 0, 10105, 3, 0, 8, 0});
    EXPECT_EQ(skills().getSkillDataEx(1010503).skillValue, 8U);
    EXPECT_EQ(SkillDataEx::INVALID_SKILLDATAEX.skillValue, 0U);
    EXPECT_FALSE(isGrey(slotButton(6)));

    sendWords("NET_SIS_add_skill", {10104, 1, 0, 0, 0});
    waitText("领悟了新技能：蛮牛冲撞");
    EXPECT_TRUE(slotButton(3).touchEnabled);
    sendWords("NET_SIS_level_up_skill", {9});
    waitText("等级不足");

    // A level without a row takes the old one away and stores nothing.
    expectError("onSkillUpdate");
    sendWords("NET_SIS_update_skill", {10102, 16, 0, 55, 0});
    EXPECT_EQ(skills().getSkillIdOfBase(10102), kNoSkill);
    EXPECT_EQ(SkillDataEx::INVALID_SKILLDATAEX.skillValue, 0U);
}

TEST_F(SkillJourney, ABossPatternSurroundsItAndLeavesNothingBehind) {
    enterAs(kClassWarrior);
    const RoleId boss = spawnNearby(kBoss, {200, 0});
    const BossSkillManager& patterns = *BossSkillManager::getInstance();
    const auto erupt = [&] {
        send(NET_SIS_skill{.casterId = boss, .targetId = localPlayer()->getId(), .skillId = 2001101, .comboOver = 1});
    };
    // Each copy on the map holds one use of the animation, so this counts the copies and later
    // shows that they have let go of it.
    const auto uses = [] { return AnimationCache::getInstance()->useCount(kAnimsSinEffect, "boss_eruption"); };

    erupt();
    EXPECT_EQ(uses(), 8);
    const auto isAt = [&](Vec2 offset) {
        return std::ranges::any_of(MapManager::getInstance()->getMapNode()->children(), [&](const Node* node) {
            return glm::distance(node->position(), world().find(boss)->position + offset) < 0.1F;
        });
    };
    // The eight copies lie on a circle of radius 125 around the boss. On a diagonal that makes 125
    // x 0.7071 = 88.39 along each axis.
    EXPECT_TRUE(isAt({0, 125}) && isAt({-88.39F, 88.39F}) && isAt({125, 0}));
    wait(1.2F);
    EXPECT_EQ(patterns.playingCount(), 0U);
    EXPECT_EQ(uses(), 0);

    // Hiding other roles' effects must stop both the pattern and the caster's own effect from
    // starting.
    roles().hideOtherEffect(true);
    erupt();
    EXPECT_EQ(patterns.playingCount(), 0U);
    EXPECT_FALSE(SkillAnimManager::getInstance()->findSkillAnim(boss, 2001101));

    roles().hideOtherEffect(false);
    // A pattern of a kind that has no places, and one of an unknown kind of file.
    for (const int unknown : {2001201, 2001301}) {
        BossSkillManager::getInstance()->runSkillAnimation(unknown, world().find(boss)->position, eFourDirEx::UpLeft);
        EXPECT_EQ(patterns.playingCount(), 0U) << unknown;
    }
    // One copy in the facing: down and right is direction 5, which is drawn mirrored.
    const Vec2 centre = world().find(boss)->position;
    BossSkillManager::getInstance()->runSkillAnimation(2001001, centre, eFourDirEx::DownRight);
    const auto& children = MapManager::getInstance()->getMapNode()->children();
    const auto swing = std::ranges::find_if(children, [&](const Node* node) {
        // The copy lies 30 from the centre in the direction faced: 30 x 0.7071 = 21.21, to the
        // right and down.
        return glm::distance(node->position(), centre + Vec2(21.21F, -21.21F)) < 0.1F;
    });
    ASSERT_NE(swing, children.end());
    EXPECT_TRUE(dynamic_cast<const Sprite&>(**swing).isFlipX());
    EXPECT_EQ((*swing)->scale(), Vec2(1.6F, 1.6F));
    EXPECT_EQ(patterns.playingCount(), 1U);

    // The caster's effects go with it.
    erupt();
    ASSERT_TRUE(SkillAnimManager::getInstance()->findSkillAnim(boss, 2001101));
    world().remove(boss);
    waitUntil([&] { return !SkillAnimManager::getInstance()->findSkillAnim(boss, 2001101); },
              "the boss's effect to go");
    travelTo(kSampleField, {272, 704});
    EXPECT_EQ(patterns.playingCount(), 0U);
}

TEST_F(SkillJourney, TheDeathDialogBlocksEverythingUntilThePlayerChooses) {
    enterAs(kClassWarrior);
    // With 1 health left the boss's first blow is enough. Wandering is on only until the player
    // has fallen.
    world().setHp(world().player().id, 1);
    spawnNearby(kBoss, {150, 0});
    world().wandering = true;
    waitText("你被牛魔王击败了");
    world().wandering = false;
    wait(0.5F);
    // The bar has slid to its low position, so it cannot be used while the dialog is open.
    EXPECT_EQ(ShortCutUi::layer()->position().y, -240);
    tapText("原地复活");
    // Reviving on the spot is sent as kind 6, returning to the town as kind 0.
    EXPECT_EQ(expectRequest<NET_SIC_role_revive>().kind, 6);
    waitUntil([] { return !localPlayer()->isDead() && ShortCutUi::layer()->position().y == 0; }, "the revival");

    // A name that looks like markup must appear in the dialog exactly as written. It is changed on
    // the server and also sent to the client.
    world().find(101)->name = "<br/>p&";
    send(MessageWriter(NET_SIS_role_get_some_name{.count = 1}).append(WireRoleName{101, std::string("<br/>p&")}));
    world().kill(world().player().id, 101);
    waitText("你被<br/>p&击败了");
    tapText("回城复活");
    EXPECT_EQ(expectRequest<NET_SIC_role_revive>().kind, 0);
    EXPECT_FALSE(hasText("击败"));
}
