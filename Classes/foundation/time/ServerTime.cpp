/*
 * Advances the last server time by the device seconds elapsed since it arrived.
 */
#include "foundation/time/ServerTime.h"

void ServerTime::synchronism_time(uint32_t serverTime) {
    serverTimeAtSync_ = serverTime;
    localTimeAtSync_ = GetCurrentDWORDTime();
    synchronised_ = true;
}

tagDWORDTime ServerTime::cal_current_server_dword_time() const {
    const tagDWORDTime localNow = GetCurrentDWORDTime();
    // If the device's clock is behind its value at synchronisation, the difference is 0 and the
    // server time stands still.
    return synchronised_ ? IncreaseTime(serverTimeAtSync_, CalcTimeDiff(localNow, localTimeAtSync_)) : localNow;
}
