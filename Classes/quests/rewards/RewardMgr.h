// Online-time gifts, gift codes and the server's activity notice.
#pragma once

#include "foundation/Signal.h"

#include <string>

class RewardMgr {
public:
    static RewardMgr* getInstance();
    static void deleteInstance();

    void init();
    void update(float seconds);
    void sendServerActivityNotice();
    void sendSerialReward(const std::string& code);
    void getServerActivityReward(int reward);
    bool isOnlineReward() const;

    /// The day of the contests of a new server, or the player's ranks in them, have changed.
    c_signal<void> serverActivityChanged;
};
