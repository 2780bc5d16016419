// The stand-in server's chat: it passes on the player's lines, and has the other players answer and talk.
#pragma once

#include "server/Answers.h"
#include "social/chat/ChatLine.h"
#include "social/chat/ChatMessages.h"

class SampleWorld;

class ChatAnswers : public Answers {
public:
    explicit ChatAnswers(StandInServer& server);

    void say(RoleId senderId, ESendChatChannel channel, const std::string& text, RoleId targetId = kNoId);
    void showItem(RoleId senderId, const tagEquip& item, const std::string& text = {},
                  ESendChatChannel channel = ESendChatChannel::World, RoleId targetId = kNoId);
    void broadcast(const HearSayChannel& deed);

    /// Whether the others talk by themselves, from the table SampleChatter. Journeys start with this off.
    bool talkative = true;

    void tick(float elapsed) override;

private:
    ChatResult admit(ESendChatChannel channel, RoleId targetId);
    void reply(ESendChatChannel channel, RoleId targetId);
    void chatter();
    void onLine(const NET_SIC_role_char& request, MessageReader& tail);
    void onShow(const NET_SIC_role_show_equip& request, MessageReader& tail);

    SampleWorld& world_;
    float secondsToChatter_ = 0;
    size_t turn_ = 0;
    size_t replies_ = 0;
};
