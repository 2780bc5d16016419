/*
 * Gives a new scene the screen's size and a central anchor.
 */
#include "scene/Scene.h"

#include "scene/Director.h"

namespace engine {

Scene::Scene() {
    setAnchor(kAnchorCenter);
    setIgnoresAnchorForPosition(true);
    Node::setContentSize(screenSize());
}

} // namespace engine
