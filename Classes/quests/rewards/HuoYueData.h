// A daily vitality task as the windows that act on it keep it, with the VIP extras and the checks before acting.
#pragma once

#include "quests/attributes/Attres.h"

class LocalPlayer;

struct HuoYueData : tagActiveProto {
    HuoYueData() = default;
    explicit HuoYueData(const tagActiveProto& task) : tagActiveProto(task) {}

    /// The extra times a day that the player's VIP level gives a task of kind 1 to 7; 0 for others.
    static int getVIPExtraData(int kind);
    /// Whether the player may act now. Otherwise the player has been told why, and a trade has been cancelled.
    static bool isFreeToAct(const LocalPlayer& player);
};
