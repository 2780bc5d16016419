// The page of the players who have asked to join the own guild, where the leader and the vice-leader admit or refuse
// them and set the level that an applicant needs.
#pragma once

#include "social/guild/GuildNode.h"
#include "social/guild/GuildPages.h"
#include "social/guild/GuildRecords.h"

class GuildMgr;
class MarkupTextField;

/// One applicant, with the buttons that admit and refuse.
class GuildShengHeItme : public FromLayout<BoxItmeNode> {
public:
    /// Null, after an error line, when the row's layout is missing.
    static Ref<GuildShengHeItme> getItem();

    Selectors selectors() override;

    void set_data(const guildRecrguitInfo& applicant);
    void set_name(const std::string& name);
    void set_levels(int level);
    void set_zhiye(int classType);
    void set_VIPLV(int vipLevel);
    void set_line(bool online);
    const guildRecrguitInfo& data() const { return applicant_; }

    void onControlBtnOK();
    void onControlBtnNO();

private:
    void setText(int tag, const std::string& text);

    guildRecrguitInfo applicant_;
};

class GuildShengHeNode : public TouchingGuildNode {
public:
    /// Asks for the applicants on the way.
    static Ref<GuildNode> openUi();

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onExit() override;
    void UpdateDate() override;
    bool onBeginTouch(const Touch& touch) override;

    void set_Levels(int level);
    void set_Ye(int page, int count);

    void onBtn_L();
    void onBtn_R();
    void onshezhidengjiBtn();
    void onquantongyiBtn();
    void onquanjujueBtn();
    void shezhidengji(std::string text);

private:
    void answerAll(void (GuildMgr::*answer)(RoleId));

    Node* content_ = nullptr;
    GuildPages<GuildShengHeItme> pages_;
    Ref<MarkupTextField> input_;
};
