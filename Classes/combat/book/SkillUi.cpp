#include "combat/book/SkillUi.h"

// TODO(skills): the window.
Ref<Node> SkillUi::openUi() {
    return nullptr;
}
void SkillUi::updateDataText() {}
