// A character that has never gained experience is greeted once it stands in the world, and the camera comes down.
#include "journeys/WorldJourney.h"
#include "quests/welcome/WelcomeUi.h"
#include "ui/windows/UiMgr.h"
#include "world/map/mapCrossEffect.h"

namespace {

using WelcomeJourney = WorldJourney;

TEST_F(WelcomeJourney, ANewCharacterIsGreetedAndTheCameraComesDown) {
    role().level = 1;
    role().exp = 0;
    keepGreeting = true;
    enterWorld();
    waitText("欢迎来到桃源江湖");
    EXPECT_TRUE(WelcomeUi::isOpenWelcomeUi());
    EXPECT_TRUE(WelcomeUi::openWelcomeUi()) << "it is up already";
    EXPECT_FALSE(mapCrossEffect::getInstance()->isRunning());

    // Nothing below the greeting takes a touch, not even the mini map's buttons.
    tap({760, 440});
    wait(0.5F);
    EXPECT_TRUE(WelcomeUi::isOpenWelcomeUi());
    EXPECT_FALSE(UiMgr::isOpen(kUiWorldMap));

    press("onOkBtnPressed");
    waitUntil([] { return !WelcomeUi::isOpenWelcomeUi(); }, "the greeting to go");
    EXPECT_TRUE(mapCrossEffect::getInstance()->isRunning());
    waitUntil([] { return !mapCrossEffect::getInstance()->isRunning(); }, "the camera to come down");
}

TEST_F(WelcomeJourney, ACharacterWithExperienceIsNotGreeted) {
    role().level = 1;
    role().exp = 1;
    enterWorld();
    wait(1);
    EXPECT_FALSE(WelcomeUi::isOpenWelcomeUi());
    EXPECT_FALSE(hasText("欢迎来到桃源江湖"));
}

} // namespace
