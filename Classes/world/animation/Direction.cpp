#include "world/animation/Direction.h"

#include "render/Sprite.h"
#include "world/animation/AnimationTypes.h"

namespace {

constexpr int kOctDirs = 8;
constexpr Vec2 kMirroredAnchor{1, 1};

/// Which of `count` equal sectors an angle lies in, counted counter-clockwise from `startDegrees`. An angle on a
/// border belongs to the sector that ends there.
int sectorOf(float radians, float startDegrees, int count) {
    if (!std::isfinite(radians))
        radians = 0;
    // Rounded to a thousandth of a degree, so that exact diagonals and borders fall on the same side everywhere.
    const double degrees = std::round(std::fmod(radians * (180 / std::numbers::pi), 360) * 1000) / 1000;
    const int sector = static_cast<int>(std::ceil((degrees - startDegrees) * count / 360)) - 1;
    return (sector % count + count) % count;
}

} // namespace

eOctDir getOctDir(float radians) {
    constexpr float kUpStartsAt = 67.5F;
    return static_cast<eOctDir>(sectorOf(radians, kUpStartsAt, kOctDirs));
}

eFourDirEx getFourExDir(float radians) {
    constexpr float kUpLeftStartsAt = 90;
    return static_cast<eFourDirEx>(sectorOf(radians, kUpLeftStartsAt, 4));
}

eOctDir flipOctDir(eOctDir direction) {
    if (!ensure(direction >= kDirUp && direction <= kDirUpRight) || direction <= kDirDown)
        return direction;
    return static_cast<eOctDir>(kOctDirs - direction);
}

eFourDirEx flipFourDir(eFourDirEx direction) {
    switch (direction) {
    case eFourDirEx::UpLeft:
    case eFourDirEx::UpRight:
        return eFourDirEx::UpLeft;
    case eFourDirEx::DownLeft:
    case eFourDirEx::DownRight:
        return eFourDirEx::DownLeft;
    }
    engine::logBrokenPrecondition();
    return direction;
}

void flipSprites(std::initializer_list<Sprite*> sprites, bool flip) {
    for (Sprite* sprite : sprites) {
        if (!sprite)
            continue;
        sprite->setFlipX(flip);
        sprite->setAnchor(flip ? kMirroredAnchor : kAnimationAnchor);
    }
}

void flipOctDirSprite(eOctDir direction, std::initializer_list<Sprite*> sprites) {
    flipSprites(sprites, flipOctDir(direction) != direction);
}

void flipFourDirSprite(eFourDirEx direction, std::initializer_list<Sprite*> sprites) {
    flipSprites(sprites, flipFourDir(direction) != direction);
}
