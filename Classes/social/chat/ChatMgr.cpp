/*
 * Takes chat lines from the server and from the client itself, files them by channel and tells the
 * window. pushChatMsgToUi() sets a line aside in awaitingName_ while its sender's name is unknown,
 * and onGetName() releases it when the name arrives. Both ways, and the client's own lines, end in
 * fileAndShow(), which alone adds to the lists and holds them to their capacity. Lists run from
 * oldest to newest, which eviction and expiry rely on. Init() connects the message handlers, and
 * Destroy() clears them with the kept lines.
 */
#include "social/chat/ChatMgr.h"

#include "foundation/base/Lists.h"
#include "foundation/time/Clock.h"
#include "social/chat/ChatMessages.h"
#include "social/chat/ChatTexts.h"
#include "social/chat/ChatUi.h"
#include "social/friends/SocialMgr.h"
#include "ui/tips/Tips.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <algorithm>
#include <cstring>

namespace {

using enum ESendChatChannel;

constexpr size_t kShortListLines = 20;
constexpr size_t kLongListLines = 40;
constexpr int kMaxEqualWorldLines = 3;
constexpr uint32_t kLoudspeakerLifeMilliseconds = 40000;

size_t capacityOf(ESendChatChannel channel) {
    return channel == World || channel == Guild ? kLongListLines : kShortListLines;
}

/// The channels whose lines begin with the name of their sender.
bool isPublic(ESendChatChannel channel) {
    // Relies on the enumerators' values: 2 to 7 are Team, Guild, Map, World, Paid and Loudspeaker,
    // while Announcement, System and Private lie above. A new channel must be numbered with this
    // in mind.
    return channel >= Team && channel <= Loudspeaker;
}

/// What has been paid for is heard even by those who have blacklisted the sender.
bool isSilenced(RoleId senderId, ESendChatChannel channel) {
    return channel != Paid && channel != Loudspeaker && senderId != kNoId &&
           SocialMgr::getInstance()->has_black(senderId);
}

void explainRefusal(ChatResult result, ESendChatChannel channel) {
    switch (result) {
    case ChatResult::Refused:
        return showTipText(kTextChatRefused);
    case ChatResult::TooLong:
        return showTipText(kTextLineTooLong);
    case ChatResult::NoItem:
        // A missing item is explained only on the two channels that cost one.
        if (channel == Loudspeaker || channel == Paid)
            showTipText(channel == Paid ? kTextNoPaidChatItem : kTextNoLoudspeakerItem);
        return;
    case ChatResult::MapTooSoon:
    case ChatResult::WorldTooSoon:
        return showTipText(kTextChatTooSoon);
    case ChatResult::TargetOffline:
        return showTipText(kTextListenerOffline);
    case ChatResult::NoTeam:
    case ChatResult::NoGuild:
        return showTipText(kTextChannelClosed);
    default:
        return;
    }
}

/// What a short record lacks reads as zero.
tagEquip shownItem(ByteView record) {
    tagEquip item{};
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes. A
    // record longer than tagEquip is cut to its size.
    if (!record.empty())
        std::memcpy(&item, record.data(), std::min(record.size(), sizeof item));
    return item;
}

} // namespace

ChatMgr* ChatMgr::getInstance() {
    return &singleton<ChatMgr>();
}

// This connection is made once and outlasts Destroy(), which empties awaitingName_, so a name that
// arrives afterwards finds nothing to file.
ChatMgr::ChatMgr() : nameArrived_(NameMgr2::getInstance()->nameArrived.connect(this, &ChatMgr::onGetName)) {}

void ChatMgr::Init() {
    handlers_.add(this, &ChatMgr::onServer_Receive_Chat_Info, &ChatMgr::onShowEquip);
    SocialMgr* social = SocialMgr::getInstance();
    socialLine_ = social->systemLineShown.connect(this, &ChatMgr::showSystemLine);
    privateChatAsked_ = social->privateChatAsked.connect(
        [](RoleId id, const std::string& name) { notifyUi(&ChatUi::sendMessageTo, id, name); });
    filter_ = {All};
    notifyUi(&ChatUi::resetFilterStates);
    readFaceData();
}

void ChatMgr::Destroy() {
    clearFaceData();
    awaitingName_.clear();
    received_.fill({});
    sent_.fill({});
    handlers_.clear();
}

void ChatMgr::Update() {
    Lines& lines = received_[*listOf(Loudspeaker)];
    // Lines are stamped as they are filed, so the first expired one is the oldest. One goes per
    // call, so three expired lines take three calls.
    const auto expired = std::ranges::find_if(lines, [](const s_receive_chat_info& line) {
        return Clock::unixMilliseconds() - line.receiveTime >= kLoudspeakerLifeMilliseconds;
    });
    if (expired != lines.end())
        lines.erase(expired);
}

std::optional<size_t> ChatMgr::listOf(ESendChatChannel channel) {
    using List = EReceiveChatChannel;
    static constexpr std::pair<ESendChatChannel, List> kLists[] = {
        {Announcement, List::System}, {System, List::System}, {Loudspeaker, List::Loudspeaker},
        {Paid, List::Paid},           {World, List::World},   {Guild, List::Guild},
        {Team, List::Team},           {Map, List::Map},       {Private, List::Private},
    };
    for (const auto& [held, list] : kLists) {
        if (held == channel)
            return static_cast<size_t>(list);
    }
    // All and channel numbers unknown to the client end here, and fileAndShow() then drops the
    // line.
    return std::nullopt;
}

const ChatMgr::Lines* ChatMgr::GetChatInfoByChannel(EReceiveChatChannel index) const {
    // The enumeration is unsigned, so this one comparison covers the whole range.
    return index <= EReceiveChatChannel::Spare ? &received_[static_cast<size_t>(index)] : nullptr;
}

bool ChatMgr::isChatMsgVisible(const s_receive_chat_info& line) const {
    // With the filter {All} a world line shows but a system line does not: System must be named.
    // Lines of other channels also need a sender.
    if (line.channel == System)
        return filter_.contains(System);
    return line.senderId != kNoId && (filter_.contains(line.channel) || filter_.contains(All));
}

void ChatMgr::pushChatMsgToUi(s_receive_chat_info line) {
    NameMgr2* names = NameMgr2::getInstance();
    if (line.channel == Private) {
        // A private line never waits: the result is ignored, and the name asked for is that of the
        // other party.
        names->queryName(line.namedRoleId(), line.isOwnWhisper() ? line.targetName : line.senderName);
    } else if (line.channel != Announcement && line.senderId != kNoId) {
        // Another role's line waits until its name arrives, so later lines from known senders may
        // overtake it. The local player's own lines go on at once.
        if (!names->queryName(line.senderId, line.senderName) && !RoleManager::getInstance()->isLocal(line.senderId))
            return awaitingName_.push_back(std::move(line));
    }

    // System lines are not filed on this path; they come in through ShowInfoByChatChannel().
    if (line.channel != System && !isFlooding(line))
        fileAndShow(std::move(line));
}

void ChatMgr::ShowInfoByChatChannel(const s_receive_chat_info& line) {
    if (line.channel == System || line.channel == Private)
        fileAndShow(line);
}

void ChatMgr::showSystemLine(const std::string& text) {
    ShowInfoByChatChannel({.channel = System, .text = text});
}

bool ChatMgr::isFlooding(const s_receive_chat_info& line) const {
    // With three equal texts in the world list a fourth is dropped, whoever sent them. Once one of
    // the three has been pushed out of the list, the text can pass again.
    return line.channel == World &&
           std::ranges::count(received_[*listOf(World)], line.text, &s_receive_chat_info::text) >= kMaxEqualWorldLines;
}

void ChatMgr::fileAndShow(s_receive_chat_info line) {
    const auto index = listOf(line.channel);
    if (!index)
        return;
    // The life of a loudspeaker line starts when it is filed, so waiting for a name does not
    // shorten it.
    if (line.channel == Loudspeaker)
        line.receiveTime = Clock::unixMilliseconds();

    Lines& lines = received_[*index];
    if (lines.size() >= capacityOf(line.channel)) {
        // The window is told before pop_front() destroys the line. For a loudspeaker line it is
        // not told, in keeping with Update(), so the window goes on showing it.
        if (line.channel != Loudspeaker)
            notifyUi(&ChatUi::deleteMsg, lines.front());
        lines.pop_front();
    }
    lines.push_back(line);
    notifyUi(&ChatUi::appendMsg, line);
}

void ChatMgr::onGetName(RoleId id, const std::string& name) {
    const auto isFrom = [id](const s_receive_chat_info& line) { return line.senderId == id; };
    takeMatching(awaitingName_, isFrom, [this, &name](s_receive_chat_info line) {
        // A system line with a sender, or a line on an unknown channel, may have waited too; it is
        // not filed.
        if (!isPublic(line.channel))
            return;
        line.senderName = name;
        fileAndShow(std::move(line));
    });
}

unsigned ChatMgr::onServer_Receive_Chat_Info(const NET_SIS_role_char& msg, MessageReader& tail) {
    const ESendChatChannel channel{msg.channel};
    if (msg.result != ChatResult::Ok) {
        // The text is read only for a line that will be used; a refusal gives the player a tip
        // instead.
        explainRefusal(msg.result, channel);
    } else if (!isSilenced(msg.senderId, channel)) {
        pushChatMsgToUi({.senderId = msg.senderId,
                         .targetId = msg.targetId,
                         .channel = channel,
                         .text = readChatText(tail),
                         .flagA = msg.flagA,
                         .flagB = msg.flagB});
    }
    return 0;
}

unsigned ChatMgr::onShowEquip(const NET_SIS_role_show_equip& msg, MessageReader& tail) {
    if (msg.result != ChatResult::Ok)
        return 0;
    const auto lengths = tail.read<ShownItemLengths>();
    const ByteView record = tail.readBytes(lengths.itemBytes);
    const std::string text = tail.readText(lengths.textBytes);
    // The reads are checked together here, so a message too short for its stated lengths is
    // dropped before its item or text is used.
    if (!tail.ok())
        return 0;

    pushChatMsgToUi({.senderId = msg.senderId,
                     .targetId = msg.targetId,
                     .channel = ESendChatChannel{msg.channel},
                     .text = text,
                     .flagB = msg.flagB,
                     .item = shownItem(record)});
    return 0;
}
