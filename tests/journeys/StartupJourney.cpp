/*
 * Drives the client from launch to the request for the login state, then on to lost graphics
 * contexts and damaged files. The journeys launch the app against a test platform, let time run
 * with wait, and read the outcome from ClientUpdate, the files in the home directory or the pixels
 * drawn. The first test stands apart, since it only calculates the design size from a screen size.
 */
#include "app/ClientApp.h"
#include "app/ClientUpdate.h"
#include "audio/AudioEngine.h"
#include "foundation/GameShaders.h"
#include "journeys/Journey.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/ShaderCache.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/Director.h"

using engine::Director;
using testing::ElementsAre;

using StartupJourney = Journey;

TEST(DesignSize, GrowsFrom800By480InTheShapeOfTheScreen) {
    EXPECT_EQ(designSizeFor({1600, 960}), (Size{800, 480}));
    // The smaller of width/800 and height/480 sets the scale. Here 1024/800 = 1.28 beats 768/480 =
    // 1.6, so the width stays 800 and the height grows to 768/1.28 = 600. An empty screen falls
    // back to 800 by 480 instead of dividing by zero.
    EXPECT_EQ(designSizeFor({1024, 768}), (Size{800, 600}));
    EXPECT_NEAR(designSizeFor({1280, 720}).width, 853.33, 0.01);
    EXPECT_EQ(designSizeFor({1280, 720}).height, 480);
    EXPECT_EQ(designSizeFor({0, 0}), (Size{800, 480}));
}

TEST_F(StartupJourney, TheLogoGivesWayToTheLoginAfterThreeSeconds) {
    launch(1280, 720);
    waitText("仗剑天涯");
    EXPECT_THAT(sounds, ElementsAre("UISound/logoendef"));
    EXPECT_EQ(engine::AudioEngine::instance().musicVolume(), 0.5F);

    wait(2);
    EXPECT_EQ(ClientUpdate::getInstance()->requestedState(), GameState::None);
    wait(1);
    EXPECT_EQ(ClientUpdate::getInstance()->requestedState(), GameState::Login);
    waitTextGone("仗剑天涯");
}

TEST_F(StartupJourney, TheBackKeyReachesJavaOnceEvenAfterASecondLaunch) {
    launch();
    // Launching again must not register a second key listener: ElementsAre demands exactly one
    // call to Java.
    ClientApp::instance()->onLaunch();
    back();
    EXPECT_THAT(javaCalls, ElementsAre("backKeyPressed"));
}

TEST_F(StartupJourney, NoTimePassesInTheBackground) {
    launch();
    ClientApp::instance()->onEnterBackground();
    wait(5);
    ClientApp::instance()->onEnterForeground();
    // One second in front is short of the logo's three. Had the five in the background counted,
    // the login would be requested by now.
    wait(1);
    EXPECT_EQ(ClientUpdate::getInstance()->requestedState(), GameState::None);
}

TEST_F(StartupJourney, OnlyTheDatabaseIsCopiedOverAFileOfTheSameSize) {
    inEarlierRun([this] { launch(); });
    ASSERT_FALSE(homeFile("yuan.ttf").empty());
    const std::string database = homeFile("DF41.db");
    const std::string zeroedArchive(homeFile("yuan.zip").size(), '\0');
    // Zeroes of the same length make a file that differs in content alone, so a comparison of
    // sizes cannot notice it.
    writeHomeFile("DF41.db", std::string(database.size(), '\0'));
    writeHomeFile("yuan.zip", zeroedArchive);
    platform().overrideAsset("serverCfg.xml", "<list/>");

    launch();
    // Comparing inside EXPECT_TRUE keeps a failure from printing whole binary files.
    EXPECT_TRUE(homeFile("DF41.db") == database);
    EXPECT_TRUE(homeFile("yuan.zip") == zeroedArchive);
    EXPECT_EQ(homeFile("serverCfg.xml"), "<list/>");
}

TEST_F(StartupJourney, WithoutAnyResourcesTheLoginStateIsStillReached) {
    writeHomeFile("brworld.opk", "not a pack");
    expectError("logoscene");
    expectError(""); // Every other resource is missing too.
    launch();
    waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::Login; });
    wait(2);
}

TEST_F(StartupJourney, TheGameShadersDrawAsMeantAlsoAfterALostContext) {
    // The texture is (100, 50, 20) under a blue sprite colour. The shadow takes the sprite's
    // colour alone, grey gives 0.299*100 + 0.587*50 + 0.114*20 = 61.5, read as 62, and the
    // attacked look doubles the texture.
    const std::pair<std::string_view, engine::ColorRGBA> expected[] = {
        {kShaderShadow, {0, 0, 255}}, {kShaderGrey, {62, 62, 62}}, {kShaderAttacked, {200, 100, 40}}};
    launch();
    const Ref<Sprite> sprite = Sprite::createWithTexture(engine::Texture::create(engine::Image(8, 8, {100, 50, 20})));
    sprite->setColor(engine::kBlue);
    // Large enough for the eight-pixel picture to cover the middle of the screen, where the pixel
    // is read.
    sprite->setScale(1000);
    Director::instance().runningScene()->addChild(sprite);

    for (int surface = 0; surface < 2; ++surface) {
        for (const auto& [shader, color] : expected) {
            // Looked up inside the loop, so the second round gets the shader that belongs to the
            // new context.
            sprite->setShader(engine::ShaderCache::instance().find(shader));
            engine::Renderer::instance().setRasterizing(true);
            Director::instance().draw();
            EXPECT_EQ(engine::Renderer::instance().readPixels().pixel(400, 240), color) << shader;
        }
        session().window().replaceContext();
        ClientApp::onSurfaceCreated(800, 480);
    }
}
