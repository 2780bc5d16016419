/*
 * Lists the guilds that the player has applied to, one line of text each, or shows a separate node
 * when there are none. open() loads the layer into the current scene, loading fills the list
 * through refresh(), and close() takes the layer out again. No pointer to the layer is kept: it is
 * looked up by its tag each time, and finding it is what counts as open.
 */
#include "social/guild/GuildApplayforUi.h"

#include "core/Singleton.h"
#include "social/guild/GuildMgr.h"
#include "ui/WindowKit.h"
#include "ui/windows/WorldChildTag.h"

namespace {

constexpr int kTagFrame = 0;
constexpr int kTagList = 1;
constexpr int kTagNone = 2;
constexpr float kRowHeight = 28;

} // namespace

Selectors GuildApplayforUiLayer::selectors() {
    return {{"onCloseBtn", [] { GuildApplayforUi::getInstance()->close(); }}};
}

void GuildApplayforUiLayer::onNodeLoaded() {
    centerOnScreen();
    makeModal(kTouchDialog, kTouchDialog);
    refresh();
}

void GuildApplayforUiLayer::refresh() {
    Node* list = childOf(this, kTagFrame, kTagList);
    if (!list)
        return;
    // Cleared first, so that a repeated refresh does not stack new lines on the old ones.
    list->removeAllChildren();
    std::vector<GuildInfo> applied;
    GuildMgr::getInstance()->getStateAskFor(applied);
    // The first line sits half a row below the top edge: in a list 280 high, the lines are at 266,
    // 238, 210 and so on.
    float top = list->contentSize().height - kRowHeight / 2;
    for (const GuildInfo& guild : applied) {
        const auto label = MarkupLabel::create(fmt::format("{}（{}级）", guild.name, guild.level), kFontSmall);
        label->setPosition({list->contentSize().width / 2, top});
        list->addChild(label);
        top -= kRowHeight;
    }
    setNodeVisible(findChild(this, {kTagFrame, kTagNone}), applied.empty());
}

GuildApplayforUi* GuildApplayforUi::getInstance() {
    return &singleton<GuildApplayforUi>();
}

GuildApplayforUiLayer* GuildApplayforUi::getUiLayer() {
    return getUiNodeByTag<GuildApplayforUiLayer>(kUiGuildApplyFor);
}

void GuildApplayforUi::open() {
    Node* scene = UiMgr::getCurScene();
    if (!scene || isOpen())
        return;
    if (const auto layer = loadLayout<GuildApplayforUiLayer>("guildapplayforui"))
        scene->addChild(layer, kZWindow, kUiGuildApplyFor);
}

void GuildApplayforUi::close() {
    if (GuildApplayforUiLayer* layer = getUiLayer())
        layer->removeFromParent();
}
