// Sends and receives chat lines, keeps the last of every channel, and turns them into markup.
#pragma once

#include "foundation/Connection.h"
#include "foundation/net/MessageHandlers.h"
#include "social/chat/ChatLine.h"

#include <array>
#include <deque>
#include <map>
#include <set>
#include <vector>

struct NET_SIS_role_char;
struct NET_SIS_role_show_equip;

/// The ids of the links in a line's markup.
enum class ChatLink : int { Item = 2000, RoleName = 2001, SoloChallenge = 2002, TrioChallenge = 2003 };

/// A piece of a line: plain text, or the layout file of a face.
struct ChatCell {
    bool isFace = false;
    std::string text;

    bool operator==(const ChatCell&) const = default;
};

class ChatMgr {
public:
    using Lines = std::deque<s_receive_chat_info>;

    static constexpr ItemTypeId kPaidChatItem = 1400033;
    static constexpr ItemTypeId kLoudspeakerItem = 1400034;

    static ChatMgr* getInstance();
    ChatMgr();

    void Init();
    void Destroy();
    /// Drops one loudspeaker line that has grown old from its list. The window keeps it.
    void Update();

    // Receiving and filing: ChatMgr.cpp.

    /// Files and shows a line, once the name of its sender is known.
    void pushChatMsgToUi(s_receive_chat_info line);
    /// Files and shows a system line or a private line as it is.
    void ShowInfoByChatChannel(const s_receive_chat_info& line);
    /// Shows a plain text on the system channel.
    void showSystemLine(const std::string& text);
    /// Oldest first; null when there is no such list.
    const Lines* GetChatInfoByChannel(EReceiveChatChannel index) const;

    void setFilter(std::set<ESendChatChannel> channels) { filter_ = std::move(channels); }
    bool isChatMsgVisible(const s_receive_chat_info& line) const;

    // Sending: ChatSending.cpp.

    /// Tells the player why, if the line cannot go. Only the private channel has a target.
    void Send_Chat(const std::string& text, ESendChatChannel channel, RoleId target = kNoId);
    /// Whether the text is meant for the server and not for the chat. A game master's command is sent.
    static bool is_gmorder(const std::string& text);
    static void sendShowEquip(const std::string& text, EItemConType container, ItemSerial serial,
                              ESendChatChannel channel, RoleId target);
    static void OpenMall();

    /// The last texts sent to the guild, the team and the map, with their times in milliseconds.
    void pushChatRecord(const std::string& text, uint32_t time, ESendChatChannel channel);
    bool is_resaid(const std::string& text, ESendChatChannel channel) const;

    // Markup and faces: ChatMarkup.cpp.

    /// `itemLink` makes a shown item a link; `bodyOnly` leaves out the channel's picture and who speaks.
    std::string getHtmlString(const s_receive_chat_info& line, bool itemLink, bool bodyOnly) const;
    /// Where the middle of a channel's picture is in its sheet. False when it has none, or the sheet is not loaded.
    static bool getTextureRect(ESendChatChannel channel, std::string& file, int& minX, int& maxY, int& maxX, int& minY);
    std::vector<ChatCell> checkFace(const std::string& text) const;
    /// Joins text to the text before it.
    static void appendChatCell(std::vector<ChatCell>& cells, const ChatCell& cell);
    /// The file of a code such as "[微笑]", and the name of the face at a place of the picker; "" when there is none.
    std::string getFileOfFace(const std::string& code) const;
    std::string getFace(int index) const;
    void readFaceData();
    void clearFaceData() { faceFiles_.clear(); }

private:
    static constexpr size_t kListCount = static_cast<size_t>(EReceiveChatChannel::Spare) + 1;

    /// The index of the list that holds a channel's lines.
    static std::optional<size_t> listOf(ESendChatChannel channel);

    bool isFlooding(const s_receive_chat_info& line) const;
    void fileAndShow(s_receive_chat_info line);
    void onGetName(RoleId id, const std::string& name);
    unsigned onServer_Receive_Chat_Info(const NET_SIS_role_char& msg, MessageReader& tail);
    unsigned onShowEquip(const NET_SIS_role_show_equip& msg, MessageReader& tail);

    static void Send_Team_Chat(const std::string& text);
    static void Send_Guild_Chat(const std::string& text);
    void Send_Map_Chat(const std::string& text);
    void Send_World_Chat(const std::string& text);
    static void Send_Qili_Chat(const std::string& text);
    static void Send_Decree_Chat(const std::string& text);
    static void Send_Private_Chat(const std::string& text, RoleId target);
    static void sendPaced(const std::string& text, ESendChatChannel channel, uint32_t& lastTime);
    static void sendPaid(const std::string& text, ESendChatChannel channel, ItemTypeId price, int offerTextId);
    static void Send_ChatMsg2Server(std::string text, ESendChatChannel channel, RoleId target = kNoId,
                                    uint8_t flag = 0);

    std::array<Lines, kListCount> received_;
    std::array<std::deque<s_send_chat_info>, kListCount> sent_;
    std::vector<s_receive_chat_info> awaitingName_;
    uint32_t lastWorldTime_ = 0;
    uint32_t lastMapTime_ = 0;
    std::map<std::string, std::string> faceFiles_;
    std::map<int, std::string> faceNames_;
    std::set<ESendChatChannel> filter_;
    MessageHandlers handlers_;
    ScopedConnection nameArrived_;
    /// The social manager writes its system lines and asks for private chats through these.
    ScopedConnection socialLine_;
    ScopedConnection privateChatAsked_;
};
