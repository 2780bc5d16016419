/*
 * Counts the uses of sprite sheets and unloads a sheet when its last use ends. A lease attached to
 * a node takes one use of each of its sheets when built and gives them back when destroyed.
 * Removing a sheet only requests a purge, which the next update carries out.
 */
#include "ui/layout/UiResourceMgr.h"

#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "scene/Node.h"

namespace {

/// One use of each of a set of sheets.
class SheetLease : public engine::Object {
public:
    explicit SheetLease(engine::SheetSet sheets) : sheets_(std::move(sheets)) {
        UiResourceMgr::getInstance()->retainPlistFile(sheets_);
    }
    ~SheetLease() override { UiResourceMgr::getInstance()->releasePlistFile(sheets_); }

private:
    // Kept so that the destructor releases exactly the names that the constructor retained.
    engine::SheetSet sheets_;
};

} // namespace

UiResourceMgr* UiResourceMgr::getInstance() {
    return &singleton<UiResourceMgr>();
}

void UiResourceMgr::retainWhileAlive(Node& node, engine::SheetSet sheets) {
    node.keepAlive(make<SheetLease>(std::move(sheets)));
}

void UiResourceMgr::retainPlistFile(const engine::SheetSet& sheets) {
    for (const std::string& sheet : sheets)
        ++counts_[sheet];
}

void UiResourceMgr::releasePlistFile(const engine::SheetSet& sheets) {
    for (const std::string& sheet : sheets) {
        const auto count = counts_.find(sheet);
        if (count == counts_.end()) {
            logError("can't find file {}", sheet);
        } else if (--count->second == 0) {
            // The entry stays in the map at 0, so a later retain brings it back to 1.
            engine::SpriteFrameCache::instance().removeSheet(sheet);
            purgePending_ = true;
        }
    }
}

void UiResourceMgr::update(float) {
    // Reads and clears the request in one step, so several sheets released between two updates
    // cost a single purge.
    if (!std::exchange(purgePending_, false))
        return;
    // A window's tree lets its sheets go before its sprites have gone.
    engine::SpriteFrameCache::instance().purgeUnused();
    engine::TextureCache::instance().purgeUnused();
}
