// Turns the server's broadcasts about players' deeds, its announcements and its notice of closing into banner lines.
#pragma once

#include "foundation/Connection.h"
#include "foundation/net/MessageHandlers.h"
#include "social/chat/ChatMessages.h"

#include <optional>
#include <string>
#include <vector>

/// A broadcast, with the names that are known of it so far.
struct s_hearsay_info : HearSayChannel {
    std::string firstName;
    std::string secondName;
    std::string guildName;
};

class HearSayMgr {
public:
    static HearSayMgr* getInstance();
    HearSayMgr();

    void Init();
    /// Broadcasts that wait for a name go on waiting.
    void Destroy();

    static bool GetMapNameByID(int mapId, std::string& name);

private:
    using Info = s_hearsay_info;

    // HearSayMgr.cpp
    void parse(const Info& info);
    /// The name of the broadcast's role. While it is not known the broadcast waits, to be parsed again.
    std::optional<std::string> awaitName(const Info& info);
    /// The same, but a broadcast about nobody is dropped.
    std::optional<std::string> awaitRole(const Info& info);
    /// The broadcast with the names of its role and of the one in value1, for both of which it waits.
    std::optional<Info> awaitBothNames(Info info);
    void onGetName(RoleId id, const std::string& name);
    unsigned OnServerReceiveHearSay(const NET_SIS_HearSayChannel& msg, MessageReader& tail);
    unsigned OnServer_Receive_Affiche_Info(const NET_SIS_role_char& msg, MessageReader& tail);
    unsigned OnServer_Inform_ServerClose(const NET_SIS_ShutDown_Time& msg);

    // HearSayParsers.cpp
    void Parse_EquipIdent_To_String(const Info& info);
    void Parse_Marray_To_String(const Info& info);
    void Parse_RideUp_To_String(const Info& info);
    void Parse_EquipStrength_To_String(const Info& info);
    void Parse_GuildCreat_To_String(const Info& info);
    void Parse_UseItem_To_String(const Info& info);
    static void Parse_SBK_To_String(const Info& info);
    static void Parse_Index_To_String(int msgId);
    void Parse_Title_To_String(const Info& info);
    void Parse_LotteryInfo_To_String(const Info& info);
    void Parse_VIP_To_String(const Info& info);
    void Parse_SendGift_To_String(const Info& info);
    void Parse_Special_Item_Used(const Info& info);
    void Parse_BiwuWin_To_String(const Info& info);
    void ParseCaikuangeToString(const Info& info);
    void Parse_KILL_PEOPLE(const Info& info);
    void Parse_KaiBaoXiang(const Info& info);
    void Parse_World_BOSS(const Info& info);
    static void CombineToRunMsg2(const std::string& firstName, int msgId, const std::string& secondName);

    std::vector<Info> waiting_;
    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
};
