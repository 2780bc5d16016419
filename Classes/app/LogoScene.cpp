/*
 * Wraps the logo layout in a scene that is returned even without it.
 */
#include "app/LogoScene.h"

#include "scene/Scene.h"
#include "ui/layout/UiLayouts.h"

Ref<Scene> LogoScene::createScene() {
    Ref<Scene> scene = Scene::create();
    if (const Ref<LogoScene> logo = loadLayout<LogoScene>("logoscene"))
        scene->addChild(logo);
    return scene;
}
