/*
 * Finds a class name by adding the class number to a base text number.
 */
#include "world/roles/ClassNames.h"

#include "foundation/text/StringMgr.h"
#include "ui/text/CommonTexts.h"
#include "world/roles/RoleTypes.h"

std::string classText(int roleClass) {
    return isRoleClass(roleClass) ? uiText(kTextBeforeClassNames + roleClass) : std::string();
}
