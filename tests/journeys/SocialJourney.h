// The fixture of the journeys about teams, friends and guilds.
#pragma once

#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "social/friends/SocialMgr.h"
#include "social/guild/GuildMgr.h"
#include "social/team/TeamMgr.h"

class SocialJourney : public WorldJourney {
protected:
    static constexpr RoleId kSelf = RoleListAnswers::kFirstRoleId;
    // The players in town: 云中鹤, 月如霜 and 夜无影.
    static constexpr RoleId kCrane = 101;
    static constexpr RoleId kMoon = 102;
    static constexpr RoleId kShadow = 103;

    static TeamMgr& team() { return *TeamMgr::getInstance(); }
    static SocialMgr& social() { return *SocialMgr::getInstance(); }
    static GuildMgr& guild() { return *GuildMgr::getInstance(); }

    /// Enters the world and waits until everyone in town stands there with a name.
    void enterTown();
    /// Lets the client know the name of a player who is on no map.
    void introduce(RoleId id, const std::string& name);
    /// Selects a player and presses a button of the panel under its portrait.
    void actOn(RoleId id, std::string_view selector);

    /// Waits until the strip shows a text or has it in its queue, and then empties the strip.
    void expectTip(const std::string& text, Where where = Where::current());
    static bool hasTips();
    static void clearTips();

    /// The next such request is these words after its header.
    void expectWords(std::string_view name, const std::vector<uint32_t>& words, Where where = Where::current());
    void sendWords(std::string_view name, const std::vector<uint32_t>& words);
};
