/*
 * Answers a request to inspect a role with that role's values followed by the equipment listed for
 * it, or with an offline message when the id names no player in the sample world.
 */
#include "items/inspect/InspectAnswers.h"

#include "world/SampleWorld.h"

namespace {

const RegisterAnswers<InspectAnswers> registration;

} // namespace

InspectAnswers::InspectAnswers(StandInServer& server) : Answers(server) {
    answer(&InspectAnswers::onInspect);
}

void InspectAnswers::onInspect(const NET_SIC_get_remote_role_equip_info& request) {
    const SampleRole* role = feature<SampleWorld>().find(request.roleId);
    if (!role || !role->isPlayer())
        return send(NET_SIS_get_remote_role_equip_info_offline{});
    // operator[] adds an empty list for a player who has none, so the reply then says 0 pieces.
    // The count above and the entries appended below come from this one list, which keeps them in
    // step.
    const std::vector<tagEquipViewInfo>& worn = equipment[role->id];
    const NET_SIS_get_remote_role_equip_info info{.roleId = role->id,
                                                  .equipCount = static_cast<int32_t>(worn.size()),
                                                  .level = role->level,
                                                  .values = role->remoteValues(),
                                                  .guildId = role->guildId,
                                                  .rebirthLevel = role->rebirthLevel,
                                                  .roleClass = static_cast<uint8_t>(role->roleClass),
                                                  .sex = static_cast<uint8_t>(role->sex),
                                                  .look = role->wireLook()};
    send(MessageWriter(info).appendList(worn));
}
