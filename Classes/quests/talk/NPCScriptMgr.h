// Builds an NPC's talk menu, and runs the functions that the table "NPCFunction" gives the NPC.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/net/MessageHandlers.h"
#include "quests/talk/NpcTalkMessages.h"

#include <map>
#include <string>
#include <vector>

class NPCScriptMgr {
public:
    struct FunctionData {
        /// The text of each option.
        std::vector<int> stringIds;
        /// A question to ask before any of them, or nothing.
        std::string confirmation;
        /// The texts of the server's refusals, by result.
        std::map<int, int> resultTexts;
    };

    /// The NPC whose first function repairs equipment.
    static constexpr uint32_t kRepairerType = 1001029;
    /// The one that is sawn through, which takes a saw and a little time.
    static constexpr uint32_t kSawnType = 1001022;
    static constexpr ItemTypeId kSaw = 1010002;

    static NPCScriptMgr* getInstance() { return &singleton<NPCScriptMgr>(); }

    NPCScriptMgr();

    void update(float seconds);

    /// Opens the talk window with the NPC's menu.
    void doAppendItem(uint32_t npcTypeId, RoleId npcRoleId);
    /// Runs a function of the NPC whose menu was built last.
    void onSelectItem(int index);
    void acceptNpcTalk();
    void onChongZhi();

    FunctionData getFunctionData(uint32_t npcTypeId);

private:
    /// A request that waits for its animation.
    struct UpdateData {
        uint32_t npcTypeId = 0;
        RoleId npcRoleId = kNoId;
        int index = 0;
        float delay = 0;

        bool operator==(const UpdateData& other) const {
            return npcTypeId == other.npcTypeId && npcRoleId == other.npcRoleId && index == other.index;
        }
    };

    void startSawing();
    unsigned onNpcTalk(const NET_SIS_npc_talk& msg);

    std::map<uint32_t, FunctionData> functionCache_;
    std::vector<UpdateData> pendingTalks_;
    uint32_t npcTypeId_ = 0;
    RoleId npcRoleId_ = kNoId;
    int chosenIndex_ = 0;
    MessageHandlers handlers_;
};
