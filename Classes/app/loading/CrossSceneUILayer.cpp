/*
 * Builds the loading picture, bar, glow and tip when the layout is loaded, and then moves the bar
 * and changes the tip on request. The parts are children of this layer, which keeps plain pointers
 * to them.
 */
#include "app/loading/CrossSceneUILayer.h"

#include "app/Backdrop.h"
#include "app/Rand48.h"
#include "foundation/db/Query.h"
#include "foundation/time/Clock.h"
#include "render/ProgressTimer.h"
#include "ui/WindowKit.h"

namespace {

constexpr int kTagBarFrame = 0;
constexpr int kTagBar = 1;
constexpr int kTagBackground = 2;
constexpr int kZBackground = -1;
constexpr int kZAboveBar = 1;
constexpr int kTouchCrossScene = -10;

constexpr Vec2 kTipPosition{400, 70};
constexpr int kTipCount = 29;

} // namespace

void CrossSceneUILayer::onNodeLoaded() {
    addBar();
    if (Node* frame = child(kTagBarFrame))
        frame->setZOrder(kZAboveBar);
    if (const auto glow = Sprite::createWithFrameName("guochang_guangxiao")) {
        addChild(glow, kZAboveBar);
        glow_ = glow;
    }

    const auto tip = MarkupLabel::create({}, kFontNormal);
    tip->setPosition(kTipPosition);
    addChild(tip, kZAboveBar);
    tip_ = tip;

    addBackground();
    centerOnScreen();
    swallowTouches(kTouchCrossScene);
}

void CrossSceneUILayer::addBar() {
    barPicture_ = child<Sprite>(kTagBar);
    if (const auto bar = initHProgressBarWithSprite(barPicture_, /*fromLeft=*/true)) {
        addChild(bar, barPicture_->zOrder());
        // Hidden but kept, because setPec() measures the glow's path by its position and width.
        barPicture_->setVisible(false);
        bar_ = bar;
    }
}

void CrossSceneUILayer::addBackground() {
    if (const auto picture = Sprite::createFromFile(uiResourcePath(kBackgroundPicture))) {
        picture->setPosition(contentSize().center());
        stretchOverScreen(picture);
        addChild(picture, kZBackground, kTagBackground);
    }
}

void CrossSceneUILayer::setPec(int percent) {
    if (!bar_)
        return;
    bar_->setPercentage(static_cast<float>(percent));
    // Read back from the bar, so the glow follows the value the bar really holds. With a share of
    // 0.75 and a width of 400, the glow stands 0.25 * 400 = 100 to the right of the middle.
    const float share = bar_->percentage() / engine::ProgressTimer::kFull;
    if (glow_)
        glow_->setPosition(barPicture_->position() + Vec2((share - 0.5F) * barPicture_->contentSize().width, 0));
}

void CrossSceneUILayer::setMessage(int id) {
    // Stays empty if no row has this id, which clears the previous tip.
    std::string text;
    for (const Row& row : Query("SELECT * FROM SenceTips WHERE ID = ?", id))
        text = row.text("Msg");
    tip_->setString(text);
}

int CrossSceneUILayer::setMessageId() {
    // The second is the seed, so calls within it give the same number. below() yields 0 to 28, and
    // adding 1 makes the ids 1 to 29.
    return Rand48(static_cast<uint32_t>(Clock::unixTime())).below(kTipCount) + 1;
}
