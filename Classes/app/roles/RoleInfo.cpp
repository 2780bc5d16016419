/*
 * Turns the server's summary of a role into the client's record, folding class and sex into one
 * role type.
 */
#include "app/roles/RoleInfo.h"

#include "foundation/account/RoleListMessages.h"

RoleInfo RoleInfo::of(const RoleSummary& summary, int extendedLevel) {
    return {.id = summary.id,
            .roleType = roleTypeOf(summary.roleClass, summary.male != 0),
            .level = summary.level,
            .extendedLevel = extendedLevel,
            .name = summary.name.str()};
}

eRoleTypeEnum roleTypeOf(EClassType roleClass, bool male) {
    // Keeps roleTypeFor from being asked about an unknown class.
    if (!isRoleClass(roleClass))
        return static_cast<eRoleTypeEnum>(roleClass);
    return roleTypeFor(roleClass, male ? kSexMale : kSexFemale);
}
