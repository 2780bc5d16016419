#include "app/roles/RoleInfo.h"

#include "app/roles/RoleListMessages.h"

RoleInfo RoleInfo::of(const RoleSummary& summary, int extendedLevel) {
    return {.id = summary.id,
            .roleType = roleTypeOf(summary.roleClass, summary.male != 0),
            .level = summary.level,
            .extendedLevel = extendedLevel,
            .name = summary.name.str()};
}

eRoleTypeEnum roleTypeOf(EClassType roleClass, bool male) {
    switch (roleClass) {
    case kClassWarrior:
        return male ? kWarriorMale : kWarriorFemale;
    case kClassMage:
        return male ? kMageMale : kMageFemale;
    case kClassAssassin:
        return male ? kAssassinMale : kAssassinFemale;
    default:
        return static_cast<eRoleTypeEnum>(roleClass);
    }
}
