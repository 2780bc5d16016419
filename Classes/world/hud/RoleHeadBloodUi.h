// The name plate and bars that a role carries.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

#include <string>

// A scene node whose texts and colours are separate fields, so a new name keeps the colour set
// before it.
class RoleHeadBloodUi : public Node {
public:
    static Ref<RoleHeadBloodUi> create() { return make<RoleHeadBloodUi>(); }

    void initPlayer();
    // The reference points into this node: it must not outlive the node, and it shows the new text
    // after the next setName(). Copy the string to keep the old one.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name);
    void HideName();
    Color getNameColor() const { return nameColor_; }
    void setNameColor(Color color);
    const std::string& getGuildName() const { return guildName_; }
    void setGuildName(const std::string& name);
    Color getGuildNameColor() const { return guildNameColor_; }
    void setGuildNameColor(Color color);
    void setVip(int level);
    void setRedLip(bool shown);
    void setBlood(int hp, int maxHp);
    void set_mp(int mp, int maxMp);
    void set_levels(int level);
    void set_nlevelsEx(int level);
    void setHpVisiable(bool show);
    float getUiHeight() const;

private:
    std::string name_;
    std::string guildName_;
    Color nameColor_;
    Color guildNameColor_;
};
