// The guide's overlay on the real screen after entering the world: the bands darken what lies below them by the
// colour of the mask's picture, and the hole leaves it as it is.
#include "foundation/config/CFGReader.h"
#include "journeys/GuideJourney.h"
#include "render/Image.h"
#include "render/Renderer.h"

namespace {

class GuideMaskJourney : public GuideJourney {
protected:
    /// Points this far from a hole's edges are left unchecked: the rim and the filtering at its edges lie there.
    static constexpr float kRimMargin = 6;
    static constexpr float kGridStep = 16;
    static constexpr int kChannelTolerance = 3;

    /// The screen as drawn now, with the overlay or without it. No time passes, so the world below stays the same.
    engine::Image frame(bool withOverlay) {
        GuideNode* overlay = guide().overlay();
        overlay->setVisible(withOverlay);
        engine::Renderer::instance().setRasterizing(true);
        engine::Director::instance().draw();
        engine::Image image = engine::Renderer::instance().readPixels(engine::Renderer::RowOrder::BottomFirst);
        session().window().finishDrawing();
        overlay->setVisible(true);
        return image;
    }

    /// Every point of a grid over the screen, but for the finger, the hint and the holes' rims: inside a hole it
    /// shows what lies below, elsewhere that darkened by the bands' part of the mask's picture.
    void expectDarkenedAroundTheHoles() {
        if (hasFailed())
            return;
        const std::optional<engine::Image> picture = engine::Image::load(artPath("UI", "player_guide_mask.png"));
        ASSERT_TRUE(picture);
        // The picture's right half is the bands' part, of one colour; the pixels are premultiplied.
        const engine::ColorRGBA band = picture->pixel(picture->width() * 3 / 4, picture->height() / 2);
        ASSERT_GT(band.a, 0) << "the bands' part of the picture darkens";

        const engine::Image shown = frame(true);
        const engine::Image below = frame(false);
        ASSERT_EQ(shown.width(), below.width());
        const Size screen = engine::screenSize();
        const float scale = shown.width() / screen.width;

        const GuideNode* overlay = guide().overlay();
        std::vector<Rect> holes{overlay->hole1()};
        if (overlay->mask2()->isVisible())
            holes.push_back(overlay->hole2());
        const auto grown = [](const Rect& rect, float by) {
            return Rect{rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
        };
        const Rect finger = grown(getNodeRect(overlay->finger()), kRimMargin);
        const Rect hint = grown(getNodeRect(overlay->hint()), kRimMargin);

        int darkened = 0;
        int undarkened = 0;
        for (float y = kGridStep / 2; y < screen.height; y += kGridStep) {
            for (float x = kGridStep / 2; x < screen.width; x += kGridStep) {
                const Vec2 point{x, y};
                if (finger.contains(point) || hint.contains(point))
                    continue;
                bool inHole = false;
                bool onRim = false;
                for (const Rect& hole : holes) {
                    const Rect inside = grown(hole, -kRimMargin);
                    inHole |= !inside.empty() && inside.contains(point);
                    onRim |= grown(hole, kRimMargin).contains(point) && !inside.contains(point);
                }
                if (onRim)
                    continue;
                const int px = static_cast<int>(x * scale);
                const int py = static_cast<int>(y * scale);
                const engine::ColorRGBA under = below.pixel(px, py);
                const engine::ColorRGBA seen = shown.pixel(px, py);
                const auto expected = [&](uint8_t maskChannel, uint8_t belowChannel) {
                    return inHole ? belowChannel : maskChannel + belowChannel * (255 - band.a) / 255;
                };
                const bool fits = std::abs(seen.r - expected(band.r, under.r)) <= kChannelTolerance &&
                                  std::abs(seen.g - expected(band.g, under.g)) <= kChannelTolerance &&
                                  std::abs(seen.b - expected(band.b, under.b)) <= kChannelTolerance;
                EXPECT_TRUE(fits) << (inHole ? "in a hole" : "in a band") << " at " << x << ", " << y << ": below "
                                  << int(under.r) << " " << int(under.g) << " " << int(under.b) << ", shown "
                                  << int(seen.r) << " " << int(seen.g) << " " << int(seen.b);
                if (!fits)
                    return;
                ++(inHole ? undarkened : darkened);
            }
        }
        EXPECT_GT(darkened, 1000) << "most of the screen lies in the bands";
        EXPECT_GT(undarkened, 0) << "a hole's inside is checked too";
    }
};

TEST_F(GuideMaskJourney, TheBandsDarkenTheWorldAroundTheFirstHole) {
    enterAsNewcomer();
    waitUntil([] { return !mapCrossEffect::getInstance()->isRunning(); }, "the camera to come down");
    expectPointer(kGuideTrace, traceRow(kFirstQuest), "点击任务，自动前往");
    expectDarkenedAroundTheHoles();
}

TEST_F(GuideMaskJourney, BothMasksOfTheSwipeDarkenAroundTheirHoles) {
    progress().finished = {kFirstQuest};
    enterAsNewcomer();
    acceptAtChief("小试牛刀");
    tapPart("击败小野猪");
    waitUntil([] { return guide().currentStep() == kGuideSwipe; }, "the swipe's step");
    if (hasFailed())
        return;
    ASSERT_TRUE(guide().overlay()->mask2()->isVisible());
    expectDarkenedAroundTheHoles();
}

} // namespace
