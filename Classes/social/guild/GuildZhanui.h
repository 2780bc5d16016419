// The castle siege page: what the siege is, with links that walk the player to its places, the guilds that have
// signed up, and the buttons that sign up and claim the castle's reward.
#pragma once

#include "social/guild/GuildNode.h"
#include "social/guild/GuildRecords.h"
#include "ui/lists/ListItemBok.h"

/// A guild that has signed up: name, level and leader.
class GuildZhanItem : public BoxItmeNode {
public:
    static Ref<GuildZhanItem> create();

    bool init() override;
    void set_data(const GuildInfo& guild);
    void set_guildname(const char* name);
    void set_guildLevels(int level);
    void set_locdename(const char* name);

private:
    GuildInfo guild_;
};

class GuildZhanUiNode : public GuildNode {
public:
    /// Asks for the guilds and for the castle on the way.
    static Ref<GuildNode> openUi();

    Selectors selectors() override;
    void onNodeLoaded() override;
    void UpdateDate() override;

    void onSendApplyAttackSBK();
    void onHTMLClicked(int linkId);
    void onHTMLMoved() {}
    void on_a_bo_luo_sa();
    void on_huang_yu_lin_di();

private:
    void oncanjiaBtn();
    void onjiangliBtn();

    Node* content_ = nullptr;
    Node* listFrame_ = nullptr;
    Ref<ListItemBok<GuildZhanItem>> list_ = ListItemBok<GuildZhanItem>::create();
};
