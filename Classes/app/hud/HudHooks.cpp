// Fills the world's hooks into the heads-up display. Each call reaches its part only while the part exists.
#include "app/hud/Hud.h"

#include "app/hud/MiniMapUi.h"
#include "app/hud/RoleHeadUi.h"
#include "app/hud/SelectRoleHeadUi.h"
#include "quests/activities/GameAssistantUiNode.h"
#include "quests/log/QuestLogHooks.h"
#include "world/display/HudHooks.h"

#include <optional>

namespace {

// Statuses cross the hooks as plain numbers, without translation, in assistantStatus and
// set_XiaoGuiStatus. Both lists must therefore agree, and a change to one alone stops the build
// here.
static_assert(HudHooks::MiniMap::kNoAssistant == GameAssistantUiNode::kStatusNone &&
              HudHooks::MiniMap::kAssistantIdle == GameAssistantUiNode::kStatusIdle &&
              HudHooks::MiniMap::kAssistantGreeting == GameAssistantUiNode::kStatusGreeting &&
              HudHooks::MiniMap::kAssistantDungeon == GameAssistantUiNode::kStatusDungeon);

/// Wraps a call of a part's method, to be made only while the part exists.
template <auto get, auto method>
auto onPart() {
    // The getter and the method are template arguments, so the lambda captures nothing and asks
    // Hud for the part at each call. A part that was released and built again is thus found
    // without filling the hook anew. For example, setLevel called with 30 fetches the portrait
    // and, if there is one, calls setLevel(30) on it. Arguments travel by value, and a result of
    // the method is dropped.
    return [](auto... args) {
        if (auto* part = (Hud::getInstance()->*get)())
            (part->*method)(args...);
    };
}

/// Wraps a question to a part, which gives an empty answer while the part is not there.
template <auto get, auto method>
auto askPart() {
    // The part is held as const, so only const methods fit here.
    return [](auto... args) {
        const auto* part = (Hud::getInstance()->*get)();
        using Answer = decltype((part->*method)(args...));
        // Answer{} is the type's zero value: false for a bool, an empty rectangle for a Rect. The
        // decltype above only names the type and calls nothing, so a null part does no harm there.
        // Use this wrapper only where the caller may take the zero value for a real answer.
        return part ? (part->*method)(args...) : Answer{};
    };
}

// Commands go through onPart and questions through askPart, except where the zero value of askPart
// would mislead the caller.
void fillPortraitHooks(HudHooks::Portrait& portrait) {
    using Portrait = RoleHeadUi;
    // This must be a constant expression, as it serves as a template argument below.
    constexpr auto get = &Hud::getRoleHeadUi;
    portrait.setLevel.fill(onPart<get, &Portrait::setLevel>());
    // The cast names the signature that is meant, since an auto template parameter cannot choose
    // between overloads.
    portrait.setRoleName.fill(
        onPart<get, static_cast<void (Portrait::*)(const std::string&)>(&Portrait::setRoleName)>());
    portrait.onHpChanged.fill(onPart<get, &Portrait::onHpChanged>());
    portrait.onMpChanged.fill(onPart<get, &Portrait::onMpChanged>());
    portrait.setVIPLevel.fill(onPart<get, &Portrait::setVIPLevel>());
    portrait.setZhandouli.fill(onPart<get, &Portrait::setZhandouli>());
    portrait.setupEquipStarLevel.fill(onPart<get, &Portrait::setupEquipStarLevel>());
    portrait.setBuffCD.fill(onPart<get, &Portrait::setBuffCD>());
    portrait.show_Ti_Shi.fill(onPart<get, &Portrait::show_Ti_Shi>());
    portrait.onBattleBtnPressed.fill(onPart<get, &Portrait::onBattleBtnPressed>());
    portrait.setBattleMode.fill(onPart<get, &Portrait::setBattleMode>());
    // askPart would answer with the mode numbered zero when there is no portrait, which looks like
    // a real mode. The empty optional keeps the two cases apart.
    portrait.getCurrentBattleMode.fill([]() -> std::optional<eBattleMode> {
        const RoleHeadUi* part = Hud::getInstance()->getRoleHeadUi();
        return part ? std::optional(part->getCurrentBattleMode()) : std::nullopt;
    });
    portrait.getRoleHeadGuidePos.fill(askPart<get, &Portrait::getRoleHeadGuidePos>());
}

// The target's portrait lives as long as the player's own, so these calls also reach it while it
// is hidden.
void fillTargetHooks(HudHooks::Target& target) {
    using Target = SelectRoleHeadUi;
    constexpr auto get = &Hud::getSelectRoleHeadUi;
    target.showRole.fill(onPart<get, &Target::showRole>());
    // The portrait is built hidden, so both its existence and its visibility count.
    target.isVisible.fill([] {
        const SelectRoleHeadUi* part = Hud::getInstance()->getSelectRoleHeadUi();
        return part && part->isVisible();
    });
    target.setRoleName.fill(onPart<get, static_cast<void (Target::*)(const std::string&)>(&Target::setRoleName)>());
    target.onHpChanged.fill(onPart<get, &Target::onHpChanged>());
    target.onMpChanged.fill(onPart<get, &Target::onMpChanged>());
}

void fillMiniMapHooks(HudHooks::MiniMap& miniMap) {
    using MiniMap = MiniMapUi;
    constexpr auto get = &Hud::getMiniMapUi;
    // Tells whether the mini map exists, not whether it is slid out of view.
    miniMap.isShown.fill([] { return Hud::getInstance()->getMiniMapUi() != nullptr; });
    // One call advances the map window, the coordinates, the clock and the countdown together.
    miniMap.update.fill(onPart<get, &MiniMap::update>());
    miniMap.showUi.fill(onPart<get, &MiniMap::showUi>());
    miniMap.changeAreaName.fill(onPart<get, &MiniMap::changeAreaName>());
    miniMap.setBackgroundTexture.fill(onPart<get, &MiniMap::setBackgroundTexture>());
    miniMap.setAutoFight.fill(onPart<get, &MiniMap::setAutoFight>());
    // The assistant sits inside the mini map's button group, so it can be missing even while the
    // mini map exists. Both cases give kNoAssistant.
    miniMap.assistantStatus.fill([] {
        const MiniMapUi* part = Hud::getInstance()->getMiniMapUi();
        const GameAssistantUiNode* assistant = part ? part->get_GameAssistantNode() : nullptr;
        return assistant ? assistant->status() : HudHooks::MiniMap::kNoAssistant;
    });
    miniMap.set_XiaoGuiStatus.fill(onPart<get, &MiniMap::set_XiaoGuiStatus>());
    miniMap.show_Privilege.fill(onPart<get, &MiniMap::show_Privilege>());
    miniMap.updateBtnShowState.fill(onPart<get, &MiniMap::updateBtnShowState>());
    miniMap.add_groupBtnLights_N.fill(onPart<get, &MiniMap::add_groupBtnLights_N>());
    miniMap.del_groupBtnLights_N.fill(onPart<get, &MiniMap::del_groupBtnLights_N>());
    miniMap.runMailEffect.fill(onPart<get, &MiniMap::runMailEffect>());
    miniMap.stopMailEffect.fill(onPart<get, &MiniMap::stopMailEffect>());
    miniMap.HideShouChongBtn.fill(onPart<get, &MiniMap::HideShouChongBtn>());
    miniMap.setShouChongIconVisible.fill(onPart<get, &MiniMap::setShouChongIconVisible>());
    miniMap.showServerActivityBtn.fill(onPart<get, &MiniMap::showServerActivityBtn>());
    miniMap.showLadderCountUi.fill(onPart<get, &MiniMap::showLadderCountUi>());
    miniMap.add_battleRoleDeath.fill(onPart<get, &MiniMap::add_battleRoleDeath>());
    miniMap.scheduleDeathTime.fill(onPart<get, &MiniMap::scheduleDeathTime>());
    // The button is handed out as a plain Node, so users of the hook need not know its class. It
    // is null without a mini map.
    miniMap.getServerActivityBtn.fill([]() -> Node* {
        const MiniMapUi* part = Hud::getInstance()->getMiniMapUi();
        return part ? part->getServerActivityBtn() : nullptr;
    });
    miniMap.forceShowUi.fill(onPart<get, &MiniMap::forceShowUi>());
    // With no mini map the group counts as not shown, and the questions below answer with empty
    // rectangles.
    miniMap.isBtnGroupShow.fill(askPart<get, &MiniMap::isBtnGroupShow>());
    miniMap.getBtnGroupShowBtnRect.fill(askPart<get, &MiniMap::getBtnGroupShowBtnRect>());
    miniMap.getBtnGroupBtnRect.fill(askPart<get, &MiniMap::getBtnGroupBtnRect>());
    miniMap.getHookBtnPos.fill(askPart<get, &MiniMap::getHookBtnPos>());
    miniMap.getMailBtnPos.fill(askPart<get, &MiniMap::getMailBtnPos>());
}

} // namespace

// May run before any part is built, because each lambda looks its part up only when it is called.
void fillHudHooks() {
    HudHooks& hud = hudHooks();
    hud.release.fill([] { Hud::getInstance()->release(); });
    fillPortraitHooks(hud.portrait);
    fillTargetHooks(hud.target);
    fillMiniMapHooks(hud.miniMap);
    // This hook hands out the trace itself instead of wrapping its methods, so whoever asks must
    // be ready for null.
    questLogHooks().tracker.fill([] { return Hud::getInstance()->getTaskTraceUi(); });
}
