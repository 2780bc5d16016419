#include "world/SampleRole.h"

namespace {

constexpr uint32_t kPlainBody = 10;

} // namespace

WireLook SampleRole::wireLook() const {
    WireLook parts{};
    for (const ePlayerDisplayAttr part : {kDisplayBody, kDisplayWing, kDisplayWeapon})
        parts[part] = {.value = look[part], .kind = {part}};
    // For speech bubbles and stars, the client takes a player's height from the row of "CreatureInfo" that the body
    // names.
    if (look[kDisplayBody] == 0)
        parts[kDisplayBody].value = kPlainBody;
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
    for (const RemoteValue growing :
         {kRemoteStrength, kRemoteAgility, kRemoteSpirit, kRemotePhysique, kRemoteHit, kRemoteDodge, kRemoteCritical,
          kRemoteToughness, kRemoteOuterDefense, kRemoteInnerDefense})
        values.set(growing, growing + 2 * level);
    return values;
}
