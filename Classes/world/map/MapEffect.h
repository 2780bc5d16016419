// An animation that belongs to a place on the map. It has a sprite, and holds its pictures, only near the view.
#pragma once

#include "world/map/MapManager.h"

class EffectSprite;

class MapManager::MapEffect {
public:
    MapEffect(std::string name, Vec2 position, float scale = 1);
    MapEffect(const MapEffect&) = delete;
    MapEffect& operator=(const MapEffect&) = delete;
    ~MapEffect() { hide(); }

    void update(const Rect& view);
    void show();
    void hide();
    void setVisible(bool visible);

private:
    std::string name_;
    Vec2 position_;
    float scale_;
    bool visible_ = true;
    Ref<EffectSprite> sprite_;
};
