/*
 * Answers the UI framework's questions and passes its events on to the game. Scene queries go by
 * the client's requested state, window events reach the skill bar, the guide, the item tips and
 * the target's head, and the remaining calls are forwarded to the inventory, the world or the
 * rewards. Parts of the interface may be absent at the time of a call, so they are looked up
 * afresh and skipped when null.
 */
#include "app/ui/GameUiHost.h"

#include "app/ClientUpdate.h"
#include "app/WindowTable.h"
#include "app/hud/Hud.h"
#include "app/hud/MiniMapUi.h"
#include "app/hud/RoleHeadUi.h"
#include "app/hud/SelectRoleHeadUi.h"
#include "app/login/Login.h"
#include "app/roles/CreateRole.h"
#include "app/roles/SelectRole.h"
#include "app/ui/InventoryDragItems.h"
#include "app/ui/PlayerControls.h"
#include "combat/bar/ShortCutUi.h"
#include "items/forging/StrengthenUi.h"
#include "items/inventory/PackageManager.h"
#include "items/tips/EquipTipUi.h"
#include "items/tips/ItemTip.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/log/TaskTraceUi.h"
#include "quests/rewards/RewardMgr.h"
#include "scene/Scene.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"

namespace {

class GameUiHost : public UiHost {
public:
    void registerWindows(UiMgr& registry) override { registerGameWindows(registry); }

    // Goes by the requested state, so the answer changes as soon as a new state is asked for, even
    // while the old one is still closing. Null when no state is requested.
    Node* currentScene() override {
        switch (ClientUpdate::getInstance()->requestedState()) {
        case GameState::Login:
            return Login::getInstance()->getScene();
        case GameState::CreateRole:
            return CreateRole::getInstance()->getScene();
        case GameState::SelectRole:
            return SelectRole::getInstance()->getScene();
        case GameState::World:
            return World::getInstance()->getScene();
        // Named instead of a default, so that compilers which check switches over enums can point
        // out a state added later.
        case GameState::None:
            break;
        }
        return nullptr;
    }

    Node* worldScene() override { return World::getInstance()->findScene(); }

    // Windows in other areas leave the skill bar as it is.
    void onWindowOpening(eUiArea area) override {
        if (area == eUiArea::Right || area == eUiArea::FullScreen)
            notifyUi(&ShortCutUi::showUiUpSystemUi, false);
    }

    void onWindowOpened(eWroldChildTag tag) override { NewPlayerGuider::getInstance()->onUiOpen(tag); }

    // The tips are closed along with the window, so that none stays on screen after the item it
    // describes has gone.
    void onWindowClosing() override {
        ItemTip::getInstace()->close();
        EquipTipUi::getInstance()->close();
    }

    void onWindowClosed(eWroldChildTag tag) override { NewPlayerGuider::getInstance()->onUiClose(tag); }

    void onAllWindowsClosed() override {
        if (SelectRoleHeadUi* targetHead = Hud::getInstance()->getSelectRoleHeadUi())
            targetHead->setBtnVisible(false);
    }

    // Shows or hides the permanent parts together. Joystick and chat are found by tag through
    // UiMgr, the skill bar by its type, and the others through the Hud; whatever does not exist is
    // skipped.
    void showResidentParts(bool show) override {
        const Hud* hud = Hud::getInstance();
        if (MiniMapUi* miniMap = hud->getMiniMapUi()) {
            // The button group is closed when hiding, but not opened again when showing.
            if (!show)
                miniMap->showBtnGroupNode(false);
            miniMap->mainShowUi(show);
        }
        if (TaskTraceUi* taskTrace = hud->getTaskTraceUi())
            taskTrace->MainShowUi(show);
        if (RoleHeadUi* roleHead = hud->getRoleHeadUi())
            roleHead->showUi(show);
        for (const eWroldChildTag tag : {kUiJoystick, kUiChat}) {
            if (UiInterface* window = UiMgr::getInstance()->findController(tag))
                window->showUi(show);
        }
        if (auto* skillBar = findUi<ShortCutUi>())
            skillBar->showUi(show, true);
        if (SelectRoleHeadUi* targetHead = hud->getSelectRoleHeadUi())
            targetHead->showUiResident(show);
    }

    // One of the three counts above zero is enough, and the later ones are not asked once one is
    // found.
    bool hasForgingHint() override {
        PackageManager* inventory = PackageManager::getInstance();
        return inventory->isEquipmentJianDingNum() || inventory->isEquipmentShengJiNum() ||
               inventory->isEquipmentQiangHuaNum();
    }

    void refreshForgingHints() override {
        if (isUiOpen(kUiStrengthen))
            notifyUi(&StrengthenUi::Update_Feature_Tip);
    }

    void renameRole(const std::string& name) override { World::getInstance()->changeRoleName(name); }
    void sendGiftCode(const std::string& code) override { RewardMgr::getInstance()->sendSerialReward(code); }

    // Both helpers are members of the host: the pointers are not null, stay valid as long as the
    // host does, and must not be deleted by the caller.
    WorldControls* worldControls() override { return &controls_; }
    DragItems* dragItems() override { return &dragItems_; }

private:
    PlayerControls controls_;
    InventoryDragItems dragItems_;
};

} // namespace

UiHost& gameUiHost() {
    return singleton<GameUiHost>();
}
