// The portrait of the selected target.
#pragma once

#include "foundation/EngineNames.h"
#include "scene/Layer.h"

#include <string>

// The pointer in updateHead() needs no more than this declaration; code that reads the role must
// include its definition.
class Role;

class SelectRoleHeadUi : public engine::Layer {
public:
    static Ref<SelectRoleHeadUi> create() { return make<SelectRoleHeadUi>(); }
    void showUi(bool show, bool withButtons);
    void updateHead(Role* role);
    void setHeadScale(float scale);
    void onHpChanged(int hp, int maxHp);
    void onMpChanged(int mp, int maxMp);
    void setRoleName(const std::string& name);
    void setLevel(int level);
    void showUiResident(bool show);
    void setBtnVisible(bool visible);
};
