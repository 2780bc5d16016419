/*
 * Lays a black layer and the loading layout over the current scene and later takes them down. Two
 * states are kept apart: up_ follows the calls to open() and close(), while isOpen() looks for the
 * layer in the scene itself.
 */
#include "app/loading/CrossSceneUI.h"

#include "app/loading/CrossSceneUILayer.h"
#include "quests/ladder/LadderQueueUiLayer.h"
#include "quests/ladder/LadderSettlemenUiLayer.h"
#include "quests/log/QuestMgr.h"
#include "quests/welcome/WelcomeUi.h"
#include "render/ColorLayer.h"
#include "ui/UiHost.h"
#include "ui/WindowKit.h"

namespace {

constexpr engine::ColorRGBA kOpaqueBlack{0, 0, 0, engine::kOpaque};

bool isAnotherScreenCoveringTheWorld() {
    return WelcomeUi::isOpenWelcomeUi() || LadderSettlemenUiLayer::isopen() || LadderQueueUiLayer::isopen();
}

} // namespace

CrossSceneUI* CrossSceneUI::getInstance() {
    return &singleton<CrossSceneUI>();
}

void CrossSceneUI::open(int) {
    // Set before the early returns, so that close() does its follow-up work even if no screen
    // could be shown.
    up_ = true;
    Node* scene = uiHost().currentScene();
    if (!scene || isOpen())
        return;
    const auto layer = loadLayout<CrossSceneUILayer>("crossSceneui");
    if (!layer)
        return;

    const auto holder = Node::create();
    holder->addChild(engine::ColorLayer::create(kOpaqueBlack, engine::screenSize()));
    // The holder and the layer share a tag on different levels; getUiLayer() finds the one in the
    // scene and then the other inside it.
    holder->addChild(layer, 0, kUiCrossScene);
    scene->addChild(holder, kZCrossScene, kUiCrossScene);
    holder_ = holder;

    UiMgr::getInstance()->closeAllOpendUi();
    UiMgr::getInstance()->showResidentUi(false);
}

void CrossSceneUI::close() {
    // Only the first close() after an open() goes on, so the quests are not notified twice.
    if (!std::exchange(up_, false))
        return;
    // The reference is weak: the holder may have gone together with its scene.
    if (holder_)
        holder_->removeFromParent();
    QuestMgr::getInstance()->onIsGotoMapQuest();
    if (!isAnotherScreenCoveringTheWorld())
        UiMgr::getInstance()->showResidentUi(true);
}

void CrossSceneUI::setPec(int percent) {
    if (CrossSceneUILayer* layer = getUiLayer()) {
        layer->setPec(percent);
        layer->setMessage(CrossSceneUILayer::setMessageId());
    }
}

CrossSceneUILayer* CrossSceneUI::getUiLayer() const {
    const Node* holder = getUiNode(kUiCrossScene);
    return holder ? holder->childByTag<CrossSceneUILayer>(kUiCrossScene) : nullptr;
}
