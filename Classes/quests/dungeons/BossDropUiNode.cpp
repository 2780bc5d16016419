#include "quests/dungeons/BossDropUiNode.h"

// TODO(dungeons): the panel.
Ref<Node> BossDropUiNode::createWidthData(const BossDrops&, RoleId) {
    return nullptr;
}
