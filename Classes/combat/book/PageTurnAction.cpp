#include "combat/book/PageTurnAction.h"

#include "scene/Node.h"

#include <cmath>

namespace {

// The page is wrapped around a cone, whose apex moves away after a while and whose angle closes.
constexpr float kApexStart = -100;
constexpr float kApexTravel = -500;
constexpr float kApexRest = 0.25F;

/// The cone never closes completely, since its sine is a divisor.
constexpr float kNarrowestAngle = 0.001F;

constexpr float kDepthScale = 1.0F / 7;
constexpr float kLeastDepth = 0.5F;

} // namespace

void PageTurnAction::startWithTarget(engine::Node* target) {
    page_ = target->contentSize();
    GridAction::startWithTarget(target);
}

engine::Vec3 PageTurnAction::displace(engine::Vec3 original, float progress) const {
    const float travelled = std::max(0.0F, progress - kApexRest);
    const float apex = kApexStart + kApexTravel * travelled * travelled;
    const float theta = std::max(engine::kPi / 2 * (1 - std::sqrt(progress)), kNarrowestAngle);

    const float fromApex = std::hypot(original.y, original.x - apex);
    const float radius = fromApex * std::sin(theta);
    const float beta = std::asin(original.y / fromApex) / std::sin(theta);
    const float lift = radius * (1 - std::cos(beta));
    return {page_.width - (fromApex + apex - lift * std::sin(theta)),
            page_.height - (beta <= engine::kPi ? radius * std::sin(beta) : 0),
            std::max(lift * std::cos(theta) * kDepthScale, kLeastDepth)};
}
