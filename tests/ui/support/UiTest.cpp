/*
 * Prepares what a UI test needs before its body runs: silent audio, the packed files, a font, the
 * window registry with the fixture as its host, and the common picture sheet. The helpers turn a
 * node, a selector or a world position into a touch, and read texts and nodes back from the
 * screen.
 */
#include "ui/support/UiTest.h"

#include "app/StartupFiles.h"
#include "audio/AudioEngine.h"
#include "driver/Screen.h"
#include "foundation/pack/PackFileUtils.h"
#include "text/FontCache.h"

#include <filesystem>

namespace {

class Map : public engine::Layer {
public:
    explicit Map(std::function<void()> onTouch) : onTouch_(std::move(onTouch)) { enableTouch(kTouchMap); }

    // Returning false leaves the touch unclaimed, so the layer only counts touches and never holds
    // one.
    bool ccTouchBegan(const Touch&) override {
        onTouch_();
        return false;
    }

private:
    std::function<void()> onTouch_;
};

} // namespace

UiTest::UiTest() {
    setenv("SDL_AUDIODRIVER", "dummy", true);
    namespace fs = std::filesystem;
    const fs::path home = platform.writableFolder();
    // The target has to be absolute, since a relative one would be looked up from the link's own
    // folder.
    fs::create_symlink(fs::absolute("build/brworld.opk"), home / "brworld.opk");
    platform.addAsset(kFontArchive, engine::readFile("build/assets/yuan.zip").value());
    engine::FileUtils::install(std::make_unique<PackFileUtils>());
    copyFile(kFontArchive, true, kFontFile);
    engine::FontCache::instance().add("font14", {.file = home / kFontFile, .fill = {}, .outlineWidth = 1});

    engine::AudioEngine::instance().setObserver([this](const fs::path& path) { note("{}", path.stem().string()); });
    registry().init(*this);
    useUiSheet(scene(), "ccbResources/kit.plist");
}

// The derived fixture is already gone here, so window callbacks end in UiHost's own versions.
UiTest::~UiTest() {
    // While this object can still be the host.
    director().shutDown();
}

// A null node fails and returns from here, but the calling test goes on.
void UiTest::tap(const Node* node) {
    ASSERT_TRUE(node);
    tap(node->worldBounds().center());
}

void UiTest::cancelTouch(Vec2 point, int id) {
    director().handleTouch(engine::TouchPhase::Cancelled, id, director().worldToFrame(point));
}

void UiTest::press(std::string_view selector) {
    SCOPED_TRACE(selector);
    tap(topmostWhere([&](Node& node) {
        const auto* button = dynamic_cast<Button*>(&node);
        return button && button->selectorName() == selector;
    }));
}

Strings UiTest::texts() {
    Strings found;
    for (const screen::Text& text : screen::texts())
        found.push_back(text.text);
    return found;
}

// Later nodes are drawn over earlier ones, so the search runs to the end and keeps the last match.
Node* UiTest::topmostWhere(const std::function<bool(Node&)>& matches) {
    Node* found = nullptr;
    for (const screen::Sighting& sighting : screen::nodes()) {
        if (matches(*sighting.node))
            found = sighting.node;
    }
    return found;
}

void UiTest::addMap() {
    show(make<Map>([this] { note("map"); }));
}
