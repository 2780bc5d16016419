// The stand-in's titles, and what its other players wear.
#include "items/SampleInventory.h"
#include "items/inspect/InspectAnswers.h"
#include "world/SampleWorld.h"

namespace {

constexpr tagTitleData kOwnedTitles[] = {{.titleId = 1}, {.titleId = 2}};

/// By class, from the warrior on.
constexpr ItemTypeId kWeapons[] = {9101002, 9201002, 9301002};
// Worn by every class, in addition to its weapon.
constexpr ItemTypeId kOutfit[] = {9011001, 9012002, 9013001, 9014001, 9016001, 9019002};
// One for each hole of the weapon, in this order.
constexpr ItemTypeId kWeaponInlays[] = {4001001, 4001101, 4001201, 3000105};
constexpr EquipAttribute kIdentifiedAttribute{ERoleAttribute::Life, 120};

// Bonuses are filled one for one in the order of the attributes, so the view needs at least as
// many places as the spec has.
tagEquipViewInfo viewOf(const tagEquip& equipment) {
    tagEquipViewInfo view{.typeId = equipment.item.typeId, .quality = equipment.spec.quality};
    std::ranges::transform(equipment.spec.attributes, view.bonuses.begin(), [](EquipAttribute attribute) {
        return tagEquipViewInfo::Bonus{static_cast<uint32_t>(attribute.kind), attribute.value};
    });
    return view;
}

// Answers the requests about titles itself, but for an inspection only fills the equipment kept by
// InspectAnswers and sends nothing.
class CharacterAnswers : public Answers {
public:
    /// Goes first, to dress a player before it is described.
    explicit CharacterAnswers(StandInServer& server) : Answers(server, -1) {
        answer(&CharacterAnswers::onTitles, &CharacterAnswers::onWearTitle, &CharacterAnswers::onInspect);
    }

private:
    void onTitles(const NET_SIC_get_role_titles& request) {
        // The number of titles goes before the list, as an int32_t.
        send(MessageWriter(NET_SIS_get_role_titles{.roleId = request.roleId})
                 .append(static_cast<int32_t>(std::size(kOwnedTitles)))
                 .appendList(kOwnedTitles));
    }

    void onWearTitle(const NET_SIC_use_role_title& request) {
        feature<SampleWorld>().player().title = request.titleId;
        send(NET_SIS_use_role_title{.roleId = request.roleId, .titleId = request.titleId});
    }

    void onInspect(const NET_SIC_get_remote_role_equip_info& request) {
        const SampleRole* role = feature<SampleWorld>().find(request.roleId);
        auto& worn = feature<InspectAnswers>().equipment;
        // An outfit is made once for each player and then kept, and an entry that is already there
        // is never replaced. Unknown roles and those that are not players get none.
        if (role && role->isPlayer() && !worn.contains(role->id))
            worn[role->id] = outfitFor(role->roleClass);
    }

    std::vector<tagEquipViewInfo> outfitFor(int roleClass) {
        SampleInventory& inventory = feature<SampleInventory>();
        // The class must be one of the three that kWeapons covers, counted from kClassWarrior: the
        // warrior gets 9101002, the next class 9201002.
        tagEquip weapon = inventory.makeItem(kWeapons[roleClass - kClassWarrior]);
        // The first place after the base attributes, where identified ones begin.
        weapon.spec.attributes[tagEquipSpec::kBaseAttributeCount] = kIdentifiedAttribute;

        // The weapon's view must stay first, as the stars and gems below are set through front().
        std::vector outfit{viewOf(weapon)};
        outfit.front().starLevel = tagEquipSpec::kMaxStarLevel;
        for (size_t hole = 0; hole < std::size(kWeaponInlays); ++hole)
            outfit.front().runeIds.set(hole, kWeaponInlays[hole]);
        // These pieces are shown just as makeItem creates them.
        for (const ItemTypeId typeId : kOutfit)
            outfit.push_back(viewOf(inventory.makeItem(typeId)));
        return outfit;
    }
};

const RegisterAnswers<CharacterAnswers> registration;

} // namespace
