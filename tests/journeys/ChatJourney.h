// The fixture of the journeys through the chat and the banners.
#pragma once

#include "app/ClientUpdate.h"
#include "journeys/WorldJourney.h"
#include "social/chat/ChatAnswers.h"
#include "world/World.h"
#include "world/roles/names/NameMgr2.h"

class ChatJourney : public WorldJourney {
protected:
    static constexpr RoleId kCrane = 101;
    static constexpr RoleId kFrost = 102;
    static constexpr RoleId kStranger = 777;

    ChatAnswers& chat() { return server().feature<ChatAnswers>(); }

    /// Enters the world, and waits until the client knows the names of the player and of those in town.
    void enterTown() {
        enterWorld();
        learnNames({world().player().id, kCrane, kFrost});
    }

    void learnNames(std::initializer_list<RoleId> ids) {
        waitUntil([ids] {
            std::string name;
            const auto isKnown = [&name](RoleId id) { return NameMgr2::getInstance()->queryName(id, name); };
            return std::ranges::count_if(ids, isKnown) == std::ssize(ids);
        });
    }

    void hear(RoleId sender, ESendChatChannel channel, const std::string& text, RoleId target = kNoId) {
        chat().say(sender, channel, text, target);
        wait(0.1F);
    }

    void leaveWorld() {
        World::getInstance()->returnToSelectRole();
        waitUntil([] { return ClientUpdate::getInstance()->currentState() == GameState::SelectRole; });
        wait(1);
    }
};
