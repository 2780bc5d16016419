// The page of the own guild's members, online ones first and each by post. A tap on a member opens a menu of what
// can be done with that member; the leader and the vice-leader get a larger one that also runs the guild.
#pragma once

#include "social/guild/GuildNode.h"
#include "social/guild/GuildPages.h"
#include "social/guild/GuildRecords.h"

#include <array>

namespace engine {
class Button;
}

/// One member: post, name, level, class and contribution.
class guildchengyuanItme : public BoxItmeNode {
public:
    static Ref<guildchengyuanItme> create();

    void set_data(const GuildMemberInfo& member);
    const GuildMemberInfo& data() const { return member_; }
    void setTextColor(Color color);

private:
    GuildMemberInfo member_;
};

bool MemberLevelsSort(const GuildMemberInfo& a, const GuildMemberInfo& b);
/// Posts from the leader down, and members without a post last.
bool MemberPositionSort(const GuildMemberInfo& a, const GuildMemberInfo& b);

class GuildChengYuanUiNode : public TouchingGuildNode {
public:
    static Ref<GuildNode> openUi();

    Selectors selectors() override;
    void onNodeLoaded() override;
    void UpdateDate() override;
    bool onBeginTouch(const Touch& touch) override;

    void set_yemian(int page, int count);

    /// Null when no member is chosen.
    const guildchengyuanItme* selected() const { return selected_; }

private:
    static constexpr int kManagementButtons = 7;

    void hideMenus();
    void showMenuAt(Node* menu, Size reckonedSize, Vec2 touchPoint);
    void deselect();
    void onControlBtn(Node* sender);
    void onLookBtn();
    void onSiLiaoBtn();
    void onAddFrendBtn();
    void onTeamrBtn();
    void onZhuiZongBtn();

    Node* frame_ = nullptr;
    Node* largeMenu_ = nullptr;
    Node* smallMenu_ = nullptr;
    std::array<Node*, kManagementButtons> managementButtons_{};
    guildchengyuanItme* selected_ = nullptr;
    GuildPages<guildchengyuanItme> pages_;
};
