/*
 * Puts portraits, figures, rebirth marks and star effects on nodes that belong to the calling
 * window, and keeps no state of its own. None of the functions takes a mark or effect away again,
 * so a window that reuses a cell clears it first.
 */
#include "items/character/CharacterCard.h"

#include "items/cells/ItemNode.h"
#include "items/model/ItemRecords.h"
#include "render/Sprite.h"
#include "world/animation/RunAnimation.h"
#include "world/roles/RoleTypes.h"

namespace {

constexpr int kTagRebirthEffect = 1000;
constexpr int kZRebirthEffect = 100;
/// Where the name starts, in widths of the mark from the mark's position.
constexpr float kNameAfterMark = 0.6F;

struct Portraits {
    const char* male;
    const char* female;
};
/// From the warrior on.
constexpr Portraits kPortraits[] = {
    {"roleattr_photo_zanshi_w", "roleattr_photo_zhanshi_m"},
    {"roleattr_photo_fashi_w", "roleattr_photo_fashi_m"},
    {"roleattr_photo_cike_w", "roleattr_photo_cikenv"},
};

} // namespace

void showFigure(Sprite* picture, int sex) {
    // Any sex other than kSexMale gets the female picture.
    if (picture)
        picture->setFrameName(sex == kSexMale ? "roleui_man" : "roleui_woman");
}

void showPortrait(Sprite* portrait, int roleClass, int sex, bool reborn) {
    if (!portrait || !isRoleClass(roleClass))
        return;
    // isRoleClass() must accept only classes that have a row in the table, or this index runs past
    // it.
    const Portraits& frames = kPortraits[roleClass - kClassWarrior];
    if (!portrait->setFrameName(sex == kSexMale ? frames.male : frames.female))
        return;
    // The effect becomes a sibling of the portrait, so its tag is looked up in the parent; a later
    // refresh finds it there and adds no second one.
    Node* parent = portrait->parent();
    if (reborn && !parent->childByTag(kTagRebirthEffect))
        runAnimation(parent, "zhuansheng", portrait->position(), kTagRebirthEffect, kZRebirthEffect, 1, 0, true);
}

void showRebirthMark(Node* mark, Node* nameLabel) {
    if (!mark || !nameLabel)
        return;
    mark->setVisible(true);
    // Measured from the mark, so repeated calls don't push the name further: a mark at 100 that is
    // 40 wide puts it at 124.
    nameLabel->setPositionX(mark->position().x + kNameAfterMark * mark->contentSize().width);
}

void showStarEffect(ItemNode& cell, int starLevel) {
    if (starLevel == tagEquipSpec::kMaxStarLevel)
        cell.runAnimation("qianghua15", 1, 0, true);
}
