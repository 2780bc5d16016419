// What lies on the map or over it: drops, corpses, darkness, the marks of dual practice, petals and a new level.
#include "foundation/config/CFGReader.h"
#include "foundation/text/StringMgr.h"
#include "items/SampleInventory.h"
#include "items/inventory/PackageManager.h"
#include "journeys/WorldJourney.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "world/World.h"
#include "world/animation/AnimationCache.h"
#include "world/effects/Huabanyu.h"
#include "world/effects/PlayerLevelsUpUi.h"
#include "world/effects/Shadow.h"
#include "world/effects/ShuangXiuMgr.h"
#include "world/ground/CorpseMgr.h"
#include "world/ground/GroundItemManager.h"
#include "world/ground/SampleGround.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr ItemTypeId kPotion = 1100001;
constexpr uint32_t kBoar = 2000001;

// Combines what the server has placed with what the client shows. Node counts and animation use
// counts reveal whether an effect has cleaned up after itself.
class GroundJourney : public WorldJourney {
protected:
    SampleGround& ground() { return server().feature<SampleGround>(); }
    SampleInventory& inventory() { return server().feature<SampleInventory>(); }
    static const GroundItemManager::Items& items() { return GroundItemManager::getInstance()->getItems(); }
    static std::string potionName() { return PackageManager::getInstance()->getItemTypeData(kPotion).name; }
    static size_t nodesOnMap() { return MapManager::getInstance()->getMapNode()->children().size(); }

    static int uses(eAnimsType kind, const std::string& name) {
        // A negative count is raised to 0, so the tests can compare with 0 whenever an animation
        // is not in use.
        return std::max(AnimationCache::getInstance()->useCount(kind, name), 0);
    }

    // Looks at direct children only, not at deeper descendants.
    template <class T>
    static std::vector<T*> childrenOfClass(const Node& parent) {
        std::vector<T*> found;
        for (Node* child : parent.children()) {
            if (auto* typed = dynamic_cast<T*>(child))
                found.push_back(typed);
        }
        return found;
    }

    // Sends the report straight to the client, so the item exists there without the server's
    // ground knowing of it.
    void report(ItemSerial serial, Vec2 position) {
        send(NET_SIS_synchronize_item{.serial = serial, .dropperId = kNoId, .typeId = kPotion, .position = position});
    }
};

TEST_F(GroundJourney, ADropJumpsFromItsRoleAndIsPickedUpByWalkingOntoIt) {
    enterWorld();
    // Well beyond the reach for picking up, so nothing is asked for until the player walks there.
    const Vec2 place = kSampleStart + Vec2(112, -16);
    const int owned = inventory().count(kPotion);
    sounds.clear();
    const ItemSerial serial = ground().drop({kPotion, 1, place, role().id});
    waitText(potionName());
    EXPECT_THAT(sounds, testing::Contains(testing::StartsWith("SkillSound/")));
    wait(1);
    expectNoRequest<NET_SIC_role_pickup_item>();

    tap(onScreen(place));
    // The unary plus hands the macro a plain value, not a reference to the message's field.
    EXPECT_EQ(+expectRequest<NET_SIC_role_pickup_item>().serial, serial);
    waitUntil([] { return items().empty(); }, "the item's removal");
    EXPECT_EQ(inventory().count(kPotion), owned + 1);
    // The drop's animation is given back together with the item.
    EXPECT_EQ(uses(kAnimsSpecialEffect, "drop"), 0);
}

TEST_F(GroundJourney, TheReportIsReadFromItsBytes) {
    enterWorld();
    send(MessageWriter(message_id_crc("NET_SIS_synchronize_item"),
                       Bytes{7,    0,    0,    0,    1, 0, 0, 0,                   // serial
                             9,    0,    0,    0,    5, 0, 0, 0, 6, 0, 0,    0,    // dropper, owner, team
                             0,    0,    0,    0,                                  //
                             0xE1, 0xC8, 0x10, 0,    8, 0, 0, 0,                   // type, extra
                             0,    0,    0x96, 0x44, 0, 0, 0, 0, 0, 0, 0x2F, 0x44, // 1200, 0, 700
                             1,    0,    0,    0,    3}));                         // fresh, quality
    // Little-endian: the words 7 and 1 make the serial 0x100000007, and E1 C8 10 00 is 0x10C8E1 =
    // 1100001, the potion. The reference is kept across the next report, which must update this
    // same object.
    const GroundItem& item = *items().at(0x100000007);
    EXPECT_EQ(item.getTypeId(), kPotion);
    EXPECT_EQ(item.getPosition(), Vec2(1200, 700));
    EXPECT_EQ(std::tuple(item.ownerId, item.ownerTeamId, item.extra, item.getQuality()), std::tuple(5U, 6U, 8U, 3));
    EXPECT_THAT(sounds, testing::Not(testing::Contains(testing::StartsWith("SkillSound/")))) << "nobody knows role 9";

    const size_t nodes = nodesOnMap();
    // A known serial moves its item and adds no second node to the map.
    report(0x100000007, {900, 700});
    EXPECT_EQ(item.getPosition(), Vec2(900, 700));
    EXPECT_EQ(nodesOnMap(), nodes);
    // Equals only the lower half of the serial, so the item must stay: serials are compared in all
    // 64 bits.
    send(NET_SIS_role_ground_item_disappear{.serial = 7});
    EXPECT_EQ(items().size(), 1U);
}

TEST_F(GroundJourney, TheLivingPlayerAsksTwiceASecondForTheFirstItemWithinReach) {
    enterWorld();
    // The empty answer leaves the items lying, so the player keeps asking.
    server().replaceAnswer<NET_SIC_role_pickup_item>([](const auto&) {});
    const Vec2 feet = localPlayer()->getPosition();
    // Just outside the reach of 24, so this item is not asked for although its serial is the
    // lowest.
    report(-9, feet - Vec2(24.1F, 0));
    expectNoRequest<NET_SIC_role_pickup_item>();

    localPlayer()->setAttribute(kAttrDead, 1);
    report(5, feet);
    // At exactly 24 the item is within reach, but the player is dead at this point and asks for
    // nothing.
    report(-2, feet - Vec2(24, 0));
    expectNoRequest<NET_SIC_role_pickup_item>();

    localPlayer()->setAttribute(kAttrDead, 0);
    wait(1.9F);
    // Two requests a second give four in 1.9 seconds, at about 0, 0.5, 1 and 1.5.
    EXPECT_THAT(server().requests<NET_SIC_role_pickup_item>(), testing::SizeIs(4));
    // The lower serial goes first, although item 5 lies right at the player's feet.
    EXPECT_EQ(+expectRequest<NET_SIC_role_pickup_item>().serial, -2);
}

TEST_F(GroundJourney, AFullBagAsksForNothing) {
    enterWorld();
    // The loop's condition does the work: it gives single potions until one is refused.
    while (inventory().give(inventory().makeItem(kPotion), ObtainReason::Silent)) {
    }
    waitUntil([] { return PackageManager::getInstance()->getBlankCount(EICT_Bag) == 0; }, "a full bag");
    report(1, localPlayer()->getPosition());
    waitText(uiText(161));
    expectNoRequest<NET_SIC_role_pickup_item>();
}

TEST_F(GroundJourney, ItemsOutgrowThePoolAndStayOnTheirMap) {
    enterWorld();
    for (int index = 0; index < 130; ++index)
        world().dropItem(kPotion, 1, {600 + 4 * index, 400});
    waitUntil([] { return items().size() == 130; }, "the items");
    // Leaving the map removes the items and their effects from the client; coming back has them
    // reported again.
    travelTo(kSampleField, {272, 704});
    EXPECT_THAT(items(), testing::IsEmpty());
    EXPECT_EQ(uses(kAnimsSpecialEffect, "drop"), 0);
    travelTo(kSampleTown, kSampleStart);
    waitUntil([] { return items().size() == 130; }, "the items' return");
}

TEST_F(GroundJourney, CorpsesLeaveNothingBehind) {
    enterWorld();
    waitForRoles();
    CorpseMgr* corpses = CorpseMgr::getInstance();
    world().kill(spawnNearby(kBoar));
    waitUntil([&] { return corpses->count() == 1; }, "the corpse");
    // Lets the boar's corpse run its course first, so it does not disturb the node count taken
    // next.
    wait(5);

    const size_t nodes = nodesOnMap();
    const Vec2 place = kSampleStart + Vec2(-100, 0);
    for (int index = 0; index < 20; ++index)
        corpses->addCorpse(place, index, "", 1, Sprite::create(), 2, true);
    corpses->addCorpse(place, 0, "", 1, nullptr, 2, true);
    corpses->addCorpse(place, 0, "siwang", 1, nullptr, 0, true);
    wait(1.9F);
    // 22 corpses were added; the one with a time of 0 is gone, and the 21 with a time of 2 still
    // lie there at 1.9 seconds.
    EXPECT_EQ(corpses->count(), 21U);
    wait(0.5F);
    EXPECT_EQ(corpses->count(), 0U);
    // Only the 20 corpses that came with a sprite leave remains; the two without one add no node.
    EXPECT_EQ(nodesOnMap(), nodes + 20) << "the remains are still fading";
    wait(1.1F);
    EXPECT_EQ(nodesOnMap(), nodes);
    EXPECT_EQ(uses(kAnimsSpecialEffect, "siwang"), 0);

    // This corpse is still lying when its map is left, so it has to end without the map's node.
    corpses->addCorpse(place, 1, "fire", 2, nullptr, 1, true);
    travelTo(kSampleField, {272, 704});
    waitUntil([&] { return corpses->count() == 0; }, "the end of a corpse whose map has gone");
}

TEST_F(GroundJourney, TheRemainsLieAsTheBodyFell) {
    enterWorld();
    // The cache hands out one texture per picture, so comparing pointers is enough to recognise
    // remains.
    const engine::Texture* remainsPicture = engine::TextureCache::instance().load(artPath("UI", "death.png"));
    const auto remainsOnMap = [&] {
        std::set<const Sprite*> found;
        for (const Node* child : MapManager::getInstance()->getMapNode()->children()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(child); sprite && sprite->texture() == remainsPicture)
                found.insert(sprite);
        }
        return found;
    };
    struct Case {
        float degrees;
        bool mirroredAcross;
        bool upsideDown;
    };
    // The cosine decides the mirroring and the sine the turning over: at 200 degrees both are
    // negative, at 135 only the cosine, at 315 only the sine.
    for (const Case& c : {Case{200, true, true}, {45, false, false}, {135, true, false}, {315, false, true}}) {
        const std::set<const Sprite*> before = remainsOnMap();
        CorpseMgr::getInstance()->addCorpse(kSampleStart, engine::toRadians(c.degrees), "", 1, Sprite::create(), 2,
                                            true);
        std::vector<const Sprite*> added;
        // Earlier remains may still lie on the map, so only the difference counts. Both sets are
        // ordered by pointer, which set_difference requires.
        std::ranges::set_difference(remainsOnMap(), before, std::back_inserter(added));
        ASSERT_THAT(added, testing::SizeIs(1)) << c.degrees;
        EXPECT_EQ(added[0]->isFlipX(), c.mirroredAcross) << c.degrees;
        EXPECT_EQ(added[0]->isFlipY(), c.upsideDown) << c.degrees;
    }
}

TEST_F(GroundJourney, ANewLevelIsCelebratedOnce) {
    enterWorld();
    const auto fanfares = [] { return childrenOfClass<PlayerLevelsUpUi>(*World::getInstance()->getScene()).size(); };
    world().setLevel(31);
    waitText("LV31");
    wait(0.6F);
    // The level's message and the celebration overlap, yet only one fanfare may be in the scene;
    // it removes itself before the next check.
    EXPECT_EQ(fanfares(), 1U);
    EXPECT_THAT(texts(), testing::Contains("31"));
    wait(2);
    EXPECT_EQ(fanfares(), 0U);
}

TEST_F(GroundJourney, DarknessCoversTheCaveButForTheLightAroundThePlayer) {
    enterWorld();
    waitForRoles();
    travelTo(kSampleCave, {304, 304});
    // A weak reference, so that the last check can tell whether the node went away with its map.
    const Weak<ShadowNode> darkness = childrenOfClass<ShadowNode>(*MapManager::getInstance()->getMapNode()).at(0);
    // Draws once so that the quads match the player's present position before they are read.
    engine::Director::instance().draw();

    std::vector<Rect> areas;
    for (const engine::Quad& quad : darkness->quads())
        areas.push_back(Rect::between(quad.bottomLeft.position, quad.topRight.position));
    EXPECT_EQ(areas.at(4).center(), localPlayer()->getPosition());
    const Rect map = Rect::at({0, 0}, MapManager::getInstance()->getMapSize());
    float covered = 0;
    // Areas are clipped to the map because they may reach beyond its edges; what remains must add
    // up to the whole map.
    for (const Rect& area : areas)
        covered += area.intersection(map).width * area.intersection(map).height;
    EXPECT_FLOAT_EQ(covered, map.width * map.height);

    travelTo(kSampleTown, kSampleStart);
    EXPECT_EQ(darkness.get(), nullptr);
}

TEST_F(GroundJourney, PartnersShareOneMark) {
    enterWorld();
    waitForRoles();
    RoleManager* roles = RoleManager::getInstance();
    ShuangXiuMgr* marks = ShuangXiuMgr::getInstance();
    const auto shown = [] { return uses(kAnimsSinEffect, "shuangxiu"); };
    roles->findRole(101)->setAttribute(kAttrPractice, 1);
    marks->runAnimation(101, 102);
    // One partner practising is not enough for a mark.
    EXPECT_EQ(shown(), 0);

    roles->findRole(102)->setAttribute(kAttrPractice, 1);
    marks->runAnimation(101, 102);
    // The same pair in reverse order must not produce a second mark.
    marks->runAnimation(102, 101);
    EXPECT_EQ(shown(), 1);
    roles->hideOtherEffect(true);
    EXPECT_EQ(shown(), 0);
    roles->hideOtherEffect(false);
    EXPECT_EQ(shown(), 1);
    // Naming either partner ends the shared mark; here it is the one who came second in the first
    // call.
    marks->stopAnimation(102);
    EXPECT_EQ(shown(), 0);
}

TEST_F(GroundJourney, PetalsFallForTwentySeconds) {
    enterWorld();
    Huabanyu* shower = Huabanyu::getInstance();
    shower->run();
    wait(10);
    // A second run during the shower neither doubles the petals nor extends the time: the count at
    // 19.5 seconds stays just above 40, and at 24.5 no petal is left.
    shower->run();
    wait(9.5F);
    EXPECT_THAT(shower->petalCount(), testing::AllOf(testing::Gt(40U), testing::Lt(43U)));
    wait(5);
    EXPECT_EQ(shower->petalCount(), 0U);
    EXPECT_EQ(uses(kAnimsSpecialEffect, "huabanyu"), 0);
}

} // namespace
