/*
 * Builds the markup of a chat line: the channel's picture and the speaker, if wanted, then the
 * text cut into plain cells and faces, then the shown item. Names and texts are escaped before
 * tags go round them, and checkFace() works on the escaped text. Until readFaceData() has filled
 * the face tables, face codes stay plain text. Colours and pictures come from one table by
 * channel, with a fallback for channels that it lacks.
 */
#include "foundation/base/Lists.h"
#include "foundation/config/CFGReader.h"
#include "foundation/db/Query.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/TextUtil.h"
#include "items/inventory/PackageManager.h"
#include "render/SpriteFrame.h"
#include "render/SpriteFrameCache.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatTexts.h"
#include "world/roles/RoleRegistry.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

using enum ESendChatChannel;

// Each has an asterisk where the name goes.
constexpr int kTextWhisperTo = 28;
constexpr int kTextWhisperFrom = 29;
constexpr int kTextShowsItem = 62;

constexpr auto kNameColor = "#12ebeb";
constexpr auto kPlainColor = "#ffffff";
constexpr std::array kQualityColors{"#ffffff", "#00ff00", "#0000ff", "#ff00ff", "#ff7e00"};
constexpr float kPictureHeight = 16;

struct ChannelLook {
    ESendChatChannel channel;
    const char* color;
    const char* picture = nullptr;
};

// Announcement has no entry in the table below, so it takes this grey and no picture, as does any
// channel number the client does not know.
constexpr ChannelLook kOtherLook{All, "#959595"};
// Paid and Private have a colour but no picture, so getTextureRect() answers false for them and
// their lines begin with the speaker.
constexpr ChannelLook kLooks[] = {
    {Team, "#4080FF", "chatui_ntext_duiwu"},
    {Guild, "#BBFF18", "chatui_ntext_gonghui"},
    {Map, "#FFDF89", "chatui_ntext_fujin"},
    {World, "#80FF80", "chatui_ntext_shijie"},
    {Paid, "#FF0000"},
    {Loudspeaker, "#FF0000", "chatui_ntext_quanqiutong"},
    {System, kOtherLook.color, "chatui_ntext_xitong"},
    {Private, "#C91EA7"},
};

const ChannelLook& lookOf(ESendChatChannel channel) {
    const ChannelLook* found = findIn(kLooks, channel, &ChannelLook::channel);
    return found ? *found : kOtherLook;
}

std::string colored(std::string_view markup, std::string_view color) {
    return fmt::format(R"(<font face="font16" color="{}">{}</font>)", color, markup);
}

/// Nothing for an empty text.
std::string words(std::string_view markup, std::string_view color) {
    return markup.empty() ? "" : colored(markup, color) + '\n';
}

std::string linked(ChatLink id, std::string_view name, std::string_view target, std::string_view markup) {
    return fmt::format(R"(<a id="{}" name="{}" herf="{}">{}</a>)", static_cast<int>(id), name, target, markup);
}

/// The pieces of a text of the string table between its asterisks: at least two, of which the missing are empty.
std::vector<std::string> piecesOf(int textId) {
    std::vector<std::string> pieces = splitStr(uiText(textId), '*');
    // Callers take index 0, index 1 or back() without a check, so a text that lacks its asterisk
    // must still be padded.
    pieces.resize(std::max<size_t>(pieces.size(), 2));
    return pieces;
}

std::string channelPicture(ESendChatChannel channel) {
    std::string file;
    int minX = 0;
    int maxY = 0;
    int maxX = 0;
    int minY = 0;
    if (!ChatMgr::getTextureRect(channel, file, minX, maxY, maxX, minY))
        return {};
    // The numbers go out as maxY, maxX, minY, minX, which is not the order of getTextureRect()'s
    // parameters.
    return fmt::format(R"(<img src="{}"texture-rect="{} {} {} {}"/>)", file, maxY, maxX, minY, minX);
}

std::string roleName(const s_receive_chat_info& line) {
    // A line without a name, such as one from showSystemLine(), must not show empty brackets.
    if (line.namedRoleName().empty())
        return {};
    const std::string name = words('[' + escapeMarkup(line.namedRoleName()) + ']', kNameColor);
    const bool isLocal = RoleManager::getInstance()->isLocal(line.namedRoleId());
    // The player's own name is no link, so a tap on it offers no options.
    return isLocal ? name : linked(ChatLink::RoleName, "rolename", "rolename", name);
}

std::string speaker(const s_receive_chat_info& line) {
    if (line.channel != Private)
        return roleName(line);
    const char* color = lookOf(Private).color;
    if (!line.isOwnWhisper())
        return roleName(line) + words(piecesOf(kTextWhisperFrom)[0], color);
    // In an own whisper roleName() gives the target, so the pieces of this text go round the
    // listener's name.
    const auto around = piecesOf(kTextWhisperTo);
    return words(around[0], color) + roleName(line) + words(around[1], color);
}

std::string challengeLink(ChatLink id, std::string_view contest, std::string_view taunt) {
    return linked(id, "FightStr", "FightStr",
                  colored(contest, lookOf(World).color) + words(taunt, lookOf(Loudspeaker).color));
}

std::string cellMarkup(const ChatCell& cell, const s_receive_chat_info& line) {
    if (cell.isFace)
        return fmt::format(R"(<ccb src="{}" play="auto" anim="anim"/>)", cell.text);
    // In a challenge the link takes the place of each plain cell and the cell's own words are
    // dropped. An empty text makes no cell, so a challenge needs some text for its link to appear.
    switch (line.challenge) {
    case ChatChallenge::Solo:
        return challengeLink(ChatLink::SoloChallenge, kTextSoloChallenge, kTextSoloChallengeCall);
    case ChatChallenge::Trio:
        return challengeLink(ChatLink::TrioChallenge, kTextTrioChallenge, kTextTrioChallengeCall);
    default:
        return words(cell.text, lookOf(line.channel).color);
    }
}

std::string itemMarkup(const tagEquip& shown, bool asLink) {
    const std::string& name = PackageManager::getInstance()->getItemTypeData(shown.item.typeId).name;
    if (name.empty())
        return {};
    const uint8_t quality = shown.spec.quality;
    // Qualities 0 to 4 have a colour; 5 and above would index past the array, so they get an empty
    // one. The bracket before the name is an entity, since a bare one would open a tag.
    const std::string item =
        colored("&lt;" + escapeMarkup(name) + '>', quality < kQualityColors.size() ? kQualityColors[quality] : "");
    const auto around = piecesOf(kTextShowsItem);
    return colored(around.front(), kPlainColor) + (asLink ? linked(ChatLink::Item, "euip", "equip", item) : item) +
           colored(around.back(), kPlainColor);
}

} // namespace

std::string ChatMgr::getHtmlString(const s_receive_chat_info& line, bool itemLink, bool bodyOnly) const {
    std::string markup = "<p style=\"text-align:left;margin:3px; padding:3px\">\n";
    if (!bodyOnly)
        markup += channelPicture(line.channel) + speaker(line);
    // Escaping comes first, or the break tags put in for new lines would be escaped with the rest
    // and show as text.
    for (const ChatCell& cell : checkFace(replaceAll(escapeMarkup(line.text), "\n", "<br/>")))
        markup += cellMarkup(cell, line);
    if (line.item)
        markup += itemMarkup(*line.item, itemLink);
    return markup + "</p>";
}

bool ChatMgr::getTextureRect(ESendChatChannel channel, std::string& file, int& minX, int& maxY, int& maxX, int& minY) {
    const char* picture = lookOf(channel).picture;
    // The markup draws from the sheet's file, so the rectangle is the one in that file.
    const std::optional<Rect> inFile =
        picture ? engine::SpriteFrameCache::instance().rectInFile(picture) : std::nullopt;
    if (!inFile)
        return false;

    const Rect& rect = *inFile;
    // Half of the surplus height comes off each end. A picture 24 high at y 100 has a trim of 4,
    // so 100 to 124 becomes 104 to 120; one of 16 or less is left whole.
    const float trim = std::max(rect.height - kPictureHeight, 0.0F) / 2;
    minX = static_cast<int>(rect.x);
    maxY = static_cast<int>(rect.maxY() - trim);
    maxX = static_cast<int>(rect.maxX());
    minY = static_cast<int>(rect.y + trim);
    file = artPath("UI", "ccbResources/chatui.png");
    return true;
}

std::vector<ChatCell> ChatMgr::checkFace(const std::string& text) const {
    std::vector<ChatCell> cells;
    for (const StringCell& piece : splitStr(text, '[', ']')) {
        // A bracketed piece that names no known face keeps its brackets and counts as text, so "hi
        // [x] yo" comes back as a single cell.
        const std::string file = piece.marked ? getFileOfFace(piece.text) : "";
        appendChatCell(cells, file.empty() ? ChatCell{false, piece.text} : ChatCell{true, file});
    }
    return cells;
}

void ChatMgr::appendChatCell(std::vector<ChatCell>& cells, const ChatCell& cell) {
    if (cell.text.empty())
        return;
    // Only text joins text. Two faces in a row stay two cells, because each holds a file and not
    // words.
    if (!cell.isFace && !cells.empty() && !cells.back().isFace)
        cells.back().text += cell.text;
    else
        cells.push_back(cell);
}

std::string ChatMgr::getFileOfFace(const std::string& code) const {
    constexpr size_t kBrackets = 2;
    if (code.size() < kBrackets)
        return {};
    // The brackets come off before the search: "[ab]" looks for "ab". The size check above keeps
    // the subtraction from wrapping round on a shorter code.
    const auto found = faceFiles_.find(code.substr(1, code.size() - kBrackets));
    return found == faceFiles_.end() ? "" : found->second;
}

std::string ChatMgr::getFace(int index) const {
    const auto found = faceNames_.find(index);
    return found == faceNames_.end() ? "" : found->second;
}

void ChatMgr::readFaceData() {
    clearFaceData();
    // If two rows share a name or an index, the later one wins.
    for (const Row& row : Query("SELECT * FROM FaceData")) {
        const std::string name = row.text("Name");
        faceFiles_[name] = artPath("face", row.text("File") + ".ccbi");
        faceNames_[row.integer("index")] = name;
    }
}
