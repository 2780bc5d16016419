// The pages for a player who is looking for a guild: the list of the server's guilds, to apply to one, and the page
// that founds a new one.
#pragma once

#include "social/guild/GuildNode.h"
#include "social/guild/GuildPages.h"
#include "social/guild/GuildRecords.h"

class MarkupLabel;
class MarkupTextField;

namespace engine {
class Button;
class ScrollView;
} // namespace engine

/// Higher level first; guilds of one level may come in either order.
bool guilidLevelsSort(const GuildInfo& a, const GuildInfo& b);

/// A guild's row: level, name, members and the fourth number of the list.
class GuildListItem : public BoxItmeNode {
public:
    static Ref<GuildListItem> create();

    void set_data(const GuildInfo& guild);
    const GuildInfo& data() const { return guild_; }
    void setTextColor(Color color);

private:
    GuildInfo guild_;
};

/// The name of a guild to which the player has applied.
class guildNameItme : public BoxItmeNode {
public:
    static Ref<guildNameItme> create();

    void set_data(const GuildInfo& guild);

private:
    GuildInfo guild_;
};

class GuildListUiNode : public TouchingGuildNode {
public:
    /// Asks for the guilds on the way.
    static Ref<GuildNode> openUi();

    Selectors selectors() override;
    void onNodeLoaded() override;
    void UpdateDate() override;
    bool onBeginTouch(const Touch& touch) override;

    void UpdateGuildList();
    void updateGuilidName();
    void setPageLayout(int page, int count);
    void setSelectItme(GuildListItem* row);
    void set_guildData(const GuildInfo& guild);
    void set_guileName(const std::string& name);
    void set_guildLevel(int level);
    void set_guildHuizhang(const std::string& leaderName);

    /// Null when no guild is chosen.
    const GuildListItem* selected() const { return selected_; }

private:
    void showReturnButton();
    void onControlBtn();
    void onCreateGuildBtn();

    Node* frame_ = nullptr;
    Ref<ListItemBok<guildNameItme>> applied_ = ListItemBok<guildNameItme>::create();
    GuildPages<GuildListItem> pages_;
    GuildListItem* selected_ = nullptr;
    MarkupLabel* pageLabel_ = nullptr;
};

class GuildCreateNode : public TouchingGuildNode {
public:
    static Ref<GuildNode> openUi();

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;
    bool onBeginTouch(const Touch& touch) override;
    void update(float seconds) override;

    void set_WithIME(bool attached);

private:
    void onCreateGuildBtn();

    Node* inputFrame_ = nullptr;
    Ref<MarkupTextField> input_;
    bool withIme_ = false;
    engine::Button* createButton_ = nullptr;
};
