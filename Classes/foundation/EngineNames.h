// The engine's everyday vocabulary, which game code uses without the namespace.
#pragma once

#include "core/Bytes.h"
#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Log.h"
#include "core/Object.h"
#include "core/Singleton.h"

namespace engine {
class Node;
class Scene;
class Sprite;
class SpriteFrame;
} // namespace engine

using engine::Bytes;
using engine::ByteView;
using engine::Color;
using engine::ensure;
using engine::logDebug;
using engine::logError;
using engine::logInfo;
using engine::make;
using engine::Node;
using engine::Rect;
using engine::Ref;
using engine::Scene;
using engine::singleton;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Vec2;
using engine::Weak;
