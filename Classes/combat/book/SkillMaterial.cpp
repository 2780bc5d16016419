/*
 * Looks up once, at construction, which item a skill consumes and how many, then asks the package
 * manager afresh for its name and the count in the bag.
 */
#include "combat/book/SkillMaterial.h"

#include "items/inventory/PackageManager.h"
#include "ui/helpers/GameLookups.h"

SkillMaterial::SkillMaterial(int skillId) {
    int itemId = 0;
    get_skillUpCaiLiaoId(skillId, itemId, needed);
    typeId = static_cast<ItemTypeId>(itemId);
}

std::string SkillMaterial::name() const {
    return PackageManager::getInstance()->getItemTypeData(typeId).name;
}

int SkillMaterial::owned() const {
    return PackageManager::getInstance()->getItemNumber(EICT_Bag, typeId);
}
