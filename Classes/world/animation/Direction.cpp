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

/// The borders of `count` equal sectors from `startDegrees`, as unit vectors, for telling a direction's sector by the
/// sides of the borders that it lies between.
template <int count>
class Borders {
public:
    explicit Borders(float startDegrees) : startDegrees_(startDegrees) {
        for (int border = 0; border < count; ++border) {
            const double radians = (startDegrees + border * 360.0 / count) * std::numbers::pi / 180;
            borders_[border] = {std::cos(radians), std::sin(radians)};
        }
    }

    /// What sectorOf() gives for the direction's angle. Near a border, where the rounding of the angle decides, and
    /// for a direction that has none, the angle is taken after all.
    int sectorOfDirection(Vec2 direction) const {
        const double x = direction.x;
        const double y = direction.y;
        const double lengthSquared = x * x + y * y;
        if (lengthSquared > 0 && std::isfinite(lengthSquared)) {
            const double nearSquared = lengthSquared * kNearSine * kNearSine;
            std::array<double, count> sides{};
            for (int border = 0; border < count; ++border)
                sides[border] = borders_[border].x * y - borders_[border].y * x;
            for (int sector = 0; sector < count; ++sector) {
                const double after = sides[sector];
                const double before = sides[(sector + 1) % count];
                if (after > 0 && before <= 0) {
                    if (after * after > nearSquared && before * before > nearSquared)
                        return sector;
                    break;
                }
            }
        }
        return sectorOf(std::atan2(direction.y, direction.x), startDegrees_, count);
    }

private:
    /// The sine of a hundredth of a degree: many times what the angle's rounding and its float error can move it.
    static constexpr double kNearSine = 1.7453292e-4;

    struct Unit {
        double x;
        double y;
    };

    float startDegrees_;
    std::array<Unit, count> borders_{};
};

constexpr float kUpStartsAt = 67.5F;
constexpr float kUpLeftStartsAt = 90;
constexpr int kFourDirs = 4;

} // namespace

eOctDir getOctDir(float radians) {
    return static_cast<eOctDir>(sectorOf(radians, kUpStartsAt, kOctDirs));
}

eFourDirEx getFourExDir(float radians) {
    return static_cast<eFourDirEx>(sectorOf(radians, kUpLeftStartsAt, kFourDirs));
}

eOctDir getOctDir(Vec2 direction) {
    static const Borders<kOctDirs> borders(kUpStartsAt);
    return static_cast<eOctDir>(borders.sectorOfDirection(direction));
}

eFourDirEx getFourExDir(Vec2 direction) {
    static const Borders<kFourDirs> borders(kUpLeftStartsAt);
    return static_cast<eFourDirEx>(borders.sectorOfDirection(direction));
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
