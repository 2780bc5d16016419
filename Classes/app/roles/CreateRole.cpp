/*
 * Runs the state in which a role is made. open() builds a scene around the creation screen,
 * suggests a name and starts listening for messages, and close() undoes this. A press of the
 * create button passes through Inspection to a request. The answer comes to onCreateRole, which
 * adds the new role to SelectRole's list and starts the closing timeline. When that timeline ends,
 * the screen calls back here to return to role selection, with createdId_ carrying the new role
 * across the wait.
 */
#include "app/roles/CreateRole.h"

#include "app/ClientUpdate.h"
#include "app/Rand48.h"
#include "app/login/MovingBackGround.h"
#include "app/login/loginTime.h"
#include "app/roles/CreateRoleUi.h"
#include "app/roles/RoleEntryTexts.h"
#include "app/roles/RoleErrors.h"
#include "app/roles/RoleListMessages.h"
#include "app/roles/SelectRole.h"
#include "foundation/net/TcpClient.h"
#include "foundation/text/FilterMgr.h"
#include "foundation/text/StringMgr.h"
#include "foundation/time/ServerTime.h"
#include "ui/WindowKit.h"

#include <algorithm>
#include <array>

using namespace role_entry_texts;

namespace {

constexpr int kTextFirstMaleName = 3000;
constexpr int kTextFirstFemaleName = 4000;
// The two blocks must not meet: 3000 plus at most 999 stays below 4000.
constexpr int kNamesPerSex = 999;

/// The results of a creation that are rows of "RoleError" themselves.
constexpr std::array kExplainedResults{
    FilterMgr::kEmpty, FilterMgr::kTooLong, -1, 11, 12, 13, 14, 15, 16, 17, 18, 19, 60, 61};

void showProblem(Node* scene, const std::string& title, const std::string& text) {
    if (const auto box = MessageBoxUi::createWithOneBtn(title, text, kCaptionOk); box && ensure(scene))
        scene->addChild(box, kZMessageBox);
}

// A result that is not in the list has no row of its own to show, so it gets the text for a
// forbidden character.
std::string refusalText(int result) {
    const bool explained = std::ranges::find(kExplainedResults, result) != kExplainedResults.end();
    return roleErrorText(explained ? result : FilterMgr::kForbiddenCharacter);
}

} // namespace

CreateRole* CreateRole::getInstance() {
    return &singleton<CreateRole>();
}

Scene* CreateRole::getScene() const {
    return scene_;
}

void CreateRole::open() {
    loginTime::getInstance()->closeUi();
    ClientUpdate::getInstance()->requestState(GameState::CreateRole);
    scene_ = Scene::create();
    screen_ = loadLayout<CreateRoleUi>("createroleui");
    if (screen_) {
        screen_->runTimeline(CreateRoleUi::Purpose::Start);
        scene_->addChild(screen_);
    }
    MovingBackGround().addVersionTo(scene_);
    // Needs the screen, because the suggested name depends on the sex chosen there.
    onRandNameBtnPressed();
    handlers_.add(this, &CreateRole::onCreateRole);
    entry_.startListening();
    ClientUpdate::getInstance()->setOnline(true);
}

void CreateRole::close() {
    WorldEntry::closeScreen();
    screen_.reset();
    scene_.reset();
    // Otherwise a request left unanswered would keep the same name from being sent when the state
    // is next opened.
    pendingName_.clear();
    handlers_.clear();
    entry_.stopListening();
}

// The checks stop at the first failure, so that one box at most appears. SelectRole uses the same
// rules for a new name.
bool CreateRole::Inspection(Node* scene, const std::string& name) {
    if (name.empty()) {
        showProblem(scene, kCaptionError, kNameEmpty);
        return false;
    }
    if (FilterMgr::getInstance()->IsNameInNameFilterFile(name) != FilterMgr::kAccepted) {
        showProblem(scene, kCaptionError, roleErrorText(kRoleErrorBadName));
        return false;
    }
    const std::optional<std::string> problem = roleNameProblem(name);
    if (problem)
        showProblem(scene, kCaptionNotice, *problem);
    return !problem;
}

void CreateRole::onRandNameBtnPressed() {
    if (!screen_)
        return;
    const uint32_t now = ServerTime::getInstance()->cal_current_server_dword_time();
    // The running time makes the seed change even between presses that fall on the same server
    // time. The unsigned sum may wrap, which does no harm to a seed.
    Rand48 chance(now + static_cast<uint32_t>(ClientUpdate::getInstance()->runningMilliseconds()));
    const int firstName = screen_->chosenSex() == kSexFemale ? kTextFirstFemaleName : kTextFirstMaleName;
    screen_->setName(uiText(firstName + chance.below(kNamesPerSex)));
}

void CreateRole::onCreateBtnPressed() {
    if (!screen_)
        return;
    const std::string name = screen_->name();
    // Pressing again while the same name awaits its answer sends nothing, whereas a changed name
    // is sent at once.
    if (!Inspection(scene_, name) || name == pendingName_)
        return;
    pendingName_ = name;
    sendMessage(NET_SIC_create_role{
        .name = name, .sex = static_cast<uint8_t>(screen_->chosenSex()), .roleClass = screen_->chosenClass()});
}

unsigned CreateRole::onCreateRole(const NET_SIS_create_role& msg, MessageReader& tail) {
    const bool created = msg.result == kRoleRequestDone;
    // A summary follows the message only on success, so nothing is read after a refusal.
    const RoleSummary summary = created ? tail.read<RoleSummary>() : RoleSummary{};
    if (!tail.ok())
        return 0;
    pendingName_.clear();
    // Becomes 0 after a refusal, which onCreateSelector takes to mean that there is no role to
    // show.
    createdId_ = summary.id;
    if (!created) {
        showProblem(scene_, kCaptionNotice, refusalText(msg.result));
        return 0;
    }
    // Must precede the return to selection, whose screen builds its rows from this list.
    SelectRole::getInstance()->addRole(RoleInfo::of(summary));
    if (screen_)
        screen_->runTimeline(CreateRoleUi::Purpose::Created);
    playSound(kSoundEnter);
    return 0;
}

void CreateRole::onBackBtnPressed() {
    SelectRole::getInstance()->show();
    // The report of a line that was lost during the closing timeline has gone with this state's scene.
    if (!c_tcp_client::getSingleton()->isConnected())
        ClientUpdate::getInstance()->disconnected();
}

void CreateRole::onCreateSelector() {
    if (createdId_ == 0)
        return;
    // Goes first because showing the state selects the first role, which would undo the selection
    // made below.
    onBackBtnPressed();
    SelectRole::getInstance()->setShowRole(createdId_);
}
