// One item on the map: its icon, its name and the glint that draws the eye to it.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

#include <string>

class MarkupLabel;

class GroundItem {
public:
    GroundItem();
    GroundItem(const GroundItem&) = delete;
    GroundItem& operator=(const GroundItem&) = delete;
    ~GroundItem();

    /// Whom the server lets pick it up; kNoId for anyone.
    RoleId ownerId = kNoId;
    uint32_t ownerTeamId = kNoId;
    /// Comes with the item, and means nothing to the client.
    uint32_t extra = 0;

    void init(ItemTypeId typeId);
    ItemTypeId getTypeId() const { return typeId_; }
    void setQuality(uint8_t quality);
    uint8_t getQuality() const { return quality_; }

    // Nothing is placed while no map is open.
    void addToMap(Vec2 point);
    void addRunJumpToMap(Vec2 from, Vec2 to);
    void removeFromMap();
    /// Where it lies, or will land.
    Vec2 getPosition() const { return position_; }
    void setPosition(Vec2 point);
    void setAlpha(bool halfTransparent);

    /// Plays animation `index` of the `count` in a special effect.
    void runAnimation(const std::string& name, int count, int index, bool loop);
    void stopAnimation();

private:
    Ref<Node> node_;
    Ref<Sprite> icon_;
    Ref<MarkupLabel> label_;
    /// The effect that is taken from the animation cache; empty for none.
    std::string effectName_;
    ItemTypeId typeId_ = kNoId;
    uint8_t quality_ = 0;
    Vec2 position_{0, 0};
};
