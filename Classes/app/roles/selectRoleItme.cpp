/*
 * Builds the list rows from one shared layout and the head pictures from sprite frames. load()
 * creates a row and sets its kind; forRole() then fills in the role's details, while
 * forFreePlace() swaps the layout's children for a button picture with a caption or a lock. What a
 * role looks like comes from framesOfRoleType(), and a type without frames keeps the pictures it
 * has.
 */
#include "app/roles/selectRoleItme.h"

#include "app/roles/RoleEntryTexts.h"
#include "app/roles/RoleFrames.h"
#include "ui/WindowKit.h"

using namespace role_entry_texts;

namespace {

constexpr int kTagIcon = 1;
constexpr int kTagName = 3;
constexpr int kTagLevel = 4;

constexpr Color kExtendedLevelNameColor{0, 154, 218};
constexpr float kCreateFontSize = 20;

} // namespace

Ref<selectRoleItme> selectRoleItme::load(Kind kind) {
    const auto root = readUiFromCCBI("selectroleitem", {{"SelectRoleItem", UiNodeLoader<selectRoleItme>::loader()}});
    Ref<selectRoleItme> row = dynamic_cast<selectRoleItme*>(root.get());
    if (ensure(row))
        row->kind_ = kind;
    return row;
}

Ref<selectRoleItme> selectRoleItme::forRole(const RoleInfo& role) {
    auto row = load(Kind::Role);
    if (!row)
        return nullptr;
    row->role_ = role;
    row->setroleinfoName(role.name);
    // Needs role_, from which it takes the class frames, so it follows the assignment above.
    row->Select(false);
    if (const RoleFrames* frames = framesOfRoleType(role.roleType))
        showFrame(childOf<Sprite>(row, kTagIcon), frames->icon);

    // An extended level replaces the ordinary one: level 100 with extended level 5 shows "LV 5"
    // and a coloured name, with extended level 0 it shows "LV 100".
    const bool extended = role.extendedLevel > 0;
    row->setlevels(extended ? role.extendedLevel : role.level);
    if (Node* name = row->childByTag(kTagName); name && extended)
        name->setColor(kExtendedLevelNameColor);
    return row;
}

Ref<selectRoleItme> selectRoleItme::forFreePlace(Kind kind) {
    auto row = load(kind);
    if (!row)
        return nullptr;
    // The name and level labels go too, so a free place has nothing left under those tags.
    row->removeAllChildren();
    row->addCentered(Sprite::createWithFrameName("login_util_btn_hui_btn_n"));
    if (kind == Kind::CreateRole)
        row->addCentered(MarkupLabel::create(kCreateRole, kCreateFontSize));
    else
        row->addCentered(Sprite::createWithFrameName("selectroleui_lock"));
    return row;
}

void selectRoleItme::addCentered(Node* part) {
    if (!part)
        return;
    part->setPosition(contentSize().center());
    addChild(part);
}

void selectRoleItme::Select(bool selected) {
    if (const RoleFrames* frames = framesOfRoleType(role_.roleType); frames && kind_ == Kind::Role)
        showClassChosen(this, frames->ofClass, selected);
}

// Changes role_ as well as the label, so role() gives the new name. setlevels() changes the label
// alone.
void selectRoleItme::setroleinfoName(const std::string& name) {
    role_.name = name;
    setLabelString(childOf(this, kTagName), name);
}

void selectRoleItme::setlevels(int level) {
    setLabelString(childOf(this, kTagLevel), fmt::format("LV {}", level));
}

Ref<SelectRoleViewNode> SelectRoleViewNode::create(const RoleInfo& role) {
    auto head = make<SelectRoleViewNode>();
    // Has to be set before setState(), which picks the frames by the role's type.
    head->role_ = role;
    head->setState(State::Normal);
    return head;
}

void SelectRoleViewNode::setState(State state) {
    if (const RoleFrames* frames = framesOfRoleType(role_.roleType))
        setFrameName(state == State::Highlighted ? frames->highlightedHead : frames->head);
}
