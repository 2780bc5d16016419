// The plate that every role carries: guild, name and VIP mark, over one bar for a creature or two for a player.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

#include <string>

class RoleHeadBloodItem;

namespace engine {
class ProgressTimer;
class RichLabel;
} // namespace engine

class RoleHeadBloodUi : public Node {
public:
    static Ref<RoleHeadBloodUi> create() { return make<RoleHeadBloodUi>(); }
    bool init() override;
    /// Swaps the single bar for a player's bars, which start hidden.
    void initPlayer();

    // Changes of the text show when the plate is next drawn.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { change(name_, name); }
    void setName(std::u16string_view name);
    void HideName();
    Color getNameColor() const { return nameColor_; }
    void setNameColor(Color color) { change(nameColor_, color); }
    void setNameColor(int red, int green, int blue);
    const std::string& getGuildName() const { return guildName_; }
    void setGuildName(const std::string& name) { change(guildName_, name); }
    Color getGuildNameColor() const { return guildNameColor_; }
    void setGuildNameColor(Color color) { change(guildNameColor_, color); }
    void setVip(int level);
    void setRedLip(bool) {}

    void setBlood(int hp, int maxHp);
    void set_mp(int mp, int maxMp);
    /// The level shows only until there is a rebirth level.
    void set_levels(int level);
    void set_nlevelsEx(int level);
    /// A plate without a name shows no bars.
    void setHpVisiable(bool show);
    float getUiHeight() const;

    void visit() override;

private:
    template <class T>
    void change(T& member, const T& value) {
        dirty_ = dirty_ || member != value;
        member = value;
    }

    void rebuildText();
    void createSingleBar();
    void fillSingleBar();

    Ref<engine::RichLabel> label_;
    Ref<Sprite> barBack_;
    Ref<engine::ProgressTimer> bar_;
    Ref<RoleHeadBloodItem> playerItem_;
    std::string name_;
    std::string guildName_;
    Color nameColor_;
    Color guildNameColor_;
    int hp_ = 0;
    int maxHp_ = 0;
    int mp_ = 0;
    int maxMp_ = 0;
    int vipLevel_ = -1;
    int rebirthLevel_ = 0;
    bool dirty_ = false;
};
