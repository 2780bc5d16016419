// The small window on the map's picture that follows the player, with dots for whoever is near.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Node.h"

class LocalPlayer;
class MapMarks;

namespace engine {
class Texture;
}

/// The window is centred on the node's position.
class MiniMapNode : public Node {
public:
    static Ref<MiniMapNode> create() { return make<MiniMapNode>(); }
    bool init() override;

    void setBackgroundTexture(engine::Texture* texture);
    engine::Texture* getBackgroundTexture() const;

    void update(float seconds) override;

private:
    void scrollTo(Vec2 focus);
    void placeMarks(const LocalPlayer& player);

    Ref<Sprite> background_;
    Ref<MapMarks> marks_;
};
