/*
 * Holds the one label factory of the process: makeLabel() calls whichever was set last, so a
 * change affects only labels made later.
 */
#include "scene/TextNode.h"

#include "core/Log.h"
#include "core/Singleton.h"

namespace engine {
namespace {

struct LabelSource {
    LabelFactory factory;
};

} // namespace

void setLabelFactory(LabelFactory factory) {
    singleton<LabelSource>().factory = std::move(factory);
}

Ref<TextNode> makeLabel() {
    const LabelFactory& factory = singleton<LabelSource>().factory;
    return ensure(factory) ? factory() : nullptr;
}

} // namespace engine
