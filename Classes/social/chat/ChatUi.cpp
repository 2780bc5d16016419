/*
 * Stands between the rest of the game and the layer that draws the chat. Most calls are handed on
 * through tellLayer; the state kept here is the set of filter buttons that are on. A change to it
 * goes through applyFilter, which gives ChatMgr the channels and then has the layer redraw.
 */
#include "social/chat/ChatUi.h"

#include "social/chat/ChatMgr.h"
#include "social/chat/ChatMsgNode.h"
#include "social/chat/ChatPanels.h"
#include "social/chat/ChatUiLayer.h"
#include "ui/WindowKit.h"

namespace {

using enum ESendChatChannel;

// Indexed by the button's number, which is also the tag of its check box in ChatChannelNode.
// Reordering the entries would make a box filter another channel.
constexpr std::array<ESendChatChannel, ChatUi::kFilterCount> kFilterChannels{All,     World, Guild, Team,
                                                                             Private, Map,   System};

bool isFilterButton(int button) {
    return button >= 0 && button < ChatUi::kFilterCount;
}

} // namespace

Ref<Node> ChatUi::openUi() {
    const auto root = loadLayout<ChatUiLayer, ChatMsgNode, ChatChannelNode, ChatFaceNode, ChatOpBtnGroup>("chatui");
    // A layer that lacks a part it needs is treated like a layout that failed to load.
    return root && root->isComplete() ? root : nullptr;
}

void ChatUi::showUi(bool show) {
    tellLayer(&ChatUiLayer::slide, show);
}

void ChatUi::appendMsg(const s_receive_chat_info& line) {
    tellLayer(&ChatUiLayer::appendMsg, line);
}

void ChatUi::deleteMsg(const s_receive_chat_info& line) {
    tellLayer(&ChatUiLayer::deleteMsg, line);
}

void ChatUi::setSendChannel(ESendChatChannel channel) {
    tellLayer(&ChatUiLayer::setSendChannel, channel);
}

// The name is not used: the layer keeps the id and asks NameMgr2 for the name when it sets the
// hint.
void ChatUi::sendMessageTo(RoleId roleId, const std::string&) {
    tellLayer(&ChatUiLayer::sendMessageTo, roleId);
}

void ChatUi::appendFace(const std::string& faceName) {
    tellLayer(&ChatUiLayer::appendFace, faceName);
}

void ChatUi::showOptionBtn(RoleId roleId, const std::string& name) {
    tellLayer(&ChatUiLayer::showOptionBtn, roleId, name);
}

void ChatUi::resetShowState() {
    // Goes through setExpanded, so a list that is already collapsed stays so, unlike with
    // slotChangeShowState.
    tellLayer(&ChatUiLayer::setExpanded, false);
}

void ChatUi::resetShowState_E() {
    tellLayer(&ChatUiLayer::setExpanded, true);
}

void ChatUi::slotChangeShowState() {
    tellLayer(&ChatUiLayer::changeShowState);
}

void ChatUi::set_LayerPosY(float) {
    tellLayer(&ChatUiLayer::setPositionY, 0.0F);
}

void ChatUi::hideChatUi() {
    tellLayer(&ChatUiLayer::hideChatUi);
}

void ChatUi::set_OpenFunction(int level) {
    tellLayer(&ChatUiLayer::set_OpenFunction, level);
}

void ChatUi::setPlayerExp(float segments) {
    tellLayer(&ChatUiLayer::setPlayerExp, segments);
}

bool ChatUi::filterState(int button) const {
    // A number out of range reads as off, without touching the bits.
    return isFilterButton(button) && filterStates_[static_cast<size_t>(button)];
}

void ChatUi::setFilterState(int button, bool on) {
    if (!ensure(isFilterButton(button)))
        return;
    filterStates_[static_cast<size_t>(button)] = on;
    applyFilter();
}

void ChatUi::resetFilterStates() {
    filterStates_ = kInitialFilter;
    applyFilter();
}

ESendChatChannel ChatUi::convertChannelTagToChannel(int button) {
    return isFilterButton(button) ? kFilterChannels[static_cast<size_t>(button)] : All;
}

void ChatUi::applyFilter() const {
    if (!isOpen())
        return;
    // With buttons 1 and 5 on, the set is World and Map.
    std::set<ESendChatChannel> channels;
    for (int button = 0; button < kFilterCount; ++button) {
        if (filterState(button))
            channels.insert(convertChannelTagToChannel(button));
    }
    // Must come before the layer is told, because the layer asks ChatMgr whether its last line is
    // still visible.
    ChatMgr::getInstance()->setFilter(std::move(channels));
    tellLayer(&ChatUiLayer::filterChanged);
}
