/*
 * Opens and closes windows by tag, and records which of them holds the left half, the right half
 * or the full screen. openUi picks an area through areaFor; open then builds the node, closes what
 * the window displaces, moves it to its half and notes it in areaHolders_. closeUi takes the node
 * out and clears those records. Whether a window is open is read from the scene and not from the
 * records, which can therefore outlast a scene that has gone.
 */
#include "ui/windows/UiMgr.h"

#include "foundation/audio/AudioPlayer.h"
#include "render/RenderTexture.h"
#include "scene/Director.h"
#include "ui/UiHost.h"
#include "ui/dialogs/NumKeypad.h"
#include "ui/text/MarkupLabel.h"

#include <bit>

namespace {

// Left, Right and FullScreen are 0, 1 and 2, the places of areaHolders_. Resident would be 3, one
// past its end, so callers must rule it out first.
constexpr size_t slotOf(eUiArea area) {
    return static_cast<size_t>(area);
}

bool isHalf(eUiArea area) {
    return area == eUiArea::Left || area == eUiArea::Right;
}

} // namespace

UiMgr* UiMgr::getInstance() {
    return &singleton<UiMgr>();
}

void UiMgr::init(UiHost& host) {
    host_ = &host;
    worldGestureEnabled_ = true;
    engine::setLabelFactory([] { return MarkupLabel::create(); });
    host.registerWindows(*this);
}

void UiMgr::destroy() {
    controllers_.clear();
    worldGestureEnabled_ = true;
}

std::vector<eWroldChildTag> UiMgr::registeredTags() const {
    std::vector<eWroldChildTag> tags;
    for (const auto& [tag, controller] : controllers_)
        tags.push_back(tag);
    return tags;
}

UiInterface* UiMgr::findController(eWroldChildTag tag) const {
    const auto found = controllers_.find(tag);
    return found == controllers_.end() ? nullptr : found->second.get();
}

UiInterface* UiMgr::openUi(eWroldChildTag tag) {
    const auto found = links_.find(tag);
    if (found == links_.end()) {
        logInfo("no window is registered under the tag {}", static_cast<int>(tag));
        return nullptr;
    }
    const UiLink& link = found->second;
    // A window that is already open stays where it is, but a companion that was closed meanwhile
    // is opened again beside it.
    UiInterface* controller = isOpen(tag) ? getUi<UiInterface>(tag) : open(tag, areaFor(tag, link));
    if (controller && link.companion != kUiNone && link.openCompanion && !isOpen(link.companion))
        open(link.companion, link.companionArea);
    return controller;
}

// If the holder of Right names this tag as its companion with companionArea Left, the window opens
// on the left, even when its own link says FullScreen. Without such a holder its own link decides.
eUiArea UiMgr::areaFor(eWroldChildTag tag, const UiLink& link) const {
    for (const eUiArea half : {eUiArea::Left, eUiArea::Right}) {
        const auto holder = links_.find(areaHolders_[slotOf(half)]);
        if (holder != links_.end() && holder->second.companion == tag)
            return holder->second.companionArea;
    }
    return link.area;
}

UiInterface* UiMgr::open(eWroldChildTag tag, eUiArea area) {
    uiHost().onWindowOpening(area);
    UiInterface* controller = findController(tag);
    if (!controller)
        return nullptr;
    if (!isOpen(tag)) {
        // Built before anything is closed, so that a layout that fails leaves the other windows
        // standing.
        if (!build(tag, *controller))
            return nullptr;
        // A window that went with its scene still holds its area, and must not displace its own successor.
        vacateAreas(tag);
        closeOldByArea(area);
    }
    moveToArea(tag, area);
    if (area != eUiArea::Resident)
        areaHolders_[slotOf(area)] = tag;
    uiHost().onWindowOpened(tag);
    return controller;
}

bool UiMgr::build(eWroldChildTag tag, UiInterface& controller) {
    Node* scene = uiHost().currentScene();
    if (!ensure(scene))
        return false;
    const Ref<Node> node = controller.openUi();
    if (!node)
        return false;
    if (controller.canClose())
        addOpendUi(tag);
    // From here on isOpen(tag) is true, since it looks for this child.
    scene->addChild(node, controller.getZorder(), tag);
    return true;
}

// A layout is made for the area in its link, so a window linked to Left but opened on Right moves
// right by half the design width. One that already holds a half is measured from that half
// instead, and is not shifted twice.
void UiMgr::moveToArea(eWroldChildTag tag, eUiArea area) {
    eUiArea from = links_[tag].area;
    for (const eUiArea half : {eUiArea::Left, eUiArea::Right}) {
        if (areaHolders_[slotOf(half)] == tag)
            from = half;
    }
    Node* node = getUiNode(tag);
    if (!node || from == area || !isHalf(from) || !isHalf(area))
        return;
    const float halfWidth = kDesignSize.width / 2;
    node->setPositionX(node->position().x + (area == eUiArea::Right ? halfWidth : -halfWidth));
    // The old half has to be freed, or the tag would hold both once open() notes the new one.
    vacateAreas(tag);
}

void UiMgr::closeOldByArea(eUiArea area) {
    if (area == eUiArea::Resident)
        return;
    // Opening on Left closes the holders of Left and FullScreen and spares Right; opening on
    // FullScreen closes all three. A free area holds kUiNone, for which closeUi does nothing.
    for (const eUiArea held : {eUiArea::Left, eUiArea::Right, eUiArea::FullScreen}) {
        if (held == area || held == eUiArea::FullScreen || area == eUiArea::FullScreen)
            closeUi(areaHolders_[slotOf(held)]);
    }
}

void UiMgr::closeUi(eWroldChildTag tag) {
    // A window that is on its way out, closed again by what its closing set off, is left to the close under way.
    if (!isOpen(tag) || !findController(tag) || closing_.contains(tag))
        return;
    // The window may be closing itself, from outside any frame or event.
    const engine::DispatchScope scope;
    closing_.insert(tag);
    uiHost().onWindowClosing();
    if (Node* node = getUiNode(tag))
        node->removeFromParent();
    removeOpendUi(tag);
    vacateAreas(tag);
    // Unmarked before the host is told, so that onWindowClosed may open and close the same window
    // again.
    closing_.erase(tag);
    uiHost().onWindowClosed(tag);
}

void UiMgr::closeAllOpendUi() {
    // Walks a copy, because closeUi erases from opened_.
    for (const eWroldChildTag tag : std::vector(opened_))
        closeUi(tag);
    // Only windows whose close led here, from a callback of their own closing, may still be on the way out.
    ensure(std::ranges::all_of(opened_, [this](eWroldChildTag open) { return closing_.contains(open); }));
    uiHost().onAllWindowsClosed();
    NumKeypad::getInstance()->close();
    // Several boxes may carry the tag, and each of them is meant to go.
    while (Node* box = getUiNode(kUiMessageBox))
        box->removeFromParent();
}

void UiMgr::vacateAreas(eWroldChildTag tag) {
    std::ranges::replace(areaHolders_, tag, kUiNone);
}

void UiMgr::addOpendUi(eWroldChildTag tag) {
    if (std::ranges::find(opened_, tag) == opened_.end())
        opened_.push_back(tag);
}

void UiMgr::removeOpendUi(eWroldChildTag tag) {
    std::erase(opened_, tag);
}

bool UiMgr::isOpen(eWroldChildTag tag) {
    return isUiOpen(tag);
}

void UiMgr::showResidentUi(bool show) {
    AudioPlayer* audio = AudioPlayer::getSigletonPtr();
    audio->effectsEnabled = false;
    uiHost().showResidentParts(show);
    audio->effectsEnabled = true;
    residentShown_ = show;
}

Node* UiMgr::getCurScene() {
    Node* scene = uiHost().currentScene();
    ensure(scene);
    return scene;
}

Vec2 UiMgr::getOffset() {
    // A screen 200 wider than the design gives an x of 100; a narrower one gives a negative x.
    return engine::screenSize().center() - kDesignSize.center();
}

Ref<engine::Texture> UiMgr::generatorTexture2x2(uint32_t color) {
    return engine::Texture::create(2, 2, std::bit_cast<engine::ColorRGBA>(color));
}

Ref<engine::Texture> UiMgr::cutScreen() {
    Node* scene = uiHost().currentScene();
    const Size screen = engine::screenSize();
    const auto target = engine::RenderTexture::create({std::trunc(screen.width), std::trunc(screen.height)});
    if (!scene || !target)
        return nullptr;
    target->render(*scene);
    return target->texture();
}

Node* getUiNode(eWroldChildTag tag) {
    const Node* scene = uiHost().currentScene();
    return scene && tag != kUiNone ? scene->childByTag(tag) : nullptr;
}

bool isUiOpen(eWroldChildTag tag) {
    return getUiNode(tag) != nullptr;
}
