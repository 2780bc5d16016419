/*
 * Answers scene requests from the running scene and falls back to a shared base host while none is
 * installed.
 */
#include "ui/UiHost.h"

#include "scene/Director.h"
#include "ui/windows/UiMgr.h"

Node* UiHost::currentScene() {
    return engine::Director::instance().runningScene();
}

Node* UiHost::worldScene() {
    return currentScene();
}

UiHost& uiHost() {
    UiHost* installed = UiMgr::getInstance()->host_;
    return installed ? *installed : singleton<UiHost>();
}
