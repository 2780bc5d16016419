#include "app/loading/CrossSceneUI.h"

CrossSceneUI* CrossSceneUI::getInstance() {
    return &singleton<CrossSceneUI>();
}

// TODO(loading): the screen with its progress bar and tips.
void CrossSceneUI::open(int) {
    up_ = true;
}

void CrossSceneUI::close() {
    up_ = false;
}

void CrossSceneUI::setPec(int) {}

CrossSceneUILayer* CrossSceneUI::getUiLayer() const {
    return nullptr;
}
