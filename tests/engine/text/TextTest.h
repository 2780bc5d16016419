// The fixture for tests that need the game's font.
#pragma once

#include "engine/support/EngineTest.h"
#include "text/FontCache.h"
#include "text/RichLabel.h"

class TextTest : public EngineTest {
protected:
    /// Its Chinese characters are exactly as wide as its size.
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    TextTest() {
        engine::FontCache::instance().add("font20", {.file = kFontFile, .size = 20, .outlineWidth = 1});
        engine::setLabelFactory([] { return engine::RichLabel::create(); });
    }

    /// How many pixels of a world rectangle have about this colour in the latest render().
    int countPixels(const engine::Rect& area, engine::Color color) const {
        const testing::Matcher<engine::Color> matcher = IsColor(color, 30);
        int count = 0;
        for (float y = area.y + 0.5F; y < area.maxY(); ++y) {
            for (float x = area.x + 0.5F; x < area.maxX(); ++x)
                count += matcher.Matches(colorAt({x, y})) ? 1 : 0;
        }
        return count;
    }
};
