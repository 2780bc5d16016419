#include "world/SampleRole.h"

WireLook SampleRole::wireLook() const {
    WireLook parts{};
    for (const ePlayerDisplayAttr part : {kDisplayBody, kDisplayWing, kDisplayWeapon})
        parts[part] = {.value = look[part], .kind = part};
    return parts;
}

RemoteValues SampleRole::remoteValues() const {
    RemoteValues values{};
    values.set(kRemoteMaxHp, maxHp);
    values.set(kRemoteHp, hp);
    values.set(kRemoteMaxMp, maxMp);
    values.set(kRemoteMp, mp);
    values.set(kRemoteSpeed, speed);
    values.set(kRemoteRideSpeed, speed * 3 / 2);
    values.set(kRemoteScale, kNormalScale);
    return values;
}
