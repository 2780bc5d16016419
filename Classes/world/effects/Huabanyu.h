// The shower of petals that fills the screen when a gift of flowers is announced.
#pragma once

#include "foundation/Connection.h"
#include "foundation/EngineNames.h"

#include <vector>

class Huabanyu {
public:
    static Huabanyu* getInstance() { return &singleton<Huabanyu>(); }
    Huabanyu();

    /// Starts a shower, unless one is falling.
    void run() { stopped_ = false; }
    /// The petals on the screen finish their fall.
    void stop();
    void update(float seconds);

    size_t petalCount() const { return petals_.size(); }

private:
    class Petal;

    void createCell();
    void replaceSprite(Petal& petal);
    void spriteCallback(Node* node);

    bool stopped_ = true;
    float runningSeconds_ = 0;
    float spawnSeconds_ = 0;
    std::vector<Ref<Petal>> petals_;
    ScopedConnection onFrame_;
};
