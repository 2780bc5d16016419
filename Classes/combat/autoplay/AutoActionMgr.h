// Automatic play: fights the nearest monster, and between two fights walks to what has dropped. It sends nothing
// itself.
#pragma once

#include "combat/autoplay/HookSettings.h"
#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

class LocalPlayer;
struct NET_SIS_role_dead;
struct NET_SIS_role_ground_item_disappear;
struct NET_SIS_role_pickup_item;

class AutoActionMgr {
public:
    static AutoActionMgr* getInstance();

    void Init();
    void Destroy();
    void Update(float seconds);

    bool isAutoAction() const { return autoOn_; }
    /// Whatever lets the player take over switches it off, which also ends the travel for a quest.
    void Set_Auto_Action(bool on);
    /// Switches it off if it is on.
    void stop();
    /// Toggles, unless the player is busy.
    void BeginOrEnd();
    /// Tells the player when it cannot.
    bool CanStartAutoKill() const;

    /// Whether the settings select one of the type's kinds.
    bool IsAutoPickUpItem(ItemTypeId typeId);
    /// Whether an item with these owners, kNoId for none, is ours to take.
    static bool CanPickUpCurItem(RoleId ownerId, uint32_t ownerTeamId);
    void SetAutoPickMark(int kind, bool enabled);

    /// False for the items that take the player elsewhere, and so cannot be used while the player is busy.
    static bool CanItemUse(ItemTypeId typeId);

    /// Writes each decision to the log.
    bool debugLines = false;

private:
    void loadItemKinds();
    void choosePick(const LocalPlayer& player);
    void fillPickList(const LocalPlayer& player);
    void chooseTarget(const LocalPlayer& player);
    void walk(LocalPlayer& player) const;
    void forgetPick(ItemSerial serial);
    void dropPlans();

    unsigned onServerMonsterKilled(const NET_SIS_role_dead& msg);
    unsigned OnServerItemPickUp(const NET_SIS_role_pickup_item& msg);
    unsigned OnServerItemDisapper(const NET_SIS_role_ground_item_disappear& msg);

    bool autoOn_ = false;
    /// The monster being fought, or kNoId.
    RoleId targetId_ = kNoId;
    /// Where the item lies that is being fetched.
    std::optional<Vec2> pickPoint_;
    std::map<ItemSerial, Vec2> pickList_;
    std::array<bool, kPickKindCount> pickKinds_{true, true, true, true};
    std::map<ItemTypeId, std::vector<int>> itemKinds_;
    float searchTimer_ = 0;
    MessageHandlers handlers_;
};
