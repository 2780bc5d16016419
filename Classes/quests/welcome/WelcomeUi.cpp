/*
 * Puts the greeting over the world scene for a new character and lifts the camera, until the OK
 * button removes the greeting and starts the map effect. openWelcomeUi() makes the checks,
 * create() builds the layer through init(), and the scene's child tag is the only record that the
 * greeting is open.
 */
#include "quests/welcome/WelcomeUi.h"

#include "scene/Scene.h"
#include "ui/helpers/ButtonHelpers.h"
#include "ui/layout/UiLayer.h"
#include "ui/layout/UiLayouts.h"
#include "ui/widgets/ClippingNode.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/map/MapHooks.h"
#include "world/map/mapCrossEffect.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTouchGreeting = -4;
// Lower than the greeting's own priority, so that the button is asked first; the greeting claims
// every touch that reaches it.
constexpr int kTouchGreetingButtons = -5;
/// How far above the map the camera waits.
constexpr float kCameraLift = 400;

Node* worldScene() {
    return World::getInstance()->findScene();
}

bool isNewCharacter(const LocalPlayer& player) {
    return player.curExp == 0 && player.getLevel() == 1 && player.get_nleveEx() <= 0;
}

} // namespace

/// The greeting as its layout builds it, with the OK button.
class WelcomeUiLayer : public UiLayer {
public:
    Selectors selectors() override { return {{"onOkBtnPressed", &WelcomeUiLayer::onOkBtnPressed}}; }

    void onNodeLoaded() override { centerOnScreen(); }

private:
    void onOkBtnPressed() {
        if (auto* greeting = dynamic_cast<WelcomeUi*>(parent()))
            greeting->removeFromParent();
        else
            logError("the welcome screen's OK button is not on the welcome screen");
        // Removing the greeting can destroy this layer along with it, so no member is used from
        // here on.
        mapCrossEffect::getInstance()->runEffect();
    }
};

Ref<WelcomeUi> WelcomeUi::create() {
    return make<WelcomeUi>();
}

bool WelcomeUi::init() {
    if (!engine::Layer::init())
        return false;
    const Ref<Node> root = readUiFromCCBI("welcomeui", loadersOf<WelcomeUiLayer, ClippingNode>());
    if (!root)
        return false;
    addChild(root);
    enableTouch(kTouchGreeting);
    setAllChildernButtonPriority(this, kTouchGreetingButtons);
    UiMgr::getInstance()->showResidentUi(false);
    return true;
}

bool WelcomeUi::openWelcomeUi() {
    Node* scene = worldScene();
    if (!scene)
        return false;
    // Tested before the character is, so an open greeting still counts after the character has
    // gained experience.
    if (isOpenWelcomeUi())
        return true;
    const LocalPlayer* player = localPlayer();
    if (!player || !isNewCharacter(*player))
        return false;
    const Ref<WelcomeUi> greeting = create();
    if (!greeting)
        return false;
    // The first value is the drawing order, the second the tag by which isOpenWelcomeUi() finds
    // the greeting.
    scene->addChild(greeting, kUiWelcome, kUiWelcome);
    mapHooks().showGuider(false);
    mapCrossEffect::getInstance()->setCameraEyeXYZ(0, 0, kCameraLift);
    return true;
}

bool WelcomeUi::isOpenWelcomeUi() {
    const Node* scene = worldScene();
    return scene && scene->childByTag(kUiWelcome);
}
