/*
 * Joins the quest, dungeon, ladder, guide and talk code to the hooks of other features, so that
 * those can call it without including its headers. fillQuestsHooks() goes through the hook tables
 * one after another and leaves the guide's own table to fillGuideHooks(). A filled hook forwards a
 * call, often with a result; a connected signal passes on a change, and its connection goes into
 * the caller's list. The lambdas look up managers and windows when they are called, except for the
 * QuestMgr pointer that some of the guide's hooks capture.
 */
#include "quests/QuestsHooks.h"

#include "combat/autoplay/AutoPlayHooks.h"
#include "combat/skills/SkillHooks.h"
#include "items/character/CharacterHooks.h"
#include "items/inventory/PackageHooks.h"
#include "items/tips/TipHooks.h"
#include "quests/activities/ActivityYunMgr.h"
#include "quests/attributes/Attres.h"
#include "quests/dungeons/BossDropUiNode.h"
#include "quests/dungeons/DungeonHooks.h"
#include "quests/dungeons/DuplicateUi.h"
#include "quests/dungeons/InstanceMgr.h"
#include "quests/dungeons/InstanceUi.h"
#include "quests/gamble/TianmingUi.h"
#include "quests/guide/GuideHooks.h"
#include "quests/guide/NewPlayerGuider.h"
#include "quests/ladder/LadderMgr.h"
#include "quests/ladder/LadderUi.h"
#include "quests/log/QuestLogHooks.h"
#include "quests/log/QuestMgr.h"
#include "quests/log/TaskTraceUi.h"
#include "quests/mercenaries/MercenaryAttUi.h"
#include "quests/mounts/MountUi.h"
#include "quests/rewards/WelfareUi.h"
#include "quests/talk/NPCScriptMgr.h"
#include "quests/talk/NPCTalkUi.h"
#include "social/team/TeamHooks.h"
#include "trade/shop/ShopHooks.h"
#include "trade/shop/ShopTypes.h"
#include "trade/vip/VIPMgr.h"
#include "ui/windows/UiMgr.h"
#include "world/WorldFeatureHooks.h"
#include "world/effects/EffectsHooks.h"
#include "world/map/MapHooks.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"

namespace {

/// Asks a registered window, which gives an empty rectangle while it is closed.
template <class Window, class... Args>
auto askWindow(Rect (Window::*question)(Args...) const) {
    // Window and Args are deduced from the method pointer, so the hook takes the same arguments as
    // the method. The window is looked up at each call, which lets it open and close after the
    // hook was filled; while none is found, the answer is an empty Rect.
    return [question](Args... args) {
        const Window* window = findUi<Window>();
        return window ? (window->*question)(args...) : Rect{};
    };
}

void fillGuideHooks() {
    GuideHooks& guide = guideHooks();
    // Captured as a plain pointer by the three hooks below, so the QuestMgr must outlive them.
    const QuestMgr* quests = QuestMgr::getInstance();
    guide.getQuestState.fill([quests](uint16_t qid) { return quests->getQuestState(qid); });
    guide.getQuestLevel.fill([quests](uint16_t qid) { return quests->getQuestDetailData(qid).level; });
    guide.getFirstRewardItem.fill([quests](uint16_t qid) -> std::optional<ItemTypeId> {
        // A quest without a row, or without an item among its rewards, has none.
        const s_quest_detail quest = quests->getQuestDetailData(qid);
        // Rewards that are no items are skipped: with a non-item, item 20001 and item 20002 in
        // that order, the hook returns 20001. The id is copied out, as quest is local.
        const auto item = std::ranges::find_if(quest.rewards, &QuestReward::isItem);
        return item == quest.rewards.end() ? std::nullopt : std::optional(item->id);
    });
    guide.getGuidePos.fill([](uint16_t qid) -> std::optional<Rect> {
        Rect row;
        TaskTraceUi* tracker = questLogHooks().tracker();
        // There is no value in two cases: no tracker, or a tracker that returns false. The
        // contents of row count only after a true result.
        return tracker && tracker->getGuidePos(qid, row) ? std::optional(row) : std::nullopt;
    });
    // The tracker is asked for at each call and may be null; the request is then dropped.
    guide.froceShowUi.fill([](bool show) {
        if (TaskTraceUi* tracker = questLogHooks().tracker())
            tracker->froceShowUi(show);
    });
    guide.MainShowUi.fill([](bool show) {
        if (TaskTraceUi* tracker = questLogHooks().tracker())
            tracker->MainShowUi(show);
    });
    // A static method of NPCTalkUi, so it needs no askWindow().
    guide.getTaskBtnPos.fill([] { return NPCTalkUi::getTaskBtnPos(); });
    guide.getTiaozhanBtnRect.fill(askWindow(&DuplicateUi::getTiaozhanBtnRect));
    guide.getJoinBtnRect.fill(askWindow(&InstanceUi::getJoinBtnRect));
    guide.getDanRenPiPeBtnRect.fill(askWindow(&LadderUi::getDanRenPiPeBtnRect));
    guide.getLevelUpBtn.fill(askWindow(&MountUi::getLevelUpBtn));
    guide.getFreeBtnPos.fill(askWindow(&TianmingUi::getFreeBtnPos));
    // Reads the field at the time of the call, not its value at filling.
    guide.isLadderQueued.fill([] { return LadderMgr::getInstance()->queued; });
}

} // namespace

void fillQuestsHooks(HookConnections& connections) {
    fillGuideHooks();

    RoleHooks& roles = roleHooks();
    // The signal belongs to the player object, so it cannot be connected before there is a player.
    // The hook connects the player it is given, and that connection does not go into the caller's
    // list.
    roles.localPlayerCreated.fill(
        [](LocalPlayer& player) { player.pathFinished.connect(QuestMgr::getInstance(), &QuestMgr::onPathFinished); });
    roles.IsPlayerInInstanceMap.fill([] { return InstanceMgr::getInstance()->IsPlayerInInstanceMap(); });
    // A creature without drop data yields null in place of an empty widget.
    roles.createBossDrops.fill([](uint32_t typeId, RoleId roleId) -> Ref<Node> {
        const BossDrops drops = InstanceMgr::getInstance()->getDropData(typeId);
        return drops.empty() ? nullptr : BossDropUiNode::createWidthData(drops, roleId);
    });
    roles.getNpcShowState.fill([](uint32_t npcTypeId) { return QuestMgr::getInstance()->getNpcShowState(npcTypeId); });
    roles.isVsBattle.fill([] { return LadderMgr::getInstance()->isVsBattle(); });
    // Copies id and index into plain pairs, which spares the caller the xHuoYueProto type.
    roles.getHuoYueGifts.fill([] {
        std::vector<std::pair<int, int>> gifts;
        for (const xHuoYueProto& gift : Attres::getInstance()->getHuoYueGifts())
            gifts.emplace_back(gift.id, gift.index);
        return gifts;
    });

    connections.push_back(roles.mountChanged.connect([] { notifyUi(&MountUi::updateData); }));
    connections.push_back(roles.rideLevelRaised.connect([] { notifyUi(&MountUi::onRideLVUp); }));
    connections.push_back(
        roles.mountTogged.connect([](int value, int count) { notifyUi(&MountUi::onTog, value, count); }));
    // Refreshes the same window as welfareChanged further down; the two signals lead to one
    // method.
    connections.push_back(roles.activeDataChanged.connect([] { notifyUi(&WelfareUi::updateDate); }));
    connections.push_back(roles.gambleTimesChanged.connect([] { notifyUi(&TianmingUi::onGambleTimesChanged); }));
    connections.push_back(
        roles.instanceEntriesChanged.connect([](int count) { notifyUi(&InstanceUi::setLastTimes, count); }));

    WorldFeatureHooks& world = worldFeatureHooks();
    world.isCountingDeaths.fill([] { return LadderMgr::getInstance()->isCountingDeaths(); });
    world.addLocalDeathNum.fill([] { LadderMgr::getInstance()->addLocalDeathNum(); });
    // The question and the storing go to the same LadderMgr: a caller can ask here whether map
    // changes are being held and pass the message to storeMapChange.
    world.isHoldingMapChange.fill([] { return LadderMgr::getInstance()->isHoldingMapChange(); });
    world.storeMapChange.fill([](ByteView message) { LadderMgr::getInstance()->storeMapChange(message); });
    world.onRoleLevelChanged.fill([] { QuestMgr::getInstance()->onRoleLevelChanged(); });
    world.stopGuide.fill([] { NewPlayerGuider::getInstance()->stopGuide(); });
    connections.push_back(world.welfareChanged.connect([] { notifyUi(&WelfareUi::updateDate); }));

    PackageHooks& package = packageHooks();
    package.getQuestState.fill([](int questId) { return QuestMgr::getInstance()->getQuestState(questId); });
    package.get_ActyYunData.fill([](int index) { return ActivityYunMgr::getInstance()->get_ActyYunData(index); });
    package.onEquipItem.fill([](ItemSerial serial) { NewPlayerGuider::getInstance()->onEquipItem(serial); });
    connections.push_back(package.talkMoneyChanged.connect([] { notifyUi(&NPCTalkUi::onJinbiChanged); }));
    connections.push_back(package.gambleMoneyChanged.connect([] { notifyUi(&TianmingUi::onYuanbaoChanged); }));

    // Three of the four tip hooks are filled here. showEquipInChat is the chat's to fill.
    TipHooks& tips = tipHooks();
    tips.onItemTipOpen.fill([] { NewPlayerGuider::getInstance()->onItemTipOpen(); });
    tips.onItemTipClose.fill([] { NewPlayerGuider::getInstance()->onItemTipClose(); });
    tips.onEquipTipOpen.fill([] { NewPlayerGuider::getInstance()->onEquipTipOpen(); });
    // The signals on this line and the next are the package's, not the tips'. mountChanged leads
    // to the same MountUi::updateData() as the role signal of that name.
    connections.push_back(package.mercenaryChanged.connect([] { notifyUi(&MercenaryAttUi::updateDate); }));
    connections.push_back(package.mountChanged.connect([] { notifyUi(&MountUi::updateData); }));

    CharacterHooks& character = characterHooks();
    // Gives out the address of the titles in Attres, not a copy, so a caller must not keep it
    // beyond their life there.
    character.getTitles.fill([] { return &Attres::getInstance()->getTitles(); });
    character.getTitleProto.fill([](int titleId) { return Attres::getInstance()->getTitleProto(titleId); });

    QuestLogHooks::Talk& talk = questLogHooks().talk;
    // Quests and shops share the window NPCTalkUi; the overloads of setData() tell a quest from
    // goods by the argument type.
    talk.open.fill([] { NPCTalkUi::open(); });
    talk.setData.fill([](const NpcTaskNodeData& quest) { NPCTalkUi::setData(quest); });
    talk.doAppendItem.fill(
        [](uint32_t npcTypeId, RoleId npcRoleId) { NPCScriptMgr::getInstance()->doAppendItem(npcTypeId, npcRoleId); });

    ShopHooks& shop = shopHooks();
    shop.open.fill([] { NPCTalkUi::open(); });
    shop.setData.fill([](const NpcShopData& goods) { NPCTalkUi::setData(goods); });

    // The trace's team tab, while there is a trace.
    TeamHooks::Trace& trace = teamHooks().trace;
    // Nothing is queued in these five hooks: a change that comes while there is no tracker is
    // dropped here.
    trace.addGroupMember.fill([](RoleId roleId) {
        if (TaskTraceUi* tracker = questLogHooks().tracker())
            tracker->addGroupMember(roleId);
    });
    trace.modifyMemberData.fill([](const tagTeammateData* member) {
        if (TaskTraceUi* tracker = questLogHooks().tracker())
            tracker->modifyMemberData(member);
    });
    trace.removeGroupMember.fill([](RoleId roleId) {
        if (TaskTraceUi* tracker = questLogHooks().tracker())
            tracker->removeGroupMember(roleId);
    });
    trace.removeAllMember.fill([] {
        if (TaskTraceUi* tracker = questLogHooks().tracker())
            tracker->removeAllMember();
    });
    trace.updateGroupList.fill([] {
        if (TaskTraceUi* tracker = questLogHooks().tracker())
            tracker->updateGroupList();
    });

    MapHooks& map = mapHooks();
    map.stopAutoQuest.fill([] { QuestMgr::getInstance()->stopAutoQuest(); });
    // The same call as talk.doAppendItem, so the map and the talk reach NPCScriptMgr in one way.
    map.doAppendItem.fill(
        [](uint32_t npcTypeId, RoleId npcRoleId) { NPCScriptMgr::getInstance()->doAppendItem(npcTypeId, npcRoleId); });
    map.canSerach.fill([](uint32_t creatureTypeId) { return QuestMgr::getInstance()->canSerach(creatureTypeId); });
    map.showGuider.fill([](bool show) { NewPlayerGuider::getInstance()->showGuider(show); });

    // An unknown title gives no value. A known one gives a copy of its pic string, so the caller
    // does not depend on the life of the prototype.
    effectsHooks().getTitlePicture.fill([](int titleId) -> std::optional<std::string> {
        const tagTitleProto* title = Attres::getInstance()->getTitleProto(titleId);
        if (!title)
            return std::nullopt;
        return title->pic;
    });

    AutoPlayHooks& autoPlay = autoPlayHooks();
    autoPlay.stopAutoQuest.fill([] { QuestMgr::getInstance()->stopAutoQuest(); });
    autoPlay.gotoDakMap.fill([](int destination) { InstanceMgr::getInstance()->gotoDakMap(destination); });
    autoPlay.clearQueued.fill([] { LadderMgr::getInstance()->clearQueued(); });
    autoPlay.onHooksetUseBtn.fill([] { NewPlayerGuider::getInstance()->onHooksetUseBtn(); });
    autoPlay.onHooksetSelectItem.fill([] { NewPlayerGuider::getInstance()->onHooksetSelectItem(); });

    DungeonHooks& dungeons = dungeonHooks();
    dungeons.getFubenAdd.fill([](int vipLevel) { return VIPMgr::getInstance()->getFubenAdd(vipLevel); });
    dungeons.getScoreAdd.fill([](int vipLevel) { return VIPMgr::getInstance()->getScoreAdd(vipLevel); });
    dungeons.isVsBattle.fill([] { return LadderMgr::getInstance()->isVsBattle(); });
    // Asks the same activity data as package.get_ActyYunData, with the index fixed.
    dungeons.extraEntriesToday.fill([] { return ActivityYunMgr::getInstance()->get_ActyYunData(kYunExtraDungeons); });

    SkillHooks& skills = skillHooks();
    // Tests the same drop data as createBossDrops, so it is false for just those creatures for
    // which that hook returns null for want of drops.
    skills.hasDropData.fill(
        [](uint32_t creatureTypeId) { return !InstanceMgr::getInstance()->getDropData(creatureTypeId).empty(); });
    skills.currentStep.fill([] { return NewPlayerGuider::getInstance()->currentStep(); });
    skills.onSkillLevelUp.fill([] { NewPlayerGuider::getInstance()->onSkillLevelUp(); });
}
