/*
 * Turns the player's chat requests into lines sent back to the client, and adds lines from sample
 * roles. A typed line must first pass admit, which may charge an item; then say echoes it and
 * reply schedules an answer. Separately, tick counts down to the next chatter line, read from a
 * table. Neither timer speaks while the player is outside the world.
 */
#include "social/chat/ChatAnswers.h"

#include "foundation/db/Query.h"
#include "items/SampleInventory.h"
#include "social/chat/ChatMgr.h"
#include "world/SampleWorld.h"

namespace {

using enum ESendChatChannel;

constexpr float kFirstChatterSeconds = 3;
constexpr float kChatterSeconds = 25;
constexpr float kReplySeconds = 2;
constexpr RoleId kEagerTalker = 102;
constexpr int kMsgWelcome = 1;
constexpr size_t kWelcomeTurn = 1;
constexpr std::array kReplies{"你好呀[笑]", "说得有理[酷]", "真的吗[惊]", "改天一起去打怪[乐]"};

const RegisterAnswers<ChatAnswers> registration;

} // namespace

ChatAnswers::ChatAnswers(StandInServer& server) : Answers(server), world_(feature<SampleWorld>()) {
    answer(&ChatAnswers::onLine, &ChatAnswers::onShow);
    world_.entered.connect([this] {
        // Entering again restarts the talk from the first row, three seconds in.
        secondsToChatter_ = kFirstChatterSeconds;
        turn_ = 0;
    });
}

void ChatAnswers::say(RoleId senderId, ESendChatChannel channel, const std::string& text, RoleId targetId) {
    const NET_SIS_role_char line{.senderId = senderId, .targetId = targetId, .channel = static_cast<uint8_t>(channel)};
    send(MessageWriter(line).appendTerminatedUtf16(text));
}

void ChatAnswers::showItem(RoleId senderId, const tagEquip& item, const std::string& text, ESendChatChannel channel,
                           RoleId targetId) {
    const NET_SIS_role_show_equip line{
        .senderId = senderId, .targetId = targetId, .channel = static_cast<uint8_t>(channel)};
    // The text length is in bytes and must fit 16 signed bits. Unlike say, this sends the text
    // without turning it into UTF-16.
    const ShownItemLengths lengths{sizeof item, static_cast<int16_t>(text.size())};
    send(MessageWriter(line).append(lengths).append(item).appendList(text));
}

void ChatAnswers::broadcast(const HearSayChannel& deed) {
    send(NET_SIS_HearSayChannel{.deed = deed});
}

void ChatAnswers::tick(float elapsed) {
    if (!talkative || !world_.isEntered())
        return;
    secondsToChatter_ -= elapsed;
    if (secondsToChatter_ > 0)
        return;
    // The overshoot is dropped, so one very long frame brings one line, not several.
    secondsToChatter_ = kChatterSeconds;
    chatter();
}

void ChatAnswers::chatter() {
    // turn_ is 0 at the first line, so the welcome goes out with the second, about 3 + 25 = 28
    // seconds after entering.
    if (turn_ == kWelcomeTurn)
        broadcast({.roleId = kNoId, .value1 = kMsgWelcome, .type = HearSayType::FixedMessage});
    const auto* next = "SELECT * FROM SampleChatter LIMIT 1 OFFSET ?1 % (SELECT count(*) FROM SampleChatter)";
    // turn_ keeps growing and the query wraps it: with 5 rows, turn 7 reads offset 2.
    for (const Row& row : Query(next, turn_++))
        say(row.unsignedInteger("roleId"), ESendChatChannel{row.integer("channel")}, row.text("text"));
}

ChatResult ChatAnswers::admit(ESendChatChannel channel, RoleId targetId) {
    if (channel == Private && !world_.find(targetId))
        return ChatResult::TargetOffline;
    if (channel != Paid && channel != Loudspeaker)
        return ChatResult::Ok;
    const ItemTypeId price = channel == Paid ? ChatMgr::kPaidChatItem : ChatMgr::kLoudspeakerItem;
    // The price is taken before the line is sent, so a refused line has cost nothing.
    return feature<SampleInventory>().take(price) ? ChatResult::Ok : ChatResult::NoItem;
}

void ChatAnswers::reply(ESendChatChannel channel, RoleId targetId) {
    if (channel != Private && channel != World && channel != Map)
        return;
    server().after(kReplySeconds, [this, channel, targetId] {
        const bool inPrivate = channel == Private;
        // Looked up when the delay ends, because the role may have left or changed maps since the
        // line was sent.
        const SampleRole* other = world_.find(inPrivate ? targetId : kEagerTalker);
        if (!world_.isEntered() || !other || (channel == Map && other->map != world_.player().map))
            return;
        // An answer dropped above does not use up a reply, since the counter moves only here.
        say(other->id, channel, kReplies[replies_++ % kReplies.size()], inPrivate ? world_.player().id : kNoId);
    });
}

void ChatAnswers::onLine(const NET_SIC_role_char& request, MessageReader& tail) {
    const ESendChatChannel channel{request.channel};
    if (const ChatResult result = admit(channel, request.targetId); result != ChatResult::Ok)
        return send(NET_SIS_role_char{.result = result, .channel = request.channel});
    say(world_.player().id, channel, tail.readTerminatedUtf16(), request.targetId);
    reply(channel, request.targetId);
}

void ChatAnswers::onShow(const NET_SIC_role_show_equip& request, MessageReader& tail) {
    auto& inventory = feature<SampleInventory>();
    // The container decides how the number is read: as a cell among worn equipment, otherwise as
    // an item's serial.
    const tagEquip* item = request.container == EICT_Equipment
                               ? inventory.at(EICT_Equipment, static_cast<ItemCell>(request.serialOrCell))
                               : inventory.find(request.serialOrCell);
    if (!item)
        return send(NET_SIS_role_show_equip{.result = ChatResult::Refused});
    const std::string text = tail.readText(static_cast<int64_t>(tail.remaining()));
    showItem(world_.player().id, *item, text, ESendChatChannel{request.channel}, request.targetId);
}
