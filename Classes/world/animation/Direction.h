// The facings in which figures and effects are drawn. Only the left-hand ones have pictures; the others mirror them.
#pragma once

#include "foundation/EngineNames.h"

#include <initializer_list>

/// Eight facings, counter-clockwise from up.
enum eOctDir : int { kDirUp, kDirUpLeft, kDirLeft, kDirDownLeft, kDirDown, kDirDownRight, kDirRight, kDirUpRight };

/// How many of the eight facings have pictures of their own.
inline constexpr int kDrawnOctDirs = 5;

/// The four diagonal facings of monsters, corpses and boss skills.
enum class eFourDirEx { UpLeft, DownLeft, DownRight, UpRight };

/// The facing of an angle, counter-clockwise from the x axis.
eOctDir getOctDir(float radians);
eFourDirEx getFourExDir(float radians);
/// The same as those of std::atan2(direction.y, direction.x), mostly found without the angle.
eOctDir getOctDir(Vec2 direction);
eFourDirEx getFourExDir(Vec2 direction);

/// The facing whose pictures are drawn for `direction`.
eOctDir flipOctDir(eOctDir direction);
eFourDirEx flipFourDir(eFourDirEx direction);

/// Mirrors animated sprites about their position, or undoes that.
void flipSprites(std::initializer_list<Sprite*> sprites, bool flip);
void flipOctDirSprite(eOctDir direction, std::initializer_list<Sprite*> sprites);
void flipFourDirSprite(eFourDirEx direction, std::initializer_list<Sprite*> sprites);

/// Where one stands after moving from `start` along `direction`, whatever its length.
inline Vec2 getNewPosition(Vec2 start, Vec2 direction, float speed, float seconds) {
    return start + engine::normalizedOrZero(direction) * speed * seconds;
}

inline Vec2 getPosFromAngle(Vec2 start, float radians, float distance) {
    return start + Vec2(std::cos(radians), std::sin(radians)) * distance;
}
