/*
 * Moves a role's settings between memory and one section of the settings file. Tables pair each
 * key with a member and a fallback, and load() and save() walk the same tables, so a new row is
 * both read and written. The automatic-set flag and the save time are in no table and are handled
 * by hand in both methods.
 */
#include "combat/autoplay/HookSettings.h"

#include "foundation/config/ClientCfg.h"

#include <array>

namespace {

// The pointer to member lets one constant table serve every HookSettings object. The fallback is
// an int for all types because the file is read through getInt().
template <class T>
struct Entry {
    const char* key;
    T HookSettings::*value;
    int fallback;
};

// These fallbacks, not the initializers in the struct, decide what a role without stored keys
// gets: autoPickGold starts as false but is true after load().
constexpr Entry<bool> kSwitches[] = {
    {"isMusicSelence", &HookSettings::isMusicSelence, 0},
    {"isEffectSelence", &HookSettings::isEffectSelence, 0},
    {"isAuraShow", &HookSettings::isAuraShow, 1},
    {"autoPickGold", &HookSettings::autoPickGold, 1},
    {"autoPickMedical", &HookSettings::autoPickMedical, 1},
    {"autoPickNormalEquip", &HookSettings::autoPickNormalEquip, 1},
    {"autoPickEquip", &HookSettings::autoPickEquip, 1},
};

constexpr Entry<int> kNumbers[] = {
    {"dangerValue", &HookSettings::dangerValue, 30},
    {"hpValue", &HookSettings::hpValue, 50},
    {"mpValue", &HookSettings::mpValue, 50},
    {"attackRange", &HookSettings::attackRange, 100},
    {"AssistantTime", &HookSettings::AssistantTime, 1},
};

constexpr Entry<ItemTypeId> kPotions[] = {
    {"dangerID", &HookSettings::dangerID, -1},
    {"hpID", &HookSettings::hpID, -1},
    {"mpID", &HookSettings::mpID, -1},
};

constexpr auto kKeyAutoSetData = "m_autoSetData";
constexpr auto kKeySaveTime = "k_tagDWORDTime";

// For a switch the cast turns any number but 0 into true. Numbers are taken as stored, with no
// range check.
template <class T, size_t Count>
void read(HookSettings& settings, const std::string& section, const Entry<T> (&entries)[Count]) {
    for (const auto& [key, value, fallback] : entries)
        settings.*value = static_cast<T>(ClientCfg::getInstance()->getInt(section, key, fallback));
}

template <class T, size_t Count>
void write(const HookSettings& settings, const std::string& section, const Entry<T> (&entries)[Count]) {
    for (const Entry<T>& entry : entries)
        ClientCfg::getInstance()->setInt(section, entry.key, static_cast<int>(settings.*entry.value));
}

} // namespace

void HookSettings::load(const std::string& section) {
    const ClientCfg* file = ClientCfg::getInstance();
    read(*this, section, kSwitches);
    read(*this, section, kNumbers);
    read(*this, section, kPotions);
    // Stricter than the switches in the table: a stored 2 gives false here, while it would give
    // true there.
    m_autoSetData = file->getInt(section, kKeyAutoSetData, 1) == 1;
    k_tagDWORDTime = file->getDWORD(section, kKeySaveTime);
}

// Not const, because it also renews the time of saving in the object.
void HookSettings::save(const std::string& section) {
    ClientCfg* file = ClientCfg::getInstance();
    write(*this, section, kSwitches);
    write(*this, section, kNumbers);
    write(*this, section, kPotions);
    file->setInt(section, kKeyAutoSetData, m_autoSetData ? 1 : 0);
    // Stamped before it is written, so that the object and the file hold the same time.
    k_tagDWORDTime = GetCurrentDWORDTime();
    file->setDWORD(section, kKeySaveTime, k_tagDWORDTime);
    // Comes last so that the flush covers every value set above.
    file->flush();
}

// The array's order has to follow ePickKind: kPickEquip is 3 and gives autoPickEquip. It holds
// pointers to the members, so the returned reference stays good after the array is gone. The kind
// is not checked and must lie below kPickKindCount.
bool& HookSettings::picks(ePickKind kind) {
    return *std::array{&autoPickGold, &autoPickMedical, &autoPickNormalEquip, &autoPickEquip}[kind];
}
