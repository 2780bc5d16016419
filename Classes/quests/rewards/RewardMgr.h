// Online-time gifts, gift codes and the server's activity notice.
#pragma once

#include <string>

class RewardMgr {
public:
    static RewardMgr* getInstance();
    static void deleteInstance();

    void init();
    void update(float seconds);
    void sendServerActivityNotice();
    void sendSerialReward(const std::string& code);
    bool isOnlineReward() const;
};
