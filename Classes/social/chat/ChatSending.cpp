/*
 * Checks what the player wants to say and sends it to the server. Send_Chat picks the method for
 * the channel, which tests that channel's own condition: a team, a guild, a pause or an item.
 * Spoken lines then meet in Send_ChatMsg2Server, where length and words are checked. Orders and
 * links to equipment leave by messages of their own. The history of sent lines serves to recognise
 * one that is repeated too soon.
 */
#include "foundation/net/TcpClient.h"
#include "foundation/text/FilterMgr.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Clock.h"
#include "items/inventory/PackageManager.h"
#include "social/chat/ChatMessages.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatTexts.h"
#include "social/chat/ChatUi.h"
#include "social/guild/GuildMgr.h"
#include "social/team/TeamMgr.h"
#include "ui/UiSounds.h"
#include "ui/dialogs/MessageBoxUi.h"
#include "ui/tips/Tips.h"

#include <algorithm>

namespace {

using enum ESendChatChannel;

constexpr auto kSoundSend = "UISound/msgsend";
constexpr char kOrderMark = '~';
constexpr std::string_view kGameMasterPrefix = "~gm";
constexpr unsigned kMaxLineUnits = 20;
constexpr int kMaxFilteredBytes = 500;
constexpr uint32_t kPauseMilliseconds = 5000;
constexpr size_t kHistoryLength = 10;

bool isSpokenOn(ESendChatChannel channel) {
    // Relies on the order of the enumerators: what lies from Team to Loudspeaker can be spoken on,
    // and Private lies apart.
    return (channel >= Team && channel <= Loudspeaker) || channel == Private;
}

} // namespace

void ChatMgr::Send_Chat(const std::string& text, ESendChatChannel channel, RoleId target) {
    playSound(kSoundSend);
    // The order test comes first because it also sends the order. A line it recognises never goes
    // out as chat.
    if (is_gmorder(text) || !isSpokenOn(channel))
        return;
    if (text.empty())
        return showTipText(kTextEmptyLine);

    switch (channel) {
    case Team:
        return Send_Team_Chat(text);
    case Guild:
        return Send_Guild_Chat(text);
    case Map:
        return Send_Map_Chat(text);
    case World:
        return Send_World_Chat(text);
    case Paid:
        return Send_Qili_Chat(text);
    case Loudspeaker:
        return Send_Decree_Chat(text);
    // Meant for Private. A channel added between Team and Loudspeaker needs a case of its own, or
    // its lines would be sent as private ones.
    default:
        return Send_Private_Chat(text, target);
    }
}

void ChatMgr::Send_Team_Chat(const std::string& text) {
    const TeamMgr* team = TeamMgr::getInstance();
    if (team->teamId() == kNoId || team->members().empty())
        return showTipText(kTextChannelClosed);
    Send_ChatMsg2Server(text, Team);
}

void ChatMgr::Send_Guild_Chat(const std::string& text) {
    if (!GuildMgr::getInstance()->hasGuild())
        return showTipText(kTextChannelClosed);
    Send_ChatMsg2Server(text, Guild);
}

void ChatMgr::Send_Map_Chat(const std::string& text) {
    sendPaced(text, Map, lastMapTime_);
}

void ChatMgr::Send_World_Chat(const std::string& text) {
    sendPaced(text, World, lastWorldTime_);
}

void ChatMgr::Send_Qili_Chat(const std::string& text) {
    sendPaid(text, Paid, kPaidChatItem, kTextNoPaidChatItem);
}

void ChatMgr::Send_Decree_Chat(const std::string& text) {
    sendPaid(text, Loudspeaker, kLoudspeakerItem, kTextNoLoudspeakerItem);
}

void ChatMgr::Send_Private_Chat(const std::string& text, RoleId target) {
    if (text.starts_with(' '))
        showTipText(kTextLeadingBlank);
    Send_ChatMsg2Server(text, Private, target);
}

// The caller passes the time of its own channel, so a line to the map does not delay one to the
// world. With a line sent at 1000, one at 6000 is refused, since 5000 is not above the pause, and
// one at 6001 goes out.
void ChatMgr::sendPaced(const std::string& text, ESendChatChannel channel, uint32_t& lastTime) {
    if (Clock::unixMilliseconds() - lastTime <= kPauseMilliseconds)
        return showTipText(kTextChatTooSoon);
    Send_ChatMsg2Server(text, channel);
    lastTime = Clock::unixMilliseconds();
}

void ChatMgr::sendPaid(const std::string& text, ESendChatChannel channel, ItemTypeId price, int offerTextId) {
    // Only looks for the item in the bag; nothing is taken from it here. Without the item, the
    // player is offered the way to the store.
    if (PackageManager::getInstance()->getItemOfType(EICT_Bag, price))
        Send_ChatMsg2Server(text, channel);
    else
        showConfirmBox(uiText(offerTextId), kCaptionNotice, kCaptionBuy).onOk(&ChatMgr::OpenMall);
}

// Takes the text by value, so the filter works on a copy and the caller's line stays as it was.
void ChatMgr::Send_ChatMsg2Server(std::string text, ESendChatChannel channel, RoleId target, uint8_t flag) {
    // Counted in UTF-16 units, the form in which the line is sent. Twenty Chinese characters of
    // three UTF-8 bytes each make 20 units and pass, while a character outside the basic plane
    // counts as two.
    const unsigned units = utf16Length(text);
    if (units > kMaxLineUnits)
        return showTipText(kTextLineTooLong);
    if (units == 0 || FilterMgr::getInstance()->words_filter(text, kMaxFilteredBytes, true) != FilterMgr::kAccepted)
        return;
    const NET_SIC_role_char request{.targetId = target, .channel = static_cast<uint8_t>(channel), .flag = flag};
    sendMessage(MessageWriter(request).appendTerminatedUtf16(text));
}

bool ChatMgr::is_gmorder(const std::string& text) {
    // The prefix alone is no command, so nothing is sent for it, yet the return below still keeps
    // it out of the chat. From "~gm abc" the command is " abc", with its blank.
    if (text.starts_with(kGameMasterPrefix) && text != kGameMasterPrefix) {
        const std::string_view command = std::string_view(text).substr(kGameMasterPrefix.size());
        sendMessage(NET_SIC_gm_command{.command = {command, NET_SIC_gm_command::kUnits}});
    }
    return text.starts_with(kOrderMark);
}

void ChatMgr::sendShowEquip(const std::string& text, EItemConType container, ItemSerial serial,
                            ESendChatChannel channel, RoleId target) {
    if (serial == kNoSerial)
        return;
    NET_SIC_role_show_equip request{
        .targetId = target, .channel = static_cast<uint8_t>(channel), .container = container, .serialOrCell = serial};
    // A worn item is named to the server by its cell, one from another container by its serial.
    // The message has one field for both.
    if (container == EICT_Equipment) {
        const f_item* worn = PackageManager::getInstance()->getItem(container, serial);
        if (!ensure(worn))
            return;
        request.serialOrCell = worn->cell();
    }

    std::string masked = text;
    // The limit follows the text, one more than its size in bytes, where spoken lines have a fixed
    // one.
    FilterMgr::getInstance()->words_filter(masked, static_cast<int>(masked.size()) + 1, true);
    sendMessage(MessageWriter(request).appendList(masked).append('\0'));
}

void ChatMgr::OpenMall() {
    UiMgr::getInstance()->openUi(kUiStore);
    notifyUi(&ChatUi::hideChatUi);
}

void ChatMgr::pushChatRecord(const std::string& text, uint32_t time, ESendChatChannel channel) {
    if (channel != Guild && channel != Team && channel != Map)
        return;
    // listOf is not checked here, so it must know each of the three channels let through above.
    auto& history = sent_[*listOf(channel)];
    // Dropping the oldest before adding keeps a list at ten entries at most.
    if (history.size() >= kHistoryLength)
        history.pop_front();
    history.push_back({time, channel, text});
}

// Only the same text on the same channel counts, and only within the pause. The time given to
// pushChatRecord must therefore come from the same clock as here. Channels without a list never
// count as repeated.
bool ChatMgr::is_resaid(const std::string& text, ESendChatChannel channel) const {
    const auto index = listOf(channel);
    return index && std::ranges::any_of(sent_[*index], [&](const s_send_chat_info& said) {
               return said.text == text && Clock::unixMilliseconds() - said.sendTime <= kPauseMilliseconds;
           });
}
