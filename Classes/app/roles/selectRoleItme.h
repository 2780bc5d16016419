// The rows of the selection screen's list, and a role's head picture.
#pragma once

#include "app/roles/RoleInfo.h"
#include "render/Sprite.h"
#include "ui/lists/ListItemBok.h"

// A row stands either for a role or for a free place, told apart by kind_. role_ is filled in for
// roles alone, so check kind() before relying on role().
class selectRoleItme : public BoxItmeNode {
public:
    enum class Kind { NotSet = -1, Role = 0, CreateRole = 1, Locked = 2 };

    /// Both give null when the layout fails.
    static Ref<selectRoleItme> forRole(const RoleInfo& role);
    static Ref<selectRoleItme> forFreePlace(Kind kind);

    Kind kind() const { return kind_; }
    const RoleInfo& role() const { return role_; }
    // The kind is tested first because a free place carries a default role_, whose id says
    // nothing.
    bool shows(RoleId id) const { return kind_ == Kind::Role && role_.id == id; }

    void Select(bool selected);
    void setroleinfoName(const std::string& name);
    void setlevels(int level);
    void setlevelsEx(int level) { setlevels(level); }

private:
    static Ref<selectRoleItme> load(Kind kind);
    void addCentered(Node* part);

    RoleInfo role_;
    Kind kind_ = Kind::NotSet;
};

// Keeps its own copy of the role, so that setState() can look up the frame again whenever the
// state changes.
class SelectRoleViewNode : public Sprite {
public:
    enum class State { Normal = 1, Highlighted = 2 };

    static Ref<SelectRoleViewNode> create(const RoleInfo& role);

    const RoleInfo& role() const { return role_; }
    void setState(State state);

private:
    RoleInfo role_;
};
