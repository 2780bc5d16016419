/*
 * Checks the way of an animation from a file's bytes to a sprite on the screen. The fixture builds
 * small files from tables and a picture, and the cache loads them in the background while the
 * actions it has handed out wait empty. Tests either call finishLoading() or go frame by frame
 * with update(), and follow the use counts that decide when files and textures may go. The rest
 * covers one-shot effects, effect sprites and the rules that turn an angle or a direction into a
 * facing.
 */
#include "world/animation/AnimationCache.h"

#include "actions/Actions.h"
#include "engine/support/EngineTest.h"
#include "foundation/config/CFGReader.h"
#include "platform/FileUtils.h"
#include "render/TextureCache.h"
#include "world/animation/AnimationPlayer.h"
#include "world/animation/BSAnimate.h"
#include "world/animation/BSAnimation.h"
#include "world/animation/Direction.h"
#include "world/animation/EffectSprite.h"

#include <limits>
#include <numbers>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Three modules, 4, 6 and 8 wide. Animation 0x3000 shows them for 1, 1 and 2 tenths; 0x3002 shows the last for 3.
// clang-format off
const Bytes kTables{
    3, 0,                                              // modules
    0, 0, 9, 9, 9, 0, 0, 0, 0, 4, 0, 5, 0,
    1, 0, 9, 9, 9, 4, 0, 2, 0, 6, 0, 5, 0,
    2, 0, 9, 9, 9, 8, 0, 8, 0, 8, 0, 5, 0,
    3, 0,                                              // frames
    0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 2, 0, 1, 0, 0xFE, 0xFF, 3, 0, 0,             // two parts: at (-2, 3),
    2, 0, 7, 0, 7, 0, 0,                               // and one that is not drawn
    2, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0,
    2, 0,                                              // animations
    0, 0x30, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1,          // in front
    1, 0, 1, 0, 10, 0, 20, 0, 0,                       // behind, moved by (10, 20)
    2, 0, 2, 0, 0, 0, 0, 0, 2,                         // a flag of 2 is behind too
    2, 0x30, 1, 0, 2, 0, 3, 0, 0, 0, 0, 0, 0,
};
// clang-format on
constexpr size_t kFirstStepsFrameId = 87;

class AnimationTest : public EngineTest {
protected:
    // The picture is added as an asset and read back to get its encoded bytes. That has to come
    // first, because file() appends them to the tables.
    AnimationTest() {
        addImage("sheet.png", engine::Image(16, 16, {255, 0, 0, 255}));
        png = *engine::FileUtils::instance().getFileData("sheet.png");
        for (const char* folder : {"Effect", "Weapon"})
            platform.addAsset(artPath(folder, "spark.bsprite"), file());
    }
    // The cache is one object for the whole process, so without this its files and counts would
    // carry over into the next test.
    ~AnimationTest() override { cache.close(); }

    // Joins the tables, a short header, the picture's size in four bytes and the picture itself. A
    // test can state a size that differs from the real one, while the bytes that follow stay the
    // same.
    Bytes file(Bytes tables = kTables, uint8_t imageKind = 0, std::optional<uint32_t> imageSize = {}) const {
        tables.insert(tables.end(), {1, 0, 0, 0, imageKind});
        for (const uint8_t byte : std::bit_cast<std::array<uint8_t, 4>>(imageSize.value_or(png.size())))
            tables.push_back(byte);
        tables.insert(tables.end(), png.begin(), png.end());
        return tables;
    }

    // takeAnims() returns its actions at once and counts one use of the file, so each call here
    // needs a release if the count is to fall to zero. finishLoading() then fills the actions.
    AnimateList load(eAnimsType kind, int count, const std::string& name = "spark") {
        AnimateList list = cache.takeAnims({kind, name}, count);
        cache.finishLoading();
        return list;
    }

    // The cache counts calls and not seconds, so a time step of 0 is enough to let frames pass.
    void updateCache(int frames) {
        for (int i = 0; i < frames; ++i)
            cache.update(0);
    }

    AnimationCache& cache = *AnimationCache::getInstance();
    Bytes png;
};

TEST_F(AnimationTest, AFileBecomesTimedFramesWithOffsetsAndDrawingOrder) {
    const AnimateList list = load(kAnimsWeapon, 4);
    const BSAnimation& animation = *list[0]->animation();
    // The steps last 0.1, 0.1 and 0.2 seconds, 0.4 in all. The second therefore starts at 0.1 /
    // 0.4 = 0.25 of the action and the third at 0.2 / 0.4 = 0.5.
    EXPECT_FLOAT_EQ(list[0]->duration(), 0.4F);
    ASSERT_THAT(animation.frames(), SizeIs(3));
    EXPECT_FLOAT_EQ(animation.splitTime(1), 0.25F);
    EXPECT_FLOAT_EQ(animation.splitTime(2), 0.5F);
    // The sheet is the first picture in the shared pages, so it lies just inside their padding.
    constexpr float kPadding = engine::TexturePages::kDefaultPadding;
    EXPECT_EQ(animation.frames()[1].spriteFrame->rect(), (Rect{4 + kPadding, 2 + kPadding, 6, 5}));
    // The step's shift of (10, 20) and the part's own (-2, 3) add up to (8, 23), and y changes its
    // sign because the file counts it downwards.
    EXPECT_EQ(animation.frames()[1].spriteFrame->offset(), Vec2(8, -23));
    EXPECT_THAT((std::array{animation.frames()[0].z, animation.frames()[1].z, animation.frames()[2].z}),
                ElementsAre(6, 3, 3));

    // A weapon's place in the list follows from the animation's id: 0x3000 is place 0 and 0x3002
    // is place 2. The missing 0x3001 leaves an empty action that lasts no time. A special effect
    // takes the animations in turn, so 0x3002 comes at place 1.
    EXPECT_EQ(list[1]->animation(), nullptr);
    EXPECT_EQ(list[1]->duration(), 0);
    EXPECT_FLOAT_EQ(list[2]->duration(), 0.3F);
    EXPECT_FLOAT_EQ(BSAnimate::create(list[0]->animation())->duration(), 0.2F);
    EXPECT_FLOAT_EQ(load(kAnimsSpecialEffect, 2)[1]->duration(), 0.3F) << "a special effect has no gaps";
}

TEST_F(AnimationTest, AFiguresPictureIsReadAgainFromItsFileAfterALostContext) {
    const AnimateList list = load(kAnimsWeapon, 1);
    engine::SpriteFrame* frame = list[0]->animation()->frames()[2].spriteFrame;
    show(Sprite::create(frame), {100, 100})->setScale(4);
    render();
    EXPECT_EQ(colorAt({100, 100}), engine::kRed);
    // The texture holds no copy of its pixels, so after the context is lost the red can come back
    // only by reading the file again.
    EXPECT_FALSE(frame->texture()->keepsPixels());
    loseGlContext();
    render();
    EXPECT_EQ(colorAt({100, 100}), engine::kRed);
}

TEST_F(AnimationTest, AnActionThatStartedBeforeItsPictureCatchesUpAndLoops) {
    Sprite* sprite = show(Sprite::create());
    sprite->runAction(engine::repeatForever(cache.takeAnims({kAnimsWing, "spark"}).front()));
    step(0.05F);
    EXPECT_EQ(sprite->frame(), nullptr);

    cache.finishLoading();
    std::vector<std::pair<float, int>> shown;
    for (int i = 0; i < 4; ++i) {
        step(0.1F);
        shown.emplace_back(sprite->contentSize().width, sprite->zOrder());
    }
    // The 0.05 seconds before the picture came count as well, so the samples fall at 0.15, 0.25,
    // 0.35 and 0.45. These show the 6 wide frame, the 8 wide one twice and, after the loop at 0.4,
    // the 4 wide one again. A wing uses 7 in front and 2 behind, where a weapon has 6 and 3.
    EXPECT_THAT(shown, ElementsAre(std::pair(6, 2), std::pair(8, 2), std::pair(8, 2), std::pair(4, 7)));
}

TEST_F(AnimationTest, RequestsShareAFileAndUsesStayBalancedWhileItLoads) {
    const AnimateList first = cache.takeAnims({kAnimsSinEffect, "spark"});
    const AnimateList tooLong = cache.takeAnims({kAnimsSinEffect, "spark"}, 3);
    const AnimateList otherKind = cache.takeAnims({kAnimsSpecialEffect, "spark"}, 2);
    cache.takeAnims({kAnimsSinEffect, "spark"});
    cache.releaseSinEffect("spark");

    // The file is read on another thread, so the number of updates is not known beforehand. The
    // loop stops at the very update that fills the first list, while the other kind is still
    // waiting.
    while (!first[0]->animation()) {
        std::this_thread::yield();
        cache.update(0);
    }
    EXPECT_EQ(tooLong[0]->animation(), first[0]->animation());
    EXPECT_EQ(tooLong[2]->animation(), nullptr);
    EXPECT_EQ(otherKind[1]->animation(), nullptr) << "one file a frame";
    cache.finishLoading();
    EXPECT_NE(otherKind[1]->animation(), nullptr);
    // Three requests for this kind minus one release leave 2. The release came before the file had
    // loaded and still counted, as did the request whose list was dropped at once.
    EXPECT_EQ(cache.useCount(kAnimsSinEffect, "spark"), 2);
    EXPECT_EQ(cache.useCount(kAnimsSpecialEffect, "spark"), 1);
    EXPECT_TRUE(cache.getSinEffect(0, "spark", {}));
}

TEST_F(AnimationTest, UnusedFilesGoOnTheFifthFrameAndTheirTexturesOnTheTenth) {
    platform.addAsset(artPath("Effect", "kept.bsprite"), file());
    load(kAnimsSinEffect, 1, "kept");
    load(kAnimsSinEffect, 1);
    cache.releaseSinEffect("spark");
    cache.releaseSinEffect("never loaded");

    cache.releaseUnUsedAnims();
    updateCache(3);
    // Asking again starts the wait anew: 3 + 4 = 7 updates after the first request the file is
    // still there. It goes on the fifth update after the second request.
    cache.releaseUnUsedAnims();
    updateCache(4);
    EXPECT_EQ(cache.useCount(kAnimsSinEffect, "spark"), 0);
    updateCache(1);
    // A count of 0 means that the file is loaded but unused, and -1 that the cache does not know
    // it at all.
    EXPECT_EQ(cache.useCount(kAnimsSinEffect, "spark"), -1);
    updateCache(4);
    // The texture outlives its file by five more updates. Nine have passed since the second
    // request here, and the tenth removes it.
    EXPECT_EQ(cache.pictureCount(), 2);
    updateCache(1);
    EXPECT_EQ(cache.pictureCount(), 1) << "only the kept file's picture is left in the shared pages";
}

TEST_F(AnimationTest, AFileThatCannotBeUsedIsReportedOnceAndLeavesItsActionsEmpty) {
    Bytes strayFrame = kTables;
    strayFrame[kFirstStepsFrameId] = 99;
    const std::map<std::string, Bytes> files{
        {"unknown kind", file(kTables, 2)},
        {"cut picture", file(kTables, 0, 20)},
        {"no picture", kTables},
        {"stray frame", file(strayFrame)},
    };
    for (const auto& [name, bytes] : files) {
        platform.addAsset(artPath("Effect", name + ".bsprite"), bytes);
        EXPECT_EQ(load(kAnimsSinEffect, 1, name)[0]->animation(), nullptr) << name;
        EXPECT_THAT(takeErrors(), testing::Contains(HasSubstr(name)));
    }

    // The second request finds the failure remembered: it adds a use but neither reads the file
    // nor reports it again.
    load(kAnimsSinEffect, 1, "absent");
    load(kAnimsSinEffect, 1, "absent");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("absent.bsprite")));
    EXPECT_EQ(cache.useCount(kAnimsSinEffect, "absent"), 2);
}

TEST_F(AnimationTest, NoSizeInAFileIsTrusted) {
    // The stated size goes far beyond the end of the file. Only what is really there is used, so
    // the animation still loads.
    platform.addAsset(artPath("Effect", "huge.bsprite"), file(kTables, 0, 0xFFFFFFFF));
    EXPECT_NE(load(kAnimsSinEffect, 1, "huge")[0]->animation(), nullptr);

    // Cuts the tables after every possible byte. Each cut must give one error and an empty action,
    // and the length serves as the name so that no result comes from an earlier round.
    for (size_t length = 1; length < kTables.size(); ++length) {
        const std::string name = std::to_string(length);
        platform.addAsset(artPath("Effect", name + ".bsprite"), ByteView(kTables).first(length));
        EXPECT_EQ(load(kAnimsOctEffect, 5, name)[0]->animation(), nullptr);
        EXPECT_THAT(takeErrors(), SizeIs(1));
    }
}

TEST_F(AnimationTest, AOneShotLastsAsLongAsItIsToldOrAsItsAnimation) {
    struct Case {
        float delay;
        float duration;
        bool repeat;
        float lifetime;
    };
    AnimationPlayer* player = AnimationPlayer::getInstance();
    Node* stage = show(Node::create());
    // Without a given duration the effect lasts for its delay plus the animation's 0.4 seconds, so
    // a delay of 1 gives 1.4. A given duration includes the delay, which is why the last case ends
    // at 2 and not at 3. Negative values, and a duration of 0, count as not given.
    for (const Case& test : {Case{-1, 0, false, 0.4F}, {1, -1, false, 1.4F}, {-1, 2, true, 2}, {1, 2, true, 2}}) {
        player->runAnimation(stage, "spark", {5, 5}, 11, test.delay, test.duration, test.repeat);
        cache.finishLoading();
        // The scene moves the sprite's action and the player's own update() counts its lifetime,
        // so both have to be advanced. The checks stand 0.05 before and 0.05 after the expected
        // end.
        runFor(test.lifetime - 0.05F);
        player->update(test.lifetime - 0.05F);
        ASSERT_THAT(stage->children(), SizeIs(1));
        EXPECT_NE(stage->childByTag<Sprite>(engine::kNoTag)->frame(), nullptr);
        EXPECT_EQ(stage->children()[0]->zOrder(), 11);
        player->update(0.1F);
        EXPECT_THAT(stage->children(), IsEmpty());
        EXPECT_EQ(cache.useCount(kAnimsSinEffect, "spark"), 0);
    }
}

TEST_F(AnimationTest, AnEffectFacingRightMirrorsTheOneFacingLeft) {
    Node* stage = show(Node::create());
    AnimationPlayer::getInstance()->runAnimation(stage, "spark", {0, 0}, kKeepZOrder, -1, -1, false, true, kDirRight);
    cache.finishLoading();
    step();
    const Sprite* sprite = stage->childByTag<Sprite>(engine::kNoTag);
    // The first animation would begin 4 wide. A width of 8 shows that the one at place 2, facing
    // left, was taken and then flipped, with its anchor moved to the other side.
    EXPECT_EQ(sprite->contentSize().width, 8);
    EXPECT_TRUE(sprite->isFlipX());
    EXPECT_EQ(sprite->anchor(), Vec2(1, 1));
}

TEST_F(AnimationTest, AnEffectSpritePlaysOnInANewParentAndHandsItsFileBack) {
    Ref<EffectSprite> sprite = show(EffectSprite::create("spark"));
    cache.finishLoading();
    // The Ref keeps the sprite alive while it has no parent. After 0.15 seconds in the new place
    // it shows the second frame, so leaving the scene did not end its action.
    sprite->removeFromParent();
    show(sprite);
    step(0.15F);
    EXPECT_EQ(sprite->contentSize().width, 6);

    sprite->removeFromParent();
    sprite.reset();
    EXPECT_EQ(cache.useCount(kAnimsSinEffect, "spark"), 0);
}

TEST_F(AnimationTest, AnglesOnABorderBelongToTheSectorThatEndsThere) {
    // Each sector is 45 degrees wide and centred on its direction. The one around 0 ends at 22.5
    // and includes it, while 22.6 belongs to the next. In the same way 337.5 still counts to the
    // sector around 315.
    const std::map<float, int> eightWays{{0, 6},   {22.5F, 6}, {22.6F, 7},  {90, 0},     {135, 1}, {180, 2},
                                         {225, 3}, {-90, 4},   {337.5F, 5}, {337.6F, 6}, {-180, 2}};
    for (const auto& [degrees, facing] : eightWays)
        EXPECT_EQ(getOctDir(engine::toRadians(degrees)), facing) << degrees;
    // Here the borders lie on the axes, and again each belongs to the quarter that ends there: 90
    // goes with 45, and 180 with 135.
    const std::map<float, int> fourWays{{0, 2}, {45, 3}, {90, 3}, {135, 0}, {180, 0}, {200, 1}, {-90, 1}, {315, 2}};
    for (const auto& [degrees, facing] : fourWays)
        EXPECT_EQ(static_cast<int>(getFourExDir(engine::toRadians(degrees))), facing) << degrees;

    EXPECT_EQ(flipOctDir(kDirDownRight), kDirDownLeft);
    // A value past the last direction comes back unchanged and is reported, once for each of the
    // two functions.
    EXPECT_EQ(flipOctDir(static_cast<eOctDir>(8)), 8);
    EXPECT_EQ(flipFourDir(static_cast<eFourDirEx>(4)), static_cast<eFourDirEx>(4));
    EXPECT_THAT(takeErrors(), SizeIs(2));
    EXPECT_EQ(getNewPosition({3, 4}, {0, 0}, 100, 1), Vec2(3, 4));
}

// The facing taken straight from a vector must agree with the one taken from its atan2 angle.
// Differences are collected and checked once at the end, so a failure lists every vector
// concerned.
TEST(Facings, ADirectionFacesAsItsAngleDoesAtEveryThousandthOfADegree) {
    int compared = 0;
    std::vector<std::string> differing;
    const auto compare = [&](Vec2 direction) {
        ++compared;
        const float radians = std::atan2(direction.y, direction.x);
        if (getOctDir(direction) != getOctDir(radians) || getFourExDir(direction) != getFourExDir(radians))
            differing.push_back(fmt::format("({}, {})", direction.x, direction.y));
    };
    constexpr int kThousandthsInATurn = 360'000;
    // A role's facing is kept in whole numbers a thousand times its direction's; floats also come as they are.
    for (const float length : {1.0F, 1000.0F, 2e6F}) {
        for (int thousandths = 0; thousandths < kThousandthsInATurn; ++thousandths) {
            const double radians = thousandths / 1000.0 * std::numbers::pi / 180;
            const Vec2 direction(static_cast<float>(std::cos(radians) * length),
                                 static_cast<float>(std::sin(radians) * length));
            compare(direction);
            compare(glm::round(direction));
        }
    }
    constexpr int kReach = 150;
    // The grid includes (0, 0), whose angle atan2 gives as 0, so the zero vector has to face the
    // same way as that angle.
    for (int x = -kReach; x <= kReach; ++x) {
        for (int y = -kReach; y <= kReach; ++y)
            compare(Vec2(x, y));
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    // Negative zero matters because atan2 gives -pi for (-1, -0) but pi for (-1, 0). The largest
    // floats overflow when they are added or multiplied, and a NaN makes every ordered comparison
    // false.
    for (const Vec2& odd : {Vec2(-0.0F, -1), Vec2(-1, -0.0F), Vec2(nan, 1), Vec2(huge, huge), Vec2(-huge, 1)})
        compare(odd);
    // Guards against loops that compare nothing: 360,000 angles * 3 lengths * 2 forms, with the
    // grid's 301 * 301 points and the 5 odd ones, make 2,250,606.
    EXPECT_GT(compared, 2'000'000);
    EXPECT_THAT(differing, IsEmpty());
}

} // namespace
