// One line in the chat's list, and what a tap on its links does.
#pragma once

#include "social/chat/ChatLine.h"
#include "ui/lists/ListItem.h"

enum class ChatLink : int;

namespace engine {
class RichLabel;
}

/// A row that the filter hides takes no room.
class ChatListItem : public ListItem {
public:
    ChatListItem(float width, bool links);
    ~ChatListItem() override;

    const s_receive_chat_info& line() const { return line_; }
    void setData(const s_receive_chat_info& line);
    void filterChanged();
    /// The role whose name the line shows.
    void getRoleData(RoleId& roleId, std::string& name) const;
    Size getContentSize() const override;
    void onLabelClicked(const engine::Touch& touch, ChatLink link) const;

private:
    void showItem(Vec2 point) const;
    void showRoleOptions() const;
    void takeUpChallenge(ChatLink link) const;

    s_receive_chat_info line_;
    Ref<engine::RichLabel> label_;
    bool links_;
};
