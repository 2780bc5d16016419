/*
 * Builds the menu of an NPC, acts on the entry the player picks and shows the server's answer.
 * doAppendItem remembers the NPC and collects options from quests, shop, storage and the
 * NPCFunction table. onSelectItem then uses that remembered NPC to saw, repair, or send the
 * choice, after a confirmation if the table has one. Sawing is delayed: the talk waits in
 * pendingTalks_ until update sends it. onNpcTalk turns a result code into a tip through the same
 * table data.
 */
#include "quests/talk/NPCScriptMgr.h"

#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "items/inventory/PackageManager.h"
#include "items/warehouse/StoreMgr.h"
#include "quests/log/QuestMgr.h"
#include "quests/talk/NPCTalkUi.h"
#include "quests/talk/TalkTexts.h"
#include "trade/shop/ShopMgr.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/text/CommonTexts.h"
#include "ui/tips/Tips.h"
#include "world/animation/AnimationPlayer.h"
#include "world/map/MapManager.h"
#include "world/roles/Role.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleRegistry.h"

using namespace talk_texts;

namespace {

constexpr int kRepairFunction = 0;
constexpr float kSawingSeconds = 2;
constexpr float kAtOnce = -1;

constexpr int kTextNeedsSaw = 300;
constexpr int kTextNotEnoughDiamonds = 304;

// Adds to what earlier rows of the same NPC gave. A strId of 12_15 appends the ids 12 and 15, and
// an errorCode of 1_300,2_304 maps result 1 to text 300 and result 2 to text 304. Pairs without
// exactly two pieces are skipped.
void addRow(NPCScriptMgr::FunctionData& functions, const Row& row) {
    for (const std::string& id : splitStr(row.text("strId"), '_'))
        functions.stringIds.push_back(toInt(id));
    const std::string questions = row.text("affirmMsg");
    // Keeps the part before the first underscore, or the whole text if there is none. With several
    // rows the last one decides.
    functions.confirmation = questions.substr(0, questions.find('_'));
    for (const std::string& pair : splitStr(row.text("errorCode"), ',')) {
        if (const std::vector<std::string> pieces = splitStr(pair, '_'); pieces.size() == 2)
            functions.resultTexts[toInt(pieces[0])] = toInt(pieces[1]);
    }
}

void sendTalk(RoleId npcRoleId, int index) {
    sendMessage(NET_SIC_npc_talk{.npcRoleId = npcRoleId, .functionIndex = static_cast<uint32_t>(index)});
}

} // namespace

NPCScriptMgr::NPCScriptMgr() {
    handlers_.add(this, &NPCScriptMgr::onNpcTalk);
}

NPCScriptMgr::FunctionData NPCScriptMgr::getFunctionData(uint32_t npcTypeId) {
    // Rows are read once and then kept. An NPC without rows gets no entry, so it is queried again
    // next time and the result is empty data.
    if (!functionCache_.contains(npcTypeId)) {
        for (const Row& row : Query("SELECT * FROM NPCFunction WHERE npcId = ?1", npcTypeId))
            addRow(functionCache_[npcTypeId], row);
    }
    const auto found = functionCache_.find(npcTypeId);
    return found == functionCache_.end() ? FunctionData() : found->second;
}

void NPCScriptMgr::doAppendItem(uint32_t npcTypeId, RoleId npcRoleId) {
    npcTypeId_ = npcTypeId;
    npcRoleId_ = npcRoleId;
    NpcTalkNodeData menu{.npcTypeId = npcTypeId, .npcRoleId = npcRoleId};
    QuestMgr::getInstance()->doNPCScript(npcTypeId, npcRoleId, menu, true);
    ShopMgr::getInstance()->onNpcTalk(npcTypeId, npcRoleId, menu);
    StoreMgr::getInstance()->doTransScript(npcTypeId, npcRoleId, menu);
    uint16_t index = 0;
    // The index counts the table's functions from 0, whatever the quests, shop and storage added
    // before. It comes back through onSelectItem as the position in stringIds.
    for (const int textId : getFunctionData(npcTypeId).stringIds)
        menu.options.push_back({NpcTalkNodeData::Kind::Function, index++, uiText(textId)});
    NPCTalkUi::open();
    NPCTalkUi::setData(menu);
}

void NPCScriptMgr::onSelectItem(int index) {
    StoreMgr::getInstance()->onSelect(index);
    // For this type of NPC any entry starts the sawing, so the index is not looked at.
    if (npcTypeId_ == kSawnType)
        return startSawing();
    if (npcTypeId_ == kRepairerType && index == kRepairFunction)
        return ShopMgr::getInstance()->onRepair();

    const FunctionData functions = getFunctionData(npcTypeId_);
    if (functions.stringIds.empty())
        return;
    // Kept in a member because the confirm box answers later, when this call has long returned.
    chosenIndex_ = index;
    // An index beyond the table's functions skips the question but is still sent.
    if (index < std::ssize(functions.stringIds) && !functions.confirmation.empty())
        showConfirmBox(functions.confirmation).onOk([this] { acceptNpcTalk(); });
    else
        acceptNpcTalk();
}

void NPCScriptMgr::acceptNpcTalk() {
    sendTalk(npcRoleId_, chosenIndex_);
}

void NPCScriptMgr::startSawing() {
    if (PackageManager::getInstance()->getItemNumber(EICT_Bag, kSaw) < 1)
        return showTipText(kTextNeedsSaw);
    RoleManager* roles = RoleManager::getInstance();
    Role* npc = roles->findRole(npcRoleId_);
    if (!npc)
        return;
    // The NPC stays hidden while the animation plays in its place, and update shows it again when
    // the delay has run out.
    npc->setHide(true);
    roles->setSelectedRole(kNoId);
    roleHooks().startEventProgress(kSawingSeconds);
    const MapManager* map = MapManager::getInstance();
    const Vec2 place = npc->getPosition();
    AnimationPlayer::getInstance()->runAnimation(map->getMapNode(), "dianju", place, map->depthAt(place), kAtOnce,
                                                 kSawingSeconds, true);
    const UpdateData talk{.npcTypeId = npcTypeId_, .npcRoleId = npcRoleId_, .delay = kSawingSeconds};
    std::erase(pendingTalks_, talk);
    pendingTalks_.push_back(talk);
}

void NPCScriptMgr::update(float seconds) {
    for (UpdateData& talk : pendingTalks_) {
        talk.delay -= seconds;
        // The talk goes out once the delay is below 0. With 2 seconds and steps of 0.5 the fourth
        // step reaches exactly 0 and still waits, and the fifth sends.
        if (talk.delay >= 0)
            continue;
        Role* npc = RoleManager::getInstance()->findRole(talk.npcRoleId);
        if (npc && talk.npcTypeId == kSawnType)
            npc->setHide(false);
        // Sent even if the NPC's role is no longer found; only unhiding it needs the role.
        sendTalk(talk.npcRoleId, talk.index);
    }
    // Finished talks are removed after the loop, because erasing inside it would invalidate the
    // iteration. The condition matches the one above, so each is sent once.
    std::erase_if(pendingTalks_, [](const UpdateData& talk) { return talk.delay < 0; });
}

unsigned NPCScriptMgr::onNpcTalk(const NET_SIS_npc_talk& msg) {
    const Role* npc = RoleManager::getInstance()->findRole(msg.npcRoleId);
    // Result 0 has no tip, and without the role there is no type id to look the texts up by.
    if (msg.result == 0 || !npc)
        return 0;
    const FunctionData functions = getFunctionData(npc->getTypeId());
    const auto text = functions.resultTexts.find(static_cast<int>(msg.result));
    if (text == functions.resultTexts.end())
        return 0;
    showTipText(text->second);
    // The test is on the text and not on the result code, so any code that the table maps to text
    // 304 also offers the recharge window.
    if (text->second == kTextNotEnoughDiamonds) {
        ShownBox box = showConfirmBox(uiText(kTextNotEnoughGold), kCaptionNotice, kCaptionRecharge);
        box.closeWithWindows().onOk([this] { onChongZhi(); });
    }
    return 0;
}

void NPCScriptMgr::onChongZhi() {
    UiMgr::getInstance()->openUi(kUiStoreRecharge);
}
