/*
 * Keeps the local player's master, fellow prentices and own prentices in step with the server.
 * Requests are checked against this state and then sent; the handlers that Init registers bring
 * the results, which change masterId_ and members_, show tips and, for several of them, emit
 * membersChanged. masterId_ tells the player's role: the own id for a master, another id for a
 * prentice, kNoId for neither. Names come from NameMgr2 and may arrive late, so a question can
 * wait for its name and a member can be listed before it has one.
 */
#include "social/prentice/MasterPrenticeMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/text/StringMgr.h"
#include "social/prentice/PrenticeTexts.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

using namespace prentice_texts;

namespace {

// Both ends are allowed: levels 10 and 60 may apply, 9 and 61 may not. At exactly 60 a player
// passes this check and the one for taking prentices.
constexpr int kLeastApplyLevel = 10;
constexpr int kMostApplyLevel = 60;
constexpr int kMasterLevel = 60;
constexpr int kGraduateLevelNeeded = 60;
// Has no entry in kApplicationResults, because its text depends on whether the local player is the
// master.
constexpr int kMasterIsYouResult = 2;

constexpr auto kCaptionAgree = "同意";
constexpr auto kCaptionRefuse = "拒绝";

constexpr CodeText kApplicationResults[] = {
    {1, kNoSuchRole},         {3, kApplyLevel},    {4, kMasterGone},        {5, kMasterHasMaster}, {6, kMasterBusy},
    {7, kMasterRefused},      {8, kMasterOffline}, {9, kMasterFull},        {10, kMasterTooYoung}, {42, kNotInTeam},
    {43, kMasterNotTeammate}, {45, kMasterTooFar}, {47, kMasterCoolingDown}};
constexpr CodeText kInvitationResults[] = {
    {11, kNoSuchRole},       {12, kTakeLevel},          {13, kMasterGone},      {14, kPrenticeHasMaster},
    {15, kPrenticeIsMaster}, {16, kTooManyPrentices},   {17, kPrenticeRefused}, {18, kPrenticeBusy},
    {19, kPrenticeLevel},    {20, kPrenticeOffline},    {42, kNotInTeam},       {44, kPrenticeNotTeammate},
    {46, kPrenticeTooFar},   {48, kPrenticeCoolingDown}};

/// Empty while the name has yet to arrive; `known` tells whether it has.
std::string cachedName(RoleId id, bool* known = nullptr) {
    std::string name;
    // Found and non-empty are separate answers, and callers that ask for `known` treat a known but
    // empty name differently from one still to come.
    const bool found = NameMgr2::getInstance()->queryName(id, name);
    if (known)
        *known = found;
    return name;
}

// The name may still be empty here; OnServer_GetName fills it in later.
tagMPMember_Local toMember(const WireMPMember& entry) {
    return {.name = cachedName(entry.roleId),
            .roleId = entry.roleId,
            .valueA = entry.valueA,
            .valueB = entry.valueB,
            .valueC = entry.valueC,
            .valueD = entry.valueD,
            .relation = entry.relation};
}

bool leavesWithMaster(const tagMPMember_Local& member) {
    return member.relation == tagMPMember_Local::kMaster || member.relation == tagMPMember_Local::kThroughMaster;
}

bool isLocal(RoleId id) {
    return RoleManager::getInstance()->isLocal(id);
}

} // namespace

PrenticeTeamView& prenticeTeamView() {
    // One view for the whole program, returned by reference so that its two functions can be
    // replaced. Until that happens both answer false, and graduating stops at the team check.
    static PrenticeTeamView view;
    return view;
}

MasterPrenticeMgr* MasterPrenticeMgr::getInstance() {
    return &singleton<MasterPrenticeMgr>();
}

// The name signal is tied to the manager's own lifetime, not to Init and Destroy, which handle the
// server messages.
MasterPrenticeMgr::MasterPrenticeMgr()
    : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &MasterPrenticeMgr::OnServer_GetName)) {}

void MasterPrenticeMgr::Init() {
    // Members and half-answered questions of an earlier stay must be gone before new messages are
    // handled.
    Clear();
    handlers_.add(this, &MasterPrenticeMgr::OnServer_Make_Master, &MasterPrenticeMgr::OnServer_Make_Prentice,
                  &MasterPrenticeMgr::OnServer_Make_Master_ex, &MasterPrenticeMgr::OnServer_Make_Prentice_ex,
                  &MasterPrenticeMgr::OnServer_Make_Master_OK2Master,
                  &MasterPrenticeMgr::OnServer_Make_Prentice_OK2Prentice, &MasterPrenticeMgr::OnServer_New_Role_2_Old,
                  &MasterPrenticeMgr::OnServer_Roles_2_NewPrentice, &MasterPrenticeMgr::OnServer_Master_Prentice_Break,
                  &MasterPrenticeMgr::OnServer_Prentice_Graduate, &MasterPrenticeMgr::OnServer_MasterTeachPrentice,
                  &MasterPrenticeMgr::OnServer_InitMasterID, &MasterPrenticeMgr::OnServer_MasterLogin,
                  &MasterPrenticeMgr::OnServer_MasterLogout, &MasterPrenticeMgr::OnServer_PrenticeLogin,
                  &MasterPrenticeMgr::OnServer_PrenticeLogout);
}

// Stops the server messages but leaves the members as they are; the next Init clears them.
void MasterPrenticeMgr::Destroy() {
    handlers_.clear();
}

void MasterPrenticeMgr::Clear() {
    masterId_ = pendingApplicant_ = pendingInviter_ = kNoId;
    applicantWaitsForName_ = inviterWaitsForName_ = false;
    members_.clear();
}

// Points into members_, so the result must not be kept across an insertion or removal. Null when
// the role is not listed.
tagMPMember_Local* MasterPrenticeMgr::findMember(RoleId id) {
    return findIf(members_, [id](const tagMPMember_Local& member) { return member.roleId == id; });
}

const tagMPMember_Local* MasterPrenticeMgr::findMember(RoleId id) const {
    return findIf(members_, [id](const tagMPMember_Local& member) { return member.roleId == id; });
}

bool MasterPrenticeMgr::Is_XiaoHuoBan(RoleId id) const {
    return findMember(id) != nullptr;
}

// Leaves `out` untouched when it returns false.
bool MasterPrenticeMgr::getMemberInfo(RoleId id, tagMPMember_Local& out) const {
    const tagMPMember_Local* member = findMember(id);
    if (member)
        out = *member;
    return member != nullptr;
}

std::string MasterPrenticeMgr::memberName(RoleId id) const {
    const tagMPMember_Local* member = findMember(id);
    return member ? member->name : std::string();
}

// For a prentice this holds for the master but not for the fellow prentices; for a master it holds
// for every listed role.
bool MasterPrenticeMgr::announces(RoleId id) const {
    return Is_XiaoHuoBan(id) && (masterId() == id || isLocal(masterId()));
}

// Requests.

void MasterPrenticeMgr::Send_add_master(RoleId id) {
    const LocalPlayer* player = localPlayer();
    if (!player || player->getId() == id)
        return;
    if (player->getLevel() < kLeastApplyLevel || player->getLevel() > kMostApplyLevel)
        return showTipText(kApplyLevel);
    // The request goes out while there is no master at all. Otherwise the own id in masterId_
    // means that the player is a master and may not become a prentice.
    if (masterId_ == kNoId)
        return sendMessage(NET_SIC_make_master{.masterId = id});
    showTipText(isLocal(masterId_) ? kYouAreMaster : kYouHaveMaster);
}

void MasterPrenticeMgr::Send_add_prentice(RoleId id) {
    const LocalPlayer* player = localPlayer();
    if (!player || player->getId() == id)
        return;
    if (player->getLevel() < kMasterLevel)
        return showTipText(kTakeLevel);
    // Counts every entry whatever its relation: with four listed a fifth may be invited, with five
    // the tip appears.
    if (std::ssize(members_) < kMostMembers)
        return sendMessage(NET_SIC_make_prentice{.prenticeId = id});
    showTipText(kTooManyPrentices);
}

// This and the next three answer the latest question on record, whereas the confirm boxes answer
// the role that they were opened for.
void MasterPrenticeMgr::Agree_apply_master() {
    answerApplication(pendingApplicant_, true);
}

void MasterPrenticeMgr::DisAgree_apply_master() {
    answerApplication(pendingApplicant_, false);
}

void MasterPrenticeMgr::Agree_apply_prentice() {
    answerInvitation(pendingInviter_, true);
}

void MasterPrenticeMgr::DisAgree_apply_prentice() {
    answerInvitation(pendingInviter_, false);
}

void MasterPrenticeMgr::answerApplication(RoleId applicantId, bool agree) {
    sendMessage(NET_SIC_make_master_extend{.applicantId = applicantId, .agree = agree});
    // A newer question must survive the answer to an older one. If role 7 applied and then role 9,
    // answering the box of 7 leaves 9 pending.
    if (pendingApplicant_ == applicantId)
        pendingApplicant_ = kNoId;
}

void MasterPrenticeMgr::answerInvitation(RoleId inviterId, bool agree) {
    sendMessage(NET_SIC_make_prentice_extend{.inviterId = inviterId, .agree = agree});
    if (pendingInviter_ == inviterId)
        pendingInviter_ = kNoId;
}

void MasterPrenticeMgr::askApplication(RoleId applicantId, const std::string& question) {
    // Each box answers the role that it names, whatever has arrived since.
    showConfirmBox(question, kCaptionNotice, kCaptionAgree, kCaptionRefuse)
        .onOk([this, applicantId] { answerApplication(applicantId, true); })
        .onCancel([this, applicantId] { answerApplication(applicantId, false); });
}

void MasterPrenticeMgr::askInvitation(RoleId inviterId, const std::string& question) {
    showConfirmBox(question, kCaptionNotice, kCaptionAgree, kCaptionRefuse)
        .onOk([this, inviterId] { answerInvitation(inviterId, true); })
        .onCancel([this, inviterId] { answerInvitation(inviterId, false); });
}

void MasterPrenticeMgr::MasterTeach_Prentice(RoleId id) {
    // Anyone but a master teaching a listed role is ignored without a tip.
    if (isLocal(masterId_) && Is_XiaoHuoBan(id))
        sendMessage(NET_SIC_Master_teach_Prentice{.prenticeId = id});
}

void MasterPrenticeMgr::Prentcie_graduate_from_master() {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    const PrenticeTeamView& team = prenticeTeamView();
    // The checks run from the player's own standing to the master's presence, and the first that
    // fails gives its tip. masterId_ is used as another role's id from the team check on, which is
    // why a master has to be turned away before it.
    if (members_.empty())
        return showTipText(kNoMaster);
    if (isLocal(masterId_))
        return showTipText(kMastersDoNotGraduate);
    if (player->getLevel() < kGraduateLevelNeeded)
        return showTipText(kGraduateLevel);
    if (!team.inTeam() || !team.isTeammate(masterId_))
        return showTipText(kGraduateInTeam);
    // Being in the same team is not enough: RoleManager must also find the master's role.
    if (!RoleManager::getInstance()->findRole(masterId_))
        return showTipText(kMasterNotHere);
    sendMessage(NET_SIC_say_goodbye_to_master{.farewell = 1});
}

void MasterPrenticeMgr::Master_Prentice_Break(RoleId id) {
    const LocalPlayer* player = localPlayer();
    // The role must be someone else on the list; otherwise nothing is asked or sent.
    if (id == kNoId || !player || player->getId() == id || !Is_XiaoHuoBan(id))
        return;
    // A master releases one prentice; a prentice leaves the master.
    const RoleId target = isLocal(masterId_) ? id : kNoId;
    bool known = false;
    const std::string name = cachedName(id, &known);
    // The question names the role, so without a name no box opens. The target is settled now and
    // copied into the answer, and a change of masterId_ while the box is open does not alter it.
    if (known && !name.empty())
        showConfirmBox(replaceStr(uiText(kAskBreak), kPlaceholder, name)).onOk([this, target] {
            Confirm_Break(target);
        });
}

// One message serves both directions: a prentice id releases that prentice, and kNoId means that
// the sender leaves the master.
void MasterPrenticeMgr::Confirm_Break(RoleId target) {
    sendMessage(NET_SIC_master_prentice_break{.unused = kNoId, .prenticeId = target});
}

// Questions from others.

unsigned MasterPrenticeMgr::OnServer_Make_Master_ex(const NET_SIS_make_master_extend& msg) {
    pendingApplicant_ = msg.applicantId;
    bool known = false;
    const std::string name = cachedName(msg.applicantId, &known);
    // An unknown name puts the question off until OnServer_GetName brings it. A name that is known
    // but empty opens no box.
    if (!known)
        applicantWaitsForName_ = true;
    else if (!name.empty())
        askApplication(msg.applicantId, name + uiText(kWantsYouAsMaster));
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_Make_Prentice_ex(const NET_SIS_make_prentice_extend& msg) {
    // The counterpart of the application above, with its own pending id and flag, so that an
    // application and an invitation can wait at the same time.
    pendingInviter_ = msg.inviterId;
    bool known = false;
    const std::string name = cachedName(msg.inviterId, &known);
    if (!known)
        inviterWaitsForName_ = true;
    else if (!name.empty())
        askInvitation(msg.inviterId, name + uiText(kWantsYouAsPrentice));
    return 0;
}

void MasterPrenticeMgr::OnServer_GetName(RoleId id, const std::string& name) {
    // The flag lets one late name open one box. It is dropped afterwards, or the next arrival of
    // the same name would ask again.
    if (applicantWaitsForName_ && id == pendingApplicant_) {
        askApplication(id, replaceStr(kLateApplication, kPlaceholder, name));
        applicantWaitsForName_ = false;
    }
    if (inviterWaitsForName_ && id == pendingInviter_) {
        askInvitation(id, replaceStr(kLateInvitation, kPlaceholder, name));
        inviterWaitsForName_ = false;
    }
    // Independent of the two questions: a role can be waited for above and also be a member. The
    // signal goes out for every name that arrives, whether or not it belongs to a member.
    if (tagMPMember_Local* member = findMember(id))
        member->name = name;
    membersChanged.emit();
}

// Answers to the own requests.

unsigned MasterPrenticeMgr::OnServer_Make_Master(const NET_SIS_make_master& msg) {
    // Every other code is looked up in the table. For this one masterId_ decides between being a
    // master already and having one.
    if (msg.result != kMasterIsYouResult) {
        showCodeTip(kApplicationResults, msg.result);
        return 0;
    }
    if (localPlayer())
        showTipText(isLocal(masterId_) ? kYouAreMaster : kYouHaveMaster);
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_Make_Prentice(const NET_SIS_make_prentice& msg) {
    showCodeTip(kInvitationResults, msg.result);
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_Make_Master_OK2Master(const NET_SIS_make_master_result_to_master& msg) {
    // This message brings a tip and nothing else; the new prentice's entry is added by
    // OnServer_New_Role_2_Old.
    if (const std::string name = cachedName(msg.prenticeId); !name.empty())
        showTip(name + uiText(kIsYourPrentice));
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_Make_Prentice_OK2Prentice(const NET_SIS_make_prentice_result_to_prentice& msg) {
    // The master is recorded even if the name is unknown and the tip has to be left out.
    masterId_ = msg.masterId;
    if (const std::string name = cachedName(msg.masterId); !name.empty())
        showTip(name + uiText(kIsYourMaster));
    return 0;
}

// The lists.

unsigned MasterPrenticeMgr::OnServer_Roles_2_NewPrentice(const NET_SIS_master_and_prentices& msg, MessageReader& tail) {
    const std::vector<WireMPMember> entries = tail.readList<WireMPMember>(msg.count);
    // A message that cannot be read in full changes nothing, neither the master nor the list.
    if (!tail.ok())
        return 0;
    for (const WireMPMember& entry : entries) {
        // Set before the check for duplicates, so a master who is already listed is still
        // recorded. Repeated roles keep their first entry.
        if (entry.relation == tagMPMember_Local::kMaster)
            masterId_ = entry.roleId;
        if (!Is_XiaoHuoBan(entry.roleId))
            members_.push_back(toMember(entry));
    }
    ReSort_Vec();
    membersChanged.emit();
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_New_Role_2_Old(const NET_SIS_new_prentice& msg) {
    bool known = false;
    // Called just to learn whether the name is there; toMember fetches the name itself.
    cachedName(msg.member.roleId, &known);
    members_.push_back(toMember(msg.member));
    ReSort_Vec();
    // Without a name the signal is left to OnServer_GetName, which emits once the name has
    // arrived.
    if (known)
        membersChanged.emit();
    return 0;
}

void MasterPrenticeMgr::ReSort_Vec() {
    // Brings the master to the front by searching from the back. base() points one past the entry
    // found, hence the - 1. With A, B, M, C and M as the master, M at index 2 changes places with
    // A and the result is M, B, A, C; the others are not sorted. An empty list ends at rend()
    // before base() is used.
    const auto last = std::ranges::find_if(members_.rbegin(), members_.rend(), [](const tagMPMember_Local& member) {
        return member.relation == tagMPMember_Local::kMaster;
    });
    if (last != members_.rend() && last.base() - 1 != members_.begin())
        std::iter_swap(members_.begin(), last.base() - 1);
}

unsigned MasterPrenticeMgr::OnServer_InitMasterID(const NET_SIS_master_moral_and_gradates& msg) {
    // The own id here marks the local player as a master; a message about another role is ignored.
    if (isLocal(msg.roleId))
        masterId_ = msg.roleId;
    return 0;
}

// Parting.

void MasterPrenticeMgr::removeMember(RoleId id) {
    eraseElement(members_, findMember(id));
}

// Drops the master and the roles related through the master; entries with another relation stay.
// It emits nothing, so the signal is up to the caller.
void MasterPrenticeMgr::leaveMaster() {
    masterId_ = kNoId;
    std::erase_if(members_, leavesWithMaster);
}

unsigned MasterPrenticeMgr::OnServer_Master_Prentice_Break(const NET_SIS_master_prentice_break& msg) {
    // The message names the role that parted. If that is the local player, the whole bond with the
    // master ends; otherwise a single entry goes. The flag picks the wording: set for a release,
    // clear for leaving.
    if (isLocal(msg.roleId)) {
        showTipText(msg.flag ? kYouWereReleased : kYouLeft);
        leaveMaster();
        membersChanged.emit();
        return 0;
    }
    if (!Is_XiaoHuoBan(msg.roleId))
        return 0;
    // The name is read from the list, so this has to come before the removal.
    if (const std::string name = memberName(msg.roleId); !name.empty())
        showTip(msg.flag ? replaceStr(uiText(kReleased), kPlaceholder, name) : name + uiText(kLeftYou));
    removeMember(msg.roleId);
    membersChanged.emit();
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_Prentice_Graduate(const NET_SIS_prentice_graduate& msg) {
    // As with a break, the local player's own graduation ends the bond with the master, while
    // another role's removes one entry.
    if (isLocal(msg.roleId)) {
        leaveMaster();
        showTipText(kYouGraduated);
        return 0;
    }
    if (const std::string name = memberName(msg.roleId); !name.empty())
        showTip(replaceStr(uiText(kGraduated), kPlaceholder, name));
    removeMember(msg.roleId);
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_MasterTeachPrentice(const NET_SIS_Master_teach_Prentice& msg) {
    if (msg.result != 0) {
        const std::string name = memberName(msg.roleId);
        // Two refusals have a text, and it needs the prentice's name. Any other failure passes
        // without a tip.
        const bool explained = msg.result == NET_SIS_Master_teach_Prentice::kPrenticeTooStrong ||
                               msg.result == NET_SIS_Master_teach_Prentice::kTaughtToday;
        if (explained && !name.empty()) {
            const int textId =
                msg.result == NET_SIS_Master_teach_Prentice::kPrenticeTooStrong ? kTooStrongToTeach : kTaughtToday;
            showTip(replaceStr(uiText(textId), kPlaceholder, name));
        }
        return 0;
    }
    if (!localPlayer() || msg.amount == 0)
        return 0;
    const std::string amount = std::to_string(msg.amount);
    // The role named is the one taught. If it is the local player, the tip tells of being taught;
    // otherwise it tells of teaching the named member.
    if (isLocal(msg.roleId))
        showTip(uiText(kYouWereTaught) + amount);
    else if (const std::string name = memberName(msg.roleId); !name.empty())
        showTip(replaceStr(uiText(kYouTaught), kPlaceholder, name) + amount);
    return 0;
}

// Coming and going.

unsigned MasterPrenticeMgr::OnServer_MasterLogin(const NET_SIS_Master_Login&) {
    // Meant for prentices: the player must have a list and not be its master. The message's
    // content is not used, since the tip names nobody.
    if (localPlayer() && !members_.empty() && !isLocal(masterId_))
        showTipText(kMasterLoggedIn);
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_MasterLogout(const NET_SIS_Master_Logout&) {
    if (localPlayer() && !members_.empty() && !isLocal(masterId_))
        showTipText(kMasterLoggedOut);
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_PrenticeLogin(const NET_SIS_Prentice_Login& msg) {
    // The opposite condition to the master's notices: the player has to be the master. Without a
    // cached name the tip is dropped, not put off.
    if (!localPlayer() || members_.empty() || !isLocal(masterId_))
        return 0;
    if (const std::string name = cachedName(msg.roleId); !name.empty())
        showTip(replaceStr(uiText(kPrenticeLoggedIn), kPlaceholder, name));
    return 0;
}

unsigned MasterPrenticeMgr::OnServer_PrenticeLogout(const NET_SIS_Prentice_Logout& msg) {
    // The same conditions as for a login, so both notices reach the same players.
    if (!localPlayer() || members_.empty() || !isLocal(masterId_))
        return 0;
    if (const std::string name = cachedName(msg.roleId); !name.empty())
        showTip(replaceStr(uiText(kPrenticeLoggedOut), kPlaceholder, name));
    return 0;
}
