// The effect between two players in dual practice.
#pragma once

#include "foundation/EngineNames.h"
#include "foundation/GameTypes.h"

#include <map>
#include <memory>

/// The mark of one pair.
class ShuangXiuAnim {
public:
    ShuangXiuAnim();
    ShuangXiuAnim(const ShuangXiuAnim&) = delete;
    ShuangXiuAnim& operator=(const ShuangXiuAnim&) = delete;
    ~ShuangXiuAnim();

    void run();
    void stop();
    void addToMap();
    void removeFromMap();
    /// Also takes the depth and the transparency of that map point.
    void setPosition(Vec2 position);
    void resetPosition();

private:
    Ref<Sprite> sprite_;
    bool running_ = false;
};

class ShuangXiuMgr {
public:
    static ShuangXiuMgr* getInstance() { return &singleton<ShuangXiuMgr>(); }

    /// Nothing unless both roles practise and the first has no partner yet.
    void runAnimation(RoleId first, RoleId second);
    /// Ends the mark of the role and its partner.
    void stopAnimation(RoleId role);
    void showAnim(bool show);
    void clear() { pairings_.clear(); }

private:
    struct Pairing {
        RoleId partner = kNoId;
        /// Shared with the partner's entry.
        std::shared_ptr<ShuangXiuAnim> mark;
    };

    std::map<RoleId, Pairing> pairings_;
};
