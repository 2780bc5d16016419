/*
 * Holds the account's roles and runs the state in which one of them is picked. The list outlives
 * the scene and the screen, which are built by open() and dropped by close(). The screen draws its
 * rows from the list and reports presses here, where they become requests. Deletions and new names
 * reach the list only when the server's answer arrives, and the screen is brought up to date after
 * that. An emptied list leads on to role creation.
 */
#include "app/roles/SelectRole.h"

#include "app/ClientUpdate.h"
#include "app/loading/CrossSceneUI.h"
#include "app/login/Login.h"
#include "app/login/MovingBackGround.h"
#include "app/login/loginTime.h"
#include "app/roles/CreateRole.h"
#include "app/roles/RoleEntryTexts.h"
#include "app/roles/RoleErrors.h"
#include "app/roles/RoleListMessages.h"
#include "app/roles/SelectRoleUi.h"
#include "quests/log/QuestMgr.h"
#include "ui/WindowKit.h"
#include "ui/tips/ToolTip.h"
#include "world/WorldEventMessages.h"

#include <algorithm>

using namespace role_entry_texts;

using engine::Director;

namespace {

constexpr int kPercentRequested = 25;

constexpr int32_t kRenamedTooRecently = 89;
constexpr int32_t kRenameLacksDiamonds = 90;

// Any other result passes without a tip.
void showRenameRefusal(int32_t result) {
    if (result == NET_SIS_change_role_name::kNameTaken)
        showTip(roleErrorText(kRoleErrorNameTaken));
    else if (result == kRenamedTooRecently)
        showTip(kRenameTooSoon);
    else if (result == kRenameLacksDiamonds)
        showTip(kNotEnoughDiamonds);
}

} // namespace

SelectRole* SelectRole::getInstance() {
    return &singleton<SelectRole>();
}

Scene* SelectRole::getScene() const {
    return scene_;
}

void SelectRole::open() {
    // A state that is left within a frame of its opening is never closed, so a scene alone does not say that it is
    // open.
    ClientUpdate* mainLoop = ClientUpdate::getInstance();
    if (scene_ && mainLoop->requestedState() == GameState::SelectRole)
        return;
    loginTime::getInstance()->closeUi();
    mainLoop->requestState(GameState::SelectRole);
    scene_ = Scene::create();
    screen_ = SelectRoleUi::create();
    if (screen_)
        scene_->addChild(screen_);
    MovingBackGround().addVersionTo(scene_);
    entry_.startListening();
    handlers_.add(this, &SelectRole::onS_delete_role, &SelectRole::onRenamed);
    mainLoop->setOnline(true);
}

// Letting go of the scene also makes the next open() build a new one.
void SelectRole::close() {
    WorldEntry::closeScreen();
    screen_.reset();
    scene_.reset();
    entry_.stopListening();
    handlers_.clear();
}

void SelectRole::show() {
    // Returns at once if the state is open already, in which case the same scene is kept and only
    // its rows are listed anew.
    open();
    Director::instance().replaceScene(scene_);
    initWithRoleExistInfo();
}

const RoleInfo* SelectRole::findRole(RoleId id) const {
    const auto found = std::ranges::find(roles_, id, &RoleInfo::id);
    return found == roles_.end() ? nullptr : &*found;
}

void SelectRole::addRole(const RoleInfo& role) {
    // Keeps a role that is announced twice from getting two rows. The entry already listed stays
    // as it was.
    if (!findRole(role.id))
        roles_.push_back(role);
}

void SelectRole::popRole(RoleId id) {
    std::erase_if(roles_, [id](const RoleInfo& role) { return role.id == id; });
}

int SelectRole::get_roleLeve(RoleId id) const {
    const RoleInfo* role = findRole(id);
    return role ? role->level : 0;
}

bool SelectRole::updateListedName(RoleId id, const std::string& name) {
    // Searches anew because findRole gives only a const pointer, and the name is to be changed.
    const auto found = std::ranges::find(roles_, id, &RoleInfo::id);
    if (found == roles_.end())
        return false;
    found->name = name;
    return true;
}

// Also moves the selection to the first role, so a caller that wants another must select it
// afterwards.
void SelectRole::initWithRoleExistInfo() {
    if (screen_)
        screen_->updateSelectR();
}

void SelectRole::SelectRoleView(RoleId id) {
    if (screen_)
        screen_->SelectRoleView(id);
}

void SelectRole::setShowRole(RoleId id) {
    if (screen_)
        screen_->setShowRole(id);
}

RoleId SelectRole::selectedRoleId() const {
    return screen_ ? screen_->getSelectRoleId() : 0;
}

void SelectRole::onBeginGameBtnPressed() {
    const RoleId id = selectedRoleId();
    // With no role selected, the press is answered by a sound and nothing is sent.
    if (id == 0)
        return playSound(kSoundEnter2);
    sendMessage(NET_SIC_select_role{.roleId = id});
    CrossSceneUI::getInstance()->open();
    CrossSceneUI::getInstance()->setPec(kPercentRequested);
    // The quests are set up for the role's type, which is taken from the list because the screen
    // supplies only the id.
    if (const RoleInfo* role = findRole(id); ensure(role))
        QuestMgr::getInstance()->init(role->roleType);
}

// The role stays listed until onS_delete_role receives the server's consent.
void SelectRole::onRemoveHeroBtnPeessd() {
    if (const RoleId id = selectedRoleId())
        sendMessage(NET_SIC_delete_role{.roleId = id});
}

void SelectRole::onRenamedName(RoleId id, const std::string& name) {
    // A name that fails costs no request, as Inspection has already put up a box with the reason.
    // The shown name does not change until onRenamed.
    if (CreateRole::Inspection(scene_, name))
        sendMessage(NET_SIC_change_role_name{.roleId = id, .name = name});
}

void SelectRole::onCreateNewBtnPressed() {
    // Has to come before getScene, which has no scene to give until the state is open.
    CreateRole::getInstance()->open();
    Director::instance().replaceScene(CreateRole::getInstance()->getScene());
}

void SelectRole::onChangeServerBtnPressed() {
    Login* login = Login::getInstance();
    login->open(/*autoPlatformLogin=*/false);
    Director::instance().replaceScene(login->getScene());
    login->loginBtnPressed();
    ClientUpdate::getInstance()->setOnline(false);
    // The roles belong to the server being left. Since addRole only adds, they would otherwise
    // stand among those of the next one.
    clearRole();
}

// A refusal leaves the list alone, and only that of a guild's leader is explained.
unsigned SelectRole::onS_delete_role(const NET_SIS_delete_role& msg, MessageReader& tail) {
    if (msg.result == NET_SIS_delete_role::kLeadsAGuild)
        ToolTip::getInstance()->push(kLeaderCannotDelete, kTipSeconds, /*background=*/false);
    if (msg.result != kRoleRequestDone)
        return 0;
    // The id is read only after success has been established, and a message too short to hold it
    // deletes nothing.
    const auto roleId = tail.read<RoleId>();
    if (!tail.ok())
        return 0;
    popRole(roleId);
    // After the deletion of one role out of three, the other two are listed again. After that of
    // the last, the player is taken to creation, unless another state has been requested in the
    // meantime.
    if (!roles_.empty())
        initWithRoleExistInfo();
    else if (ClientUpdate::getInstance()->requestedState() == GameState::SelectRole)
        onCreateNewBtnPressed();
    return 0;
}

unsigned SelectRole::onRenamed(const NET_SIS_change_role_name& msg, MessageReader& tail) {
    if (msg.result != kRoleRequestDone) {
        showRenameRefusal(msg.result);
        return 0;
    }
    // The name comes from the answer, so no request needs to be remembered.
    const std::string name = tail.readUtf16(kRoleNameUnits);
    // The list is changed first, and the row only if the role was found there. The list is updated
    // even when there is no screen.
    if (tail.ok() && updateListedName(msg.roleId, name) && screen_)
        screen_->Renamed(msg.roleId, name);
    return 0;
}
