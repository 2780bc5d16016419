// The guild manager's record of the castle, and the requests about its siege.
#include "social/guild/GuildMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/text/StringMgr.h"
#include "social/guild/GuildFrameUi.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/tips/CodeTips.h"
#include "ui/tips/Tips.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

namespace {

/// What signing up costs the guild.
constexpr int kSignUpFunds = 2000;

constexpr int kTextConfirmSignUp = 113;
constexpr int kTextSignedUp = 2109;
constexpr int kTextNotTheOwner = 2110;

// Each pair is a result code of the server and the number of the text that explains it.
constexpr CodeText kSignUpRefusals[] = {{1, 226}, {2, 228}, {3, 229}, {4, 227}, {5, 230}, {6, 232}, {7, 161}};
constexpr CodeText kRewardRefusals[] = {{5, 230}, {7, 161}};

// The owner's slot holds a guild id and the slots after it hold role ids. Loops over roles start
// here, so that a guild is never looked up as a player.
constexpr int kFirstRole = guildSBKAttackData::kOwner + 1;

} // namespace

void GuildMgr::registerSiegeHandlers() {
    handlers_.add(this, &GuildMgr::onGetSBKOwnerData, &GuildMgr::onApplySBKAttack, &GuildMgr::onGetSBKReward);
}

// The names have to be emptied along with the ids: a name that cannot be found for a new id would
// otherwise leave the former holder's in place.
void GuildMgr::resetCastle() {
    castle_.ids.fill(kNoId);
    for (std::string& name : castle_.names)
        name.clear();
}

void GuildMgr::nameCastleRole(RoleId roleId, const std::string& name) {
    // Finds the slot by the role's id. A role that holds none changes nothing and causes no
    // refresh.
    for (int index = kFirstRole; index < guildSBKAttackData::kCount; ++index) {
        if (castle_.ids[index] == roleId) {
            castle_.names[index] = name;
            GuildFrameUi::updateDisplay();
            return;
        }
    }
}

void GuildMgr::nameCastleOwner(uint32_t guildId, const std::string& name) {
    // A name for any guild but the present owner is ignored, so a late answer about a former owner
    // does no harm.
    if (guildId != castle_.ids[guildSBKAttackData::kOwner])
        return;
    castle_.names[guildSBKAttackData::kOwner] = name;
    GuildFrameUi::updateDisplay();
}

void GuildMgr::sendSBKDataRequest() {
    sendMessage(NET_SIC_get_SBK_data{});
}

uint32_t GuildMgr::getSBKGuildId() const {
    return castle_.ids[guildSBKAttackData::kOwner];
}

void GuildMgr::sendApplyAttackSBK() {
    if (!localPlayer())
        return;
    // Nothing is sent until the player confirms; funds and sign-ups change later still, in
    // onApplySBKAttack.
    showConfirmBox(uiText(kTextConfirmSignUp)).onOk([this] { confirmApplySBKAttack(); });
}

void GuildMgr::confirmApplySBKAttack() {
    sendMessage(NET_SIC_sign_up_attack{});
}

void GuildMgr::sendGetSBKReward() {
    const LocalPlayer* player = localPlayer();
    // A player in no guild holds no castle, also while the castle is known to nobody.
    if (player && player->getGuildId() != kNoId && player->getGuildId() == getSBKGuildId())
        sendMessage(NET_SIC_get_SBK_reward{});
    else
        showTipText(kTextNotTheOwner);
}

unsigned GuildMgr::onGetSBKOwnerData(const NET_SIS_get_SBK_data& msg) {
    resetCastle();
    // The ids have to be in place before the names are sought, since nameCastleOwner compares the
    // guild with them.
    castle_.ids = msg.ids.toArray();

    NameMgr2* names = NameMgr2::getInstance();
    const uint32_t owner = castle_.ids[guildSBKAttackData::kOwner];
    if (std::string name; names->queryGuildName(owner, name))
        nameCastleOwner(owner, name);
    for (int index = kFirstRole; index < guildSBKAttackData::kCount; ++index) {
        // Both 0 and kNoId stand for an empty slot, for which no name is asked.
        if (castle_.ids[index] != 0 && castle_.ids[index] != kNoId)
            names->queryName(castle_.ids[index], castle_.names[index]);
    }
    RoleManager::getInstance()->updateRoleGuildName();
    GuildFrameUi::updateDisplay();
    return 0;
}

unsigned GuildMgr::onApplySBKAttack(const NET_SIS_sign_up_attack& msg) {
    if (msg.result != 0) {
        showCodeTip(kSignUpRefusals, static_cast<int>(msg.result));
        return 0;
    }
    showTipText(kTextSignedUp);
    // The sign-up is entered from the own guild's record, and the fee is taken in the same step. A
    // guild that is already listed is not charged again: funds of 5000 become 3000 once, even if
    // success is reported twice.
    if (!findIn(siegeSignUps_, own_.guildId, &GuildInfo::guildId)) {
        siegeSignUps_.push_back(
            {.guildId = own_.guildId, .name = own_.name, .leaderName = own_.leaderName, .level = own_.level});
        own_.funds -= kSignUpFunds;
    }
    GuildFrameUi::updateDisplay();
    return 0;
}

unsigned GuildMgr::onGetSBKReward(const NET_SIS_get_SBK_reward& msg) {
    // The result goes straight to the tip, and no local record changes.
    showCodeTip(kRewardRefusals, static_cast<int>(msg.result));
    return 0;
}
