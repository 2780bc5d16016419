/*
 * Builds a screen for download progress out of a black layer that takes touches, a background
 * picture, a turning wheel, and a bar and a label that share one place. The constructor attaches
 * it to the current scene; setValue() switches between bar and label, and destory() takes
 * everything down.
 */
#include "app/loading/ResLoading.h"

#include "actions/Actions.h"
#include "render/ColorLayer.h"
#include "render/SpriteFrameCache.h"
#include "ui/WindowKit.h"

namespace {

constexpr int kTagLayer = 1000;
constexpr int kTouchLoading = -2;

constexpr int kWheelFrames = 16;
constexpr float kWheelFrameSeconds = 0.2F;
constexpr float kWheelFromRight = 90;
constexpr float kWheelY = 170;

class LoadResourceLayer : public UiLayer {
public:
    bool init() override {
        addChild(engine::ColorLayer::create({0, 0, 0, engine::kOpaque}, engine::screenSize()));
        swallowTouches(kTouchLoading);
        return true;
    }
};

Ref<Sprite> createWheel() {
    std::vector<Ref<SpriteFrame>> frames;
    // Counts from 16 down to 1, which sets the order of the frames; one turn takes 16 * 0.2 = 3.2
    // seconds.
    for (int number = kWheelFrames; number > 0; --number)
        frames.emplace_back(engine::SpriteFrameCache::instance().require(fmt::format("loading_{}", number)));
    auto wheel = Sprite::create();
    wheel->setPosition({engine::screenSize().width - kWheelFromRight, kWheelY});
    wheel->runAction(engine::repeatForever(engine::animate(std::move(frames), kWheelFrameSeconds)));
    return wheel;
}

Vec2 barPosition() {
    constexpr float kShareOfScreenHeight = 0.125F;
    const Size screen = engine::screenSize();
    return {screen.width / 2, screen.height * kShareOfScreenHeight};
}

} // namespace

ResLoading::ResLoading() : layer_(make<LoadResourceLayer>()), label_(MarkupLabel::create({}, kFontNormal)) {
    // The sheet comes first, since the pictures below are looked up in it by frame name.
    useUiSheet(*layer_, "ccbResources/loading.plist");
    if (const auto picture = Sprite::createWithFrameName("loading_downback")) {
        picture->setPosition(engine::screenSize().center());
        layer_->addChild(picture);
    }
    layer_->addChild(createWheel());
    addBar();

    label_->setPosition(barPosition());
    label_->setVisible(false);
    layer_->addChild(label_);

    // Without a scene the layer exists but is not shown.
    if (Node* scene = UiMgr::getCurScene())
        scene->addChild(layer_, 0, kTagLayer);
}

void ResLoading::addBar() {
    barBack_ = Sprite::createWithFrameName("loading_progressback");
    const auto picture = Sprite::createWithFrameName("loading_progress");
    // If either picture is missing, bar_ stays empty. A filled bar_ therefore guarantees barBack_,
    // on which setValue() relies.
    if (!barBack_ || !picture)
        return;
    barBack_->setPosition(barPosition());
    layer_->addChild(barBack_);

    picture->setPosition(barBack_->contentSize().center());
    bar_.emplace().initWithSprite(picture, /*forward=*/true, /*withLabel=*/true);
    bar_->setFontSize(kFontNormal);
    bar_->addToParent(barBack_);
}

void ResLoading::setValue(int done, int total, const std::string& text) {
    // Without a bar not even the text alone is shown. This also covers calls after destory(), when
    // the label is gone.
    if (!bar_)
        return;
    // A download at its start, such as 0 of 500, already counts and shows the bar.
    const bool counting = done != 0 || total != 0;
    barBack_->setVisible(counting);
    label_->setVisible(!counting);
    if (counting)
        bar_->setProgress(done, total, text, "B");
    else
        label_->setString(text);
}

void ResLoading::destory() {
    // The destructor calls this again after an explicit call, when the layer has already been
    // released.
    if (layer_)
        layer_->removeFromParent();
    bar_.reset();
    layer_.reset();
    barBack_.reset();
    label_.reset();
}
