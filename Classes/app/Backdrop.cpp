/*
 * Fits a picture to the current screen size and gives a parking position at twice the screen's
 * width and height.
 */
#include "app/Backdrop.h"

#include "scene/Director.h"

void stretchOverScreen(Node* picture) {
    if (!picture)
        return;
    const Size size = picture->contentSize();
    const Size screen = engine::screenSize();
    if (size.width > 0 && size.height > 0)
        picture->setScale({screen.width / size.width, screen.height / size.height});
}

Vec2 offScreenPosition() {
    const Size screen = engine::screenSize();
    return {2 * screen.width, 2 * screen.height};
}
