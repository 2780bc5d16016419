/*
 * Resolves a section and key to a folder by a linear search of a constant table, with exact,
 * case-sensitive matches.
 */
#include "foundation/config/CFGReader.h"

namespace {

struct Folder {
    std::string_view section;
    std::string_view key;
    std::string_view path;
};

// A key need not resemble its folder: "NPC" shares "Art/Effect/" with "Effect", and "Scene" leads
// to "Art/Scene2/".
constexpr Folder kFolders[] = {
    {"Art", "Effect", "Art/Effect/"},
    {"Art", "Monster", "Art/Monster/"},
    {"Art", "Role", "Art/Role/"},
    {"Art", "Scene", "Art/Scene2/"},
    {"Art", "UI", "Art/UI/"},
    {"Art", "NPC", "Art/Effect/"},
    {"Art", "ICON", "Art/ICON/"},
    {"Art", "MonsterIcon", "Art/MonsterIcon/"},
    {"Art", "Weapon", "Art/Weapon/"},
    {"Art", "face", "Art/face/"},
    {"Audio", "Background", "Audio/Background/"},
    {"Audio", "SoundEft", "Audio/"},
    {"Scheme", "Script", "Script/"},
};

} // namespace

std::string CFGReader::get_profile_string(std::string_view section, std::string_view key,
                                          std::string_view fallback) const {
    for (const Folder& folder : kFolders) {
        if (folder.section == section && folder.key == key)
            return std::string(folder.path);
    }
    return std::string(fallback);
}

std::string artPath(std::string_view key, std::string_view fileName) {
    // An unknown key gives the empty fallback, so the result is then the bare file name.
    // artPath("NPC", "a.png") gives "Art/Effect/a.png".
    return CFGReader::instance()->get_profile_string("Art", key).append(fileName);
}
