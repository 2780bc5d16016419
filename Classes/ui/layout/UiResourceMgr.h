// Counts the node trees that use each sprite sheet, and frees a sheet once none does.
#pragma once

#include "foundation/EngineNames.h"
#include "layout/LayoutReader.h"

#include <map>

class UiResourceMgr {
public:
    static UiResourceMgr* getInstance();

    /// Retains the sheets now and releases them when the node is destroyed. Reading a layout does this by itself.
    void retainWhileAlive(Node& node, engine::SheetSet sheets);

    void retainPlistFile(const engine::SheetSet& sheets);
    /// A sheet whose count reaches 0 loses its frames at once, and its texture at the next update.
    void releasePlistFile(const engine::SheetSet& sheets);

    void update(float seconds);

    /// By sheet; those that are no longer used stay, with 0.
    const std::map<std::string, int>& useCounts() const { return counts_; }

private:
    std::map<std::string, int> counts_;
    bool purgePending_ = false;
};
