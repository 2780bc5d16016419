// The steps of the new-player guide that the forging window reports, and the one thing that it asks of the guide.
#pragma once

#include <cstdint>
#include <functional>

/// The guide lies in a layer above; start-up connects these to it. An empty one does nothing.
struct ForgingGuide {
    std::function<void()> onStrengthuiTabChanged;
    std::function<void()> onQianghuaEquipPut;
    std::function<void()> onQianghuaSuccess;
    std::function<void()> onXiangqianPutEquip;
    std::function<void()> onXiangqianPutStone;
    std::function<void()> onJiandingEquipPut;
    std::function<void()> onJiandingStuffPut;
    std::function<void()> onJiandingSuccess;
    std::function<void()> onEquipLevelupEquipPut;
    std::function<void()> onEquipLevelupSuccess;
    std::function<void(int questId)> onAcceptQuest;
    /// The quest whose row the guide points at, or none.
    std::function<uint16_t()> tracedQuest;
};

ForgingGuide& forgingGuide();

/// `tellGuide(&ForgingGuide::onQianghuaSuccess)`.
template <class Hook, class... Args>
void tellGuide(Hook ForgingGuide::*hook, Args&&... args) {
    if (const Hook& call = forgingGuide().*hook)
        call(std::forward<Args>(args)...);
}

/// 0 while the guide has not been connected, as before its first step.
inline uint16_t guideTracedQuest() {
    const auto& traced = forgingGuide().tracedQuest;
    return traced ? traced() : 0;
}
