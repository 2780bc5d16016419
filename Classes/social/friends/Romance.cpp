// The social manager's flowers, marriage, couple's reward and dual practice.
#include "social/friends/SocialMgr.h"

#include "combat/autoplay/AutoActionMgr.h"
#include "foundation/text/StringMgr.h"
#include "items/inventory/MoneyMessages.h"
#include "items/inventory/PackageManager.h"
#include "scene/Scene.h"
#include "social/friends/ContactLists.h"
#include "social/friends/RomanceTexts.h"
#include "social/team/TeamMgr.h"
#include "ui/dialogs/InLoveUi.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/TextHelpers.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleMessages.h"
#include "world/roles/RoleRegistry.h"

#include <glm/geometric.hpp>

using namespace romance_texts;

namespace {

constexpr ItemTypeId kFlower = 1400027;
constexpr ItemTypeId kWeddingRing = 1300018;
/// So many recharged ingots buy one missing flower.
constexpr int64_t kIngotsPerFlower = 10;
// Indexed by the gift kind less one, so the order here must follow the kinds 1, 2 and 3 of the
// messages.
constexpr std::array kFlowersOfKind{1, 9, 99};

constexpr int kMarriageLevel = 35;
constexpr int64_t kDivorceSilver = 5'000'000;
// The other members of a team of two, the local player not counted.
constexpr int kTeamOfTwoOthers = 1;

// The level must be above this, so 20 is the first that may practise.
constexpr int kPracticeLevelAbove = 19;
constexpr float kPracticeReach = 64;
constexpr int kLeastPracticeGold = 100;
constexpr int kMostPracticeGold = 10'000;
// Compared with the whole state word of the message, not masked out of it.
constexpr uint32_t kPracticeStateBit = 0x01000000;
constexpr uint32_t kRedLipScriptIndex = 10;
constexpr int kShortTipSeconds = 1;

constexpr auto kCaptionAgree = "同意";

using Result = MarriageResult;
// Read by the man who proposed as well as by the woman he asked, since both receive the answer to
// a proposal.
constexpr CodeText kProposalRefusals[] = {
    {Result::kPartnerMarried, kPartnerMarried}, {Result::kNotTeamOfTwo, kNotTeamOfTwo},
    {Result::kTooYoung, kTooYoungToMarry},      {Result::kNoRing, kNoRing},
    {Result::kNotBothHere, kNeedTeamOfTwo},     {Result::kPartnerGone, kPartnerGone}};
// Shown only to the one who answered the proposal, hence the text about a proposer who has gone
// where the table above speaks of the partner.
constexpr CodeText kWeddingRefusals[] = {{Result::kPartnerMarried, kPartnerMarried},
                                         {Result::kNotTeamOfTwo, kNotTeamOfTwo},
                                         {Result::kTooYoung, kTooYoungToMarry},
                                         {Result::kNoRing, kNoRing},
                                         {Result::kPartnerGone, kProposerGone}};
// The code kTaken is missing here because its text depends on the reader's sex;
// OnServerGetQbjjReward handles it before it turns to this table.
constexpr CodeText kRewardAnswers[] = {{0, kRewardTaken},
                                       {NET_SIS_get_qbjj_reward::kTakenByPartner, kRewardAlreadyTaken},
                                       {NET_SIS_get_qbjj_reward::kNoRedLip, kWifeWithoutRedLip},
                                       {NET_SIS_get_qbjj_reward::kTooEarly, kRewardTooEarly}};
/// What the inviter is told.
constexpr CodeText kInvitationAnswers[] = {{0, kPracticeInvited},    {35, kYouPractise},      {36, kPartnerPractises},
                                           {37, kPracticeNoGold},    {38, kGoldRefused},      {39, kPracticeOffline},
                                           {41, kPracticeTooFar},    {50, kPracticeTooYoung}, {51, kPracticeSameSex},
                                           {52, kPartnerInPractice}, {53, kPartnerStalls}};
/// What the invited player is told when the practice cannot start.
constexpr CodeText kPracticeRefusals[] = {{35, kYouPractise},     {36, kPartnerPractises}, {38, kPracticeRefused},
                                          {39, kPracticeOffline}, {41, kPracticeTooFar},   {50, kPracticeTooYoung},
                                          {51, kPracticeSameSex}, {52, kPartnerInPractice}};

/// 0 for a kind that there is not.
int flowersOfKind(uint8_t kind) {
    // The range check comes before the subtraction, so kind 0 cannot become index -1; kind 3 gives
    // 99 and kind 4 gives 0.
    return kind >= 1 && kind <= kFlowersOfKind.size() ? kFlowersOfKind[kind - 1] : 0;
}

bool isMale(const Role& role) {
    return role.getAttribute(kAttrSex) == kSexMale;
}

// Null both when the role is not found and when the role found is not a player, because the cast
// yields null in either case.
Player* playerOnMap(RoleId id) {
    return dynamic_cast<Player*>(RoleManager::getInstance()->findRole(id));
}

// Empty when the name manager cannot give the name yet. Callers decide for themselves what to do
// without one: most notices are dropped, while a marriage is recorded all the same.
std::optional<std::string> knownName(RoleId id) {
    if (std::string name; NameMgr2::getInstance()->queryName(id, name))
        return name;
    return std::nullopt;
}

void switchAutoPlayOff() {
    if (AutoActionMgr::getInstance()->isAutoAction())
        AutoActionMgr::getInstance()->Set_Auto_Action(false);
}

bool isLocal(RoleId id) {
    return RoleManager::getInstance()->isLocal(id);
}

} // namespace

// Called from Init; the handlers join the same handlers_ set that Destroy clears, so they must be
// added again on each Init.
void SocialMgr::registerRomanceHandlers() {
    handlers_.add(this, &SocialMgr::OnServerSendFlowers, &SocialMgr::OnServerInvitePlayerToBoth,
                  &SocialMgr::OnServerInvitePlayerReply, &SocialMgr::OnServerCancleComPractice,
                  &SocialMgr::OnServerMaleProposeToBoth, &SocialMgr::OnServerFemaleReplyToBoth,
                  &SocialMgr::OnServerPlayerDivorce, &SocialMgr::OnServerGetQbjjReward,
                  &SocialMgr::OnServerSetRedZuiFlag, &SocialMgr::OnServerSpouseLogin, &SocialMgr::OnServerSpouseLogout);
}

// Forgets the marriage and practice when another role takes over. The exchange stores the new
// owner and compares the previous one in a single step, so the same role coming back keeps its
// spouse and partner.
void SocialMgr::resetRomanceFor(RoleId roleId) {
    if (std::exchange(romanceOwner_, roleId) == roleId)
        return;
    spouseId_ = kNoId;
    spouseName_.clear();
    practicePartner_ = kNoId;
    inPractice_ = false;
}

// Flowers.

void SocialMgr::SendFlowers(RoleId targetId, const std::string& recipientName, uint8_t kind) {
    // Ingots count as flowers at ten apiece, rounded down. For kind 2, nine flowers, a player with
    // 4 flowers and 37 ingots reaches 4 + 3 = 7 and is sent to recharge; with 50 ingots he reaches
    // 4 + 5 = 9 and is asked to pay 50 for the missing 5.
    const LocalPlayer* player = localPlayer();
    const int needed = flowersOfKind(kind);
    if (targetId == kNoId || !player || player->getId() == targetId || needed == 0)
        return;
    const PackageManager* bag = PackageManager::getInstance();
    const int have = bag->getItemNumber(EItemConType::EICT_Bag, kFlower);
    const int64_t affordable = bag->baibaoGold() / kIngotsPerFlower;
    if (have + affordable < needed) {
        showConfirmBox(uiText(kTooFewFlowersToBuy), kCaptionNotice, kCaptionRecharge).onOk([] { ToCharge(); });
        return;
    }
    // Kept for the server's answer, which carries no recipient, so that a recipient who is away
    // can be named.
    recipientName_ = recipientName;
    if (have < needed) {
        const int missing = needed - have;
        std::string text = replaceStr(uiText(kBuyMissingFlowers), "*", have);
        text = replaceStr(text, "**", missing);
        text = replaceStr(text, "***", missing * kIngotsPerFlower);
        // The target and kind are captured by value, so the box sends what it asked about even if
        // another gift is begun meanwhile.
        showConfirmBox(text).onOk([this, targetId, kind] { ConfirmSendFlowers(targetId, kind); });
        return;
    }
    ConfirmSendFlowers(targetId, kind);
}

// Both routes of SendFlowers end here. The bag is not touched; only the request goes out.
void SocialMgr::ConfirmSendFlowers(RoleId recipientId, uint8_t kind) {
    sendMessage(NET_SIC_send_gift{.recipientId = recipientId, .giftKind = kind});
}

void SocialMgr::ToCharge() {
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}

// Reaches the giver and the receiver alike. Refusals end in the switch; past it, the sender's id
// tells which side the local player is on.
unsigned SocialMgr::OnServerSendFlowers(const NET_SIS_send_gift_to_friend& msg) {
    switch (msg.result) {
    case 0:
        break;
    case NET_SIS_send_gift_to_friend::kNoFlowers:
        showTipText(kNoFlowers);
        return 0;
    case NET_SIS_send_gift_to_friend::kRecipientAway:
        showTip(recipientName_ + uiText(kRecipientAway));
        return 0;
    case NET_SIS_send_gift_to_friend::kRecipientRefuses:
        showTipText(kRecipientRefuses);
        return 0;
    default:
        return 0;
    }
    const int count = flowersOfKind(msg.giftKind);
    // A kind without a flower count ends here, before any charm is added.
    if (count == 0)
        return 0;
    const std::string flowers = std::to_string(count) + uiText(kFlowersSuffix);
    if (isLocal(msg.senderId)) {
        showTip(uiText(kYouGave) + flowers);
        return 0;
    }
    // The message holds the gain and not the new total, so it is added to the current charm. This
    // comes before the name lookup, so the charm counts even when the sender's name is unknown and
    // no tip appears.
    if (LocalPlayer* player = localPlayer())
        player->setAttribute(kAttrCharm, player->getAttribute(kAttrCharm) + static_cast<int>(msg.charm));
    if (const std::optional<std::string> sender = knownName(msg.senderId)) {
        const std::string text = *sender + uiText(kGaveYou) + flowers;
        showTip(text);
        systemLineShown.emit(text + "," + replaceStr(uiText(kCharmGained), kPlaceholder, msg.charm));
    }
    return 0;
}

// Marriage.

void SocialMgr::MalePropose() {
    // The checks run from the team to the ring and the first that fails picks the tip, so their
    // order decides what a player with several obstacles is told. The request is sent only when
    // all of them pass.
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    const TeamMgr* team = TeamMgr::getInstance();
    const auto& members = team->members();
    const auto others = std::ranges::count_if(members, [](const auto& member) { return !isLocal(member.roleId); });
    if (team->teamId() == kNoId || others != kTeamOfTwoOthers)
        return showTipText(kNeedTeamOfTwo);
    // The count above has shown that exactly one other member exists, so the search cannot come
    // back empty and its result may be dereferenced.
    const RoleId partnerId =
        std::ranges::find_if(members, [](const auto& member) { return !isLocal(member.roleId); })->roleId;
    if (partnerId == kNoId)
        return;
    // The partner's sex and level are read from the role itself, so she must be known to the role
    // manager and not merely be in the team.
    const Role* partner = RoleManager::getInstance()->findRole(partnerId);
    if (!partner)
        return showTip(kPartnerNotHere);
    if (spouseId_ != kNoId)
        return showTipText(kAlreadyMarried);
    if (!isMale(*player))
        return showTipText(kOnlyMenPropose);
    if (isMale(*partner))
        return showTipText(kOnlyToWomen);
    // Both need level 35 at least: 35 with 34 is refused, 35 with 35 passes.
    if (player->getLevel() < kMarriageLevel || partner->getLevel() < kMarriageLevel)
        return showTipText(kTooYoungToMarry);
    if (!PackageManager::getInstance()->getItemOfType(EItemConType::EICT_Bag, kWeddingRing))
        return showTipText(kNoRing);
    sendMessage(NET_SIC_male_propose{.partnerId = partnerId});
}

// The proposer gets a brief confirmation, the other side a box with two answers. Without the
// proposer's name no box is shown and proposer_ stays as it was.
unsigned SocialMgr::OnServerMaleProposeToBoth(const NET_SIS_propose_to_both& msg) {
    if (msg.result != Result::kDone) {
        showCodeTip(kProposalRefusals, msg.result);
        return 0;
    }
    if (isLocal(msg.proposerId)) {
        showTipText(kProposalSent, kShortTipSeconds);
        return 0;
    }
    if (const std::optional<std::string> name = knownName(msg.proposerId)) {
        // The proposer becomes the spouse only with the wedding, so a refused one is never shown as such.
        const RoleId proposer = proposer_ = msg.proposerId;
        // The box answers the proposer it named, through its own copy of the id; a later proposal
        // overwrites proposer_ but cannot redirect this box.
        showConfirmBox(*name + uiText(kProposesToYou))
            .onOk([this, proposer] { answerProposal(proposer, true); })
            .onCancel([this, proposer] { answerProposal(proposer, false); });
    }
    return 0;
}

// Answers the latest proposal, the one held in proposer_, unlike the box's buttons, which keep
// their own id.
void SocialMgr::AgreePropose() {
    answerProposal(proposer_, true);
}

void SocialMgr::DisagreePropose() {
    answerProposal(proposer_, false);
}

void SocialMgr::answerProposal(RoleId proposerId, bool agree) {
    sendMessage(NET_SIC_propose_reply{.proposerId = proposerId, .agree = agree ? 1U : 0U});
}

// Both sides receive the outcome. The proposer is told only of a plain refusal and other failures
// pass silently for him, while the answerer gets the text that belongs to the code.
unsigned SocialMgr::OnServerFemaleReplyToBoth(const NET_SIS_propose_reply_to_both& msg) {
    const bool proposed = isLocal(msg.proposerId);
    if (msg.result != Result::kDone) {
        if (proposed) {
            if (msg.result == Result::kPartnerRefused)
                showTipText(kProposerRefused);
        } else {
            showCodeTip(kWeddingRefusals, msg.result);
        }
        return 0;
    }
    // Each side marries the other one named in the message, so the local player is never recorded
    // as his own spouse.
    marry(proposed ? msg.answererId : msg.proposerId);
    return 0;
}

void SocialMgr::marry(RoleId spouseId) {
    // The spouse is known by id at once, even while the name has yet to arrive.
    spouseId_ = spouseId;
    // Without a name the spouse's is left empty and no tip appears; onGetName fills it in when it
    // arrives, matching it by the id set above.
    const std::optional<std::string> name = knownName(spouseId);
    spouseName_ = name.value_or("");
    if (name)
        showTip(uiText(kMarriedTo) + *name + uiText(kMarriedToSuffix));
}

// Checks the marriage and then the silver before asking; 4,999,999 silver is refused and 5,000,000
// is enough. Nothing is changed here, since the marriage ends only with the server's answer.
void SocialMgr::PlayerDivorce() {
    if (!localPlayer())
        return;
    if (spouseId_ == kNoId)
        return showTip(kNotMarried);
    if (PackageManager::getInstance()->silver() < kDivorceSilver)
        return showTipText(kDivorceTooPoor);
    showConfirmBox(kAskDivorce + spouseName_ + kAskDivorceSuffix).onOk([] { ConfirmDivorce(); });
}

void SocialMgr::ConfirmDivorce() {
    sendMessage(NET_SIC_role_divorce{});
}

// The silver may still be found short by the server, so that refusal is shown here too; other
// failures are silent.
unsigned SocialMgr::OnServerPlayerDivorce(const NET_SIS_role_divorce_to_both& msg) {
    if (msg.result == Result::kTooPoorToDivorce) {
        showTipText(kDivorceTooPoor);
        return 0;
    }
    if (msg.result != Result::kDone || !localPlayer())
        return 0;
    const int textId = isLocal(msg.roleId) ? kYouDivorced : kYouWereDivorced;
    // The text must be built before the spouse is cleared, or the name would be missing from it.
    const std::string text = replaceStr(uiText(textId), kPlaceholder, spouseName_);
    spouseId_ = kNoId;
    spouseName_.clear();
    showTip(text);
    return 0;
}

unsigned SocialMgr::OnServerSpouseLogin(const NET_SIS_login_to_spouse&) {
    showTip(kSpouseOnline);
    return 0;
}

unsigned SocialMgr::OnServerSpouseLogout(const NET_SIS_logout_to_spouse&) {
    showTip(kSpouseOffline);
    return 0;
}

// The couple's reward.

void SocialMgr::GetQbjjReward() {
    // Either spouse may ask, but the red lip is always looked for on the wife. An unmarried man
    // hears that the reward is for couples, while an unmarried woman gets a text according to her
    // own red lip.
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    const bool husband = isMale(*player);
    if (spouseId_ == kNoId) {
        if (husband)
            return showTipText(kRewardOnlyForCouples);
        return showTipText(player->hasRedLip() ? kUnmarriedWithRedLip : kWifeWithoutRedLip);
    }
    // The spouse's red lip can be read only from a player present here, so an absent spouse ends
    // the request.
    const Player* spouse = playerOnMap(spouseId_);
    if (!spouse)
        return showTipText(kSpouseNotHere);
    const Player& wife = husband ? *spouse : *player;
    if (!wife.hasRedLip())
        return showTipText(kWifeWithoutRedLip);
    sendMessage(NET_SIC_get_qbjj_reward{});
}

unsigned SocialMgr::OnServerGetQbjjReward(const NET_SIS_get_qbjj_reward& msg) {
    // One code, two texts: the husband reads that he took the reward, the wife that it is already
    // taken.
    if (msg.result == NET_SIS_get_qbjj_reward::kTaken) {
        if (const LocalPlayer* player = localPlayer())
            showTipText(isMale(*player) ? kHusbandTookReward : kRewardAlreadyTaken);
        return 0;
    }
    showCodeTip(kRewardAnswers, msg.result);
    return 0;
}

unsigned SocialMgr::OnServerSetRedZuiFlag(const NET_SIS_update_role_script_data& msg) {
    LocalPlayer* player = localPlayer();
    // The message can concern other roles and other script values; only the local player's entry
    // at index 10 matters here. Any value but 1 takes the flag away.
    if (!player || msg.roleId != player->getId() || msg.index != kRedLipScriptIndex)
        return 0;
    // The flag and its mark go together, so that a mark never outlasts the flag.
    player->setRedLip(msg.value == 1);
    return 0;
}

// Dual practice.

void SocialMgr::InvitePlayerCompractice(RoleId targetId, int gold) {
    if (targetId == kNoId)
        return;
    // Comes ahead of the checks, so auto play stops even when the invitation is then turned down
    // below.
    switchAutoPlayOff();
    const LocalPlayer* player = localPlayer();
    const Role* target = RoleManager::getInstance()->findRole(targetId);
    if (!target || !player)
        return;
    if (isMale(*target) == isMale(*player))
        return showTipText(kPracticeSameSex);
    if (player->getLevel() <= kPracticeLevelAbove || target->getLevel() <= kPracticeLevelAbove)
        return showTipText(kPracticeTooYoung);
    // The limits themselves are allowed: a distance of exactly 64 passes, as do 100 and 10,000
    // gold, while 99 and 10,001 do not.
    if (glm::distance(player->getPosition(), target->getPosition()) > kPracticeReach)
        return showTipText(kPracticeTooFar);
    if (gold > kMostPracticeGold)
        return showTipText(kTooMuchGold);
    if (gold < kLeastPracticeGold)
        return showTipText(kTooLittleGold);
    sendMessage(NET_SIC_invite_practice{.inviteeId = targetId, .gold = gold});
}

// For the inviter this is the answer to his request and the code chooses the tip; for the other
// side it is the invitation itself.
unsigned SocialMgr::OnServerInvitePlayerToBoth(const NET_SIS_invite_practice_to_both& msg) {
    if (isLocal(msg.inviterId)) {
        showCodeTip(kInvitationAnswers, msg.result);
        return 0;
    }
    const std::optional<std::string> name = knownName(msg.inviterId);
    if (!name)
        return 0;
    // Recorded before the dialog opens, so AgreeCompractice and DisagreeCompractice have someone
    // to answer.
    practicePartner_ = msg.inviterId;
    Ref<InLoveEndUI> dialog =
        InLoveEndUI::openUI(InLoveEndUI::invitationText(*name, msg.gold), kCaptionAgree, InLoveEndUI::kRefuseCaption);
    if (!dialog || !World::getInstance()->getScene())
        return 0;
    // The buttons keep this copy, so the dialog answers the player it names even if
    // practicePartner_ has changed since.
    const RoleId inviter = msg.inviterId;
    dialog->okSignal.connect([this, inviter] { answerPractice(inviter, true); });
    dialog->cancelSignal.connect([this, inviter] { answerPractice(inviter, false); });
    World::getInstance()->getScene()->addChild(dialog, kZMessageBox);
    return 0;
}

void SocialMgr::AgreeCompractice() {
    answerPractice(practicePartner_, true);
}

void SocialMgr::DisagreeCompractice() {
    answerPractice(practicePartner_, false);
}

// Auto play is switched off only when accepting, and before the answer goes out; a refusal leaves
// it running.
void SocialMgr::answerPractice(RoleId inviterId, bool agree) {
    if (agree)
        switchAutoPlayOff();
    sendMessage(NET_SIC_invite_practice_reply{.inviterId = inviterId, .agree = agree ? 1U : 0U});
}

// Whichever side the local player is on, success stores the other side as partner, which
// CancelCompractice's confirmation later sends. On failure the side named second reads the refusal
// table, and the one named first is told only of a busy partner.
unsigned SocialMgr::OnServerInvitePlayerReply(const NET_SIS_invite_practice_to_src& msg) {
    if (!isLocal(msg.firstId)) {
        if (msg.result == 0) {
            inPractice_ = true;
            practicePartner_ = msg.firstId;
        } else {
            showCodeTip(kPracticeRefusals, msg.result);
        }
        return 0;
    }
    if (msg.result == 0) {
        inPractice_ = true;
        practicePartner_ = msg.secondId;
    } else if (msg.result == NET_SIS_invite_practice_to_src::kPartnerBusy) {
        showTipText(kPracticePartnerBusy);
    }
    return 0;
}

// Asks once at a time: while cancelBoxOpen_ is set, further calls do nothing. Outside practice
// there is nothing to ask.
void SocialMgr::CancelCompractice() {
    const LocalPlayer* player = localPlayer();
    if (cancelBoxOpen_ || !player || !player->isInRoleStateAny(kAttrPractice))
        return;
    const ShownBox box = showConfirmBox(uiText(kAskStopPractice));
    if (!box.get())
        return;
    // Set only once the box exists; otherwise a box that failed to open would block every later
    // attempt.
    cancelBoxOpen_ = true;
    box.get()->okSignal.connect([this] { ComfirmCancelCompractice(); });
    box.get()->cancelSignal.connect([this] { UnComfirmCancelCompractice(); });
    // A box that goes with its scene asks again next time.
    box.get()->closedSignal.connect([this] { cancelBoxOpen_ = false; });
}

// Sends the request and no more; inPractice_ and the partner stay until the server takes the
// practice state away.
void SocialMgr::ComfirmCancelCompractice() {
    sendMessage(NET_SIC_cancel_practice{.partnerId = practicePartner_});
    cancelBoxOpen_ = false;
}

void SocialMgr::UnComfirmCancelCompractice() {
    cancelBoxOpen_ = false;
}

unsigned SocialMgr::OnServerCancleComPractice(const NET_SIS_unset_role_state& msg, MessageReader& tail) {
    // The second word is optional, and a tail shorter than four bytes counts as zero.
    const uint32_t following = tail.remaining() >= sizeof(uint32_t) ? tail.read<uint32_t>() : 0;
    // Practice ends only when the message removes that state alone. 0x01000000 followed by 0 ends
    // it; 0x01000001, or a following word other than 0, is left alone.
    if (isLocal(msg.roleId) && msg.stateBits == kPracticeStateBit && following == 0 && inPractice_) {
        inPractice_ = false;
        practicePartner_ = kNoId;
    }
    return 0;
}
