/*
 * Shows the piece of the map's picture around the player in a clipped window, with the player's
 * dot fixed in the middle. On each update scrollTo() moves the cutout of the texture, not the
 * sprite, and placeMarks() puts a dot for each role or transfer whose point falls inside the
 * window. Both use kScale and the player's position, which keeps dots and picture aligned.
 */
#include "app/hud/MiniMapNode.h"

#include "app/hud/MapMarks.h"
#include "render/Sprite.h"
#include "ui/widgets/ClippingNode.h"
#include "world/World.h"
#include "world/map/MapManager.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr Size kWindow{132, 116};
constexpr float kScale = MapManager::kMiniMapScale;

/// Creatures of these types stay off the mini map.
constexpr uint32_t kFirstUnmarkedType = 1001043;
constexpr uint32_t kLastUnmarkedType = 1001046;

MapMark sideOf(uint32_t theirGroup, uint32_t ownGroup) {
    // Two players without a guild or team share kNoId, which must not make them friends.
    return theirGroup == ownGroup && theirGroup != kNoId ? MapMark::Friend : MapMark::Enemy;
}

std::optional<MapMark> markOfPlayer(const Player& other, const LocalPlayer& player, eBattleMode mode) {
    switch (mode) {
    case kBattlePeace:
        return MapMark::Friend;
    case kBattleGuild:
        return sideOf(other.getGuildId(), player.getGuildId());
    case kBattleAll:
        return sideOf(other.getPlayerTeamID(), player.getPlayerTeamID());
    default:
        // In the other battle modes players get no dot at all.
        return std::nullopt;
    }
}

std::optional<MapMark> markOf(Role& role, const LocalPlayer& player, eBattleMode mode) {
    // Both ends belong to the range. The test comes first, so it overrides the marks for NPCs and
    // monsters.
    if (role.getTypeId() >= kFirstUnmarkedType && role.getTypeId() <= kLastUnmarkedType)
        return std::nullopt;
    if (role.getCreatureType() == kCreatureNpc)
        return MapMark::Npc;
    if (role.getCreatureType() == kCreatureMonster)
        return role.isBoss() ? MapMark::Boss : MapMark::Monster;
    const Player* other = role.asPlayer();
    return other ? markOfPlayer(*other, player, mode) : std::nullopt;
}

} // namespace

bool MiniMapNode::init() {
    const Ref<ClippingNode> window = ClippingNode::create();
    window->setContentSize(kWindow);
    window->setAnchor(engine::kAnchorCenter);
    addChild(window);

    background_ = Sprite::create();
    // scrollTo() uses the map's y as the texture's y. The flip makes a larger y appear higher, as
    // it does for the dots.
    background_->setFlipY(true);
    background_->setPosition(kWindow.center());
    window->addChild(background_);

    marks_ = MapMarks::create();
    // With its origin in the middle of the window, a mark's position is simply its offset from the
    // player.
    marks_->setPosition(kWindow.center());
    window->addChild(marks_);
    return true;
}

void MiniMapNode::setBackgroundTexture(engine::Texture* texture) {
    background_->setTexture(texture);
    // Cuts out the right piece at once, without waiting for the next frame.
    update(0);
}

engine::Texture* MiniMapNode::getBackgroundTexture() const {
    return background_->texture();
}

void MiniMapNode::update(float) {
    const LocalPlayer* player = localPlayer();
    if (!player)
        return;
    scrollTo(player->getPosition());
    marks_->placeSelf({0, 0}, player->getRoleAngle());
    placeMarks(*player);
}

void MiniMapNode::scrollTo(Vec2 focus) {
    // If kScale were 0.1, a player at (2000, 1000) would give a cutout that starts at (134, 42).
    // It is not clamped at the map's edges, so the player stays in the middle.
    const Rect shown = Rect::at(focus * kScale - kWindow.center(), kWindow);
    if (background_->texture() && background_->textureRect() != shown)
        background_->setTextureRect(shown);
}

void MiniMapNode::placeMarks(const LocalPlayer& player) {
    const Vec2 focus = player.getPosition();
    // Measured from the player, the window reaches from (-66, -58) to (66, 58).
    const Rect window = Rect::at(-kWindow.center(), kWindow);
    const auto place = [&](MapMark kind, Vec2 mapPoint) {
        if (const Vec2 point = (mapPoint - focus) * kScale; window.contains(point))
            marks_->place(kind, point);
    };

    const eBattleMode mode = World::getInstance()->getCurBattleMode();
    marks_->preUpdate();
    RoleManager::getInstance()->forEachRemoteRole([&](Role& role) {
        if (const std::optional<MapMark> kind = markOf(role, player, mode))
            place(*kind, role.getPosition());
    });
    // The middle of the trigger area decides, so a wide transfer loses its dot once its middle
    // leaves the window.
    for (const auto& [number, trigger] : MapManager::getInstance()->getMapEntry())
        place(MapMark::Transfer, trigger.rect.center());
    marks_->afterUpdate();
}
