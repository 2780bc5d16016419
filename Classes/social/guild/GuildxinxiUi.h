// The page that a member of a guild sees first: the guild's figures, the own post, the next level and the notice,
// with the buttons that edit the notice, upgrade, leave and sacrifice.
#pragma once

#include "social/guild/GuildNode.h"

#include <string>

class GuildXinXiUiNode : public GuildNode {
public:
    static Ref<GuildNode> openUi();

    Selectors selectors() override;
    void onNodeLoaded() override;
    void UpdateDate() override;

    void onControlBtn(Node* sender);
    void on_CE_modifyNotice();
    void sendmodifyNotice(bool confirmed, std::string text);
    void onTuiHui();
    void onjidian1();
    void onjidian2();
    void onjidian3();

    void set_str(int tag, const std::string& text);
    void set_str(int tag, int number);
    void set_str(int tag, int first, int second);

private:
    void askSacrifice(const char* title, int question, void (GuildXinXiUiNode::*answer)());

    Node* content_ = nullptr;
    /// As the layout words it, with two places for the next level and its member limit.
    std::string upgradeText_;
};
