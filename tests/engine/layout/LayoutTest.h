// The fixture for tests that read layout files, with a small sprite sheet at hand.
#pragma once

#include "engine/text/TextTest.h"
#include "layout/LayoutReader.h"

class LayoutTest : public TextTest {
protected:
    LayoutTest() {
        addImage("ui/kit.png", engine::Image(64, 64, {}));
        platform.addAsset("ui/kit.plist", R"(<plist><dict><key>frames</key><dict>
            <key>wide</key><dict><key>rect</key><string>0 0 40 20</string></dict>
            <key>small</key><dict><key>rect</key><string>0 30 10 10</string></dict>
            </dict></dict></plist>)");
    }

    /// Reads the text as a new file in the folder "ui".
    engine::Layout readFile(std::string_view text, const engine::LoaderMap& loaders = {}) {
        const std::string path = fmt::format("ui/{}.ccbi", ++fileCount_);
        platform.addAsset(path, text);
        return engine::readLayout(path, loaders);
    }

    /// The root of a layout with this content and the sheet.
    engine::Ref<engine::Node> read(const std::string& content, const engine::LoaderMap& loaders = {}) {
        return readFile("<layout sheets='kit.plist'>" + content + "</layout>", loaders).root;
    }

private:
    int fileCount_ = 0;
};
