/*
 * Maps a role type to the names of the sprite frames that picture it, and puts such names on
 * sprites. The table holds one row for each class and sex, and the two rows of a class refer to
 * one shared set of class frames. Callers look up a row first and then pass its names to the show
 * functions, which pass over sprites that are absent.
 */
#include "app/roles/RoleFrames.h"

#include "render/Sprite.h"
#include "ui/layout/ChildLookup.h"

#include <array>

namespace {

constexpr int kTagEntryButton = 0;
constexpr int kTagEntryMark = 2;

// The names are matched to the fields by position alone, so exchanging two of them would compile
// and show the wrong picture.
constexpr ClassFrames kWarrior{"login_util_btn_huang_btn_n", "login_util_btn_huang_btn_h", "login_util_zhanshi_n",
                               "login_util_zhanshi_h",       "login_util_warriorlogo_n",   "login_util_zhanshi_d",
                               "createroleui_zhanshi_attr"};
constexpr ClassFrames kMage{"login_util_btn_zi_btn_n", "login_util_btn_zi_btn_h", "login_util_fashi_n",
                            "login_util_fashi_h",      "login_util_Magelogo_n",   "login_util_fashi_d",
                            "createroleui_fashi_attr"};
constexpr ClassFrames kAssassin{"login_util_btn_luse_btn_n", "login_util_btn_luse_btn_h", "login_util_cike_n",
                                "login_util_cike_h",         "login_util_Assassinlogo_n", "login_util_cike_d",
                                "createroleui_cike_attr"};

// The index is the number of the role type, so the rows must stay in the order of those numbers,
// man before woman within each class.
constexpr std::array<RoleFrames, 6> kByRoleType{{
    {kWarrior, "HeroSprite_warriorlogo_m", "HeroSprite_zhanshi_icon_m", "selectroleui_warriornanheadn",
     "selectroleui_warriornanheadh"},
    {kWarrior, "HeroSprite_warriorlogo_w", "HeroSprite_zhanshi_icon_w", "selectroleui_warriornvheadn",
     "selectroleui_warriornvheadh"},
    {kMage, "HeroSprite_Magelogo_m", "HeroSprite_fashi_icon_m", "selectroleui_magenanheadn",
     "selectroleui_magenanheadh"},
    {kMage, "HeroSprite_Magelogo_w", "HeroSprite_fashi_icon_w", "selectroleui_magenvheadn", "selectroleui_magenvheadh"},
    {kAssassin, "HeroSprite_Assassin_m", "HeroSprite_cike_icon_m", "selectroleui_taoistnanheadn",
     "selectroleui_taoistnanheadh"},
    {kAssassin, "HeroSprite_Assassin_w", "HeroSprite_cike_icon_w", "selectroleui_taoistnvheadn",
     "selectroleui_taoistnvheadh"},
}};

} // namespace

const RoleFrames* framesOfRoleType(int roleType) {
    // The signed size keeps the comparison between signed numbers. Types 0 to 5 give a row, while
    // -1 and 6 give null.
    return roleType >= 0 && roleType < std::ssize(kByRoleType) ? &kByRoleType[roleType] : nullptr;
}

void showFrame(Sprite* sprite, const char* frame) {
    if (sprite)
        sprite->setFrameName(frame);
}

void showClassChosen(Node* entry, const ClassFrames& frames, bool chosen) {
    // The entry's own children are changed, so both screens' entries must use these two tags.
    showFrame(childOf<Sprite>(entry, kTagEntryButton), chosen ? frames.chosenButton : frames.button);
    showFrame(childOf<Sprite>(entry, kTagEntryMark), chosen ? frames.chosenMark : frames.mark);
}
