/*
 * Opens and closes the small panels of the chat window and turns touches on them into calls to
 * ChatUi and the managers. A panel listens from onEnter to onExit, even while hidden, and the base
 * class moves it in and out of reach. Ticks and faces go to ChatUi through notifyUi; the role
 * options act on the id last given to setData.
 */
#include "social/chat/ChatPanels.h"

#include "foundation/config/CFGReader.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "platform/FileUtils.h"
#include "social/chat/ChatMgr.h"
#include "social/chat/ChatUi.h"
#include "social/friends/SocialMgr.h"
#include "social/team/TeamMgr.h"
#include "ui/WindowKit.h"
#include "ui/widgets/CheckButton.h"

namespace {

constexpr int kTouchPanel = 0;
constexpr int kTagFaceArea = 0;
constexpr int kFaceCellSize = 45;
constexpr int kFaceColumns = 4;
constexpr int kFaceRows = 3;

/// The faces count from 1, in rows from the top left.
int faceIndexAt(Vec2 point) {
    // The point's y grows upwards while rows count downwards, hence the subtraction. For (50, 100)
    // the column is 50 / 45 = 1 and the row 2 - 100 / 45 = 0, which gives face 0 * 4 + 1 + 1 = 2.
    const int column = static_cast<int>(point.x) / kFaceCellSize;
    const int row = kFaceRows - 1 - static_cast<int>(point.y) / kFaceCellSize;
    return row * kFaceColumns + column + 1;
}

std::string readFaceGrid() {
    const std::string path = artPath("face", "facetable");
    const auto bytes = engine::FileUtils::instance().getFileData(path);
    if (bytes)
        return {bytes->begin(), bytes->end()};
    logError("missing file {}", path);
    return {};
}

} // namespace

void ChatPanel::onEnter() {
    UiNode::onEnter();
    // Taken on the first entry only. On a later one the panel may still stand at its hidden
    // height, which must not become the shown one.
    shownY_ = shownY_.value_or(position().y);
    hide();
}

void ChatPanel::onExit() {
    stopListeningForTouches();
    UiNode::onExit();
}

void ChatPanel::show() {
    setPositionY(shownY_.value_or(position().y));
    setVisible(true);
}

void ChatPanel::hide() {
    // Measured from shownY_, not from the current position: a hidden panel still hears touches and
    // hides again, and would otherwise climb a screen each time.
    if (shownY_)
        setPositionY(*shownY_ + engine::screenSize().height);
    setVisible(false);
}

void ChatChannelNode::onNodeLoaded() {
    for (int tag = 0; tag < ChatUi::kFilterCount; ++tag) {
        if (auto* box = child<CheckButton>(tag))
            box->stateSignal.connect(this, &ChatChannelNode::onChecked);
    }
}

void ChatChannelNode::onEnter() {
    listenForTouches(kTouchPanel);
    ChatPanel::onEnter();
    showStates();
}

bool ChatChannelNode::ccTouchBegan(const Touch& touch) {
    if (isTouchOnNodeContent(this, touch))
        return true;
    // A touch elsewhere closes the panel but is not claimed.
    hide();
    return false;
}

void ChatChannelNode::showStates() {
    const ChatUi* window = findUi<ChatUi>();
    for (int tag = 0; window && tag < ChatUi::kFilterCount; ++tag) {
        if (auto* box = childByTag<CheckButton>(tag))
            box->setCheck(window->filterState(tag), false);
    }
}

// The tick comes back: ChatUi stores it, applies the filter and has the layer call showStates on
// this panel.
void ChatChannelNode::onChecked(CheckButton* button, bool on) {
    notifyUi(&ChatUi::setFilterState, button->tag(), on);
}

void ChatFaceNode::onEnter() {
    listenForTouches(kTouchPanel);
    ChatPanel::onEnter();
}

bool ChatFaceNode::ccTouchBegan(const Touch& touch) {
    if (isTouchOnNodeContent(childByTag(kTagFaceArea), touch))
        return true;
    hide();
    return false;
}

void ChatFaceNode::ccTouchEnded(const Touch& touch) {
    if (const Node* area = childByTag(kTagFaceArea); isTouchOnNodeContent(area, touch)) {
        const std::string face = ChatMgr::getInstance()->getFace(faceIndexAt(area->toNodeSpace(touch.location)));
        // A cell without a face yields an empty name; the picker then closes without adding
        // anything.
        if (!face.empty())
            notifyUi(&ChatUi::appendFace, face);
    }
    hide();
}

void ChatFaceNode::show() {
    // Read once and kept for later openings. After a failed read the markup is still empty, so the
    // next opening tries again.
    if (gridMarkup_.empty())
        gridMarkup_ = readFaceGrid();
    if (Node* area = child(kTagFaceArea); area && !grid_) {
        const auto grid = RichLabel::create(gridMarkup_, area->contentSize());
        grid->setAnchor(engine::kAnchorTopLeft);
        // With a top left anchor, this height lines the grid's top edge up with the area's.
        grid->setPositionY(area->contentSize().height);
        area->addChild(grid);
        grid_ = grid.get();
    }
    ChatPanel::show();
}

void ChatFaceNode::hide() {
    // Clearing grid_ lets the next show build a new grid.
    if (Node* grid = std::exchange(grid_, nullptr))
        grid->removeFromParent();
    ChatPanel::hide();
}

void ChatOpBtnGroup::onEnter() {
    listenForTouches(kTouchPanel);
    setAllChildernButtonPriority(this, kTouchWindowButton);
    ChatPanel::onEnter();
    // Until setData names a role there is nobody to whisper to, and siliao checks for that.
    roleId_ = kNobody;
}

bool ChatOpBtnGroup::ccTouchBegan(const Touch&) {
    hideBtn();
    return false;
}

void ChatOpBtnGroup::setData(RoleId roleId, const std::string& name) {
    roleId_ = roleId;
    name_ = name;
}

void ChatOpBtnGroup::zudui() {
    TeamMgr::getInstance()->InviteRemoteRoleJoinTeam(roleId_);
    hideBtn();
}

void ChatOpBtnGroup::chakan() {
    UiMgr::getInstance()->openUi(kUiRoleLook);
    RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(roleId_);
    hideBtn();
}

void ChatOpBtnGroup::jiaoyou() {
    SocialMgr::getInstance()->onAddFriend(roleId_);
    hideBtn();
}

void ChatOpBtnGroup::siliao() {
    if (roleId_ != kNobody)
        notifyUi(&ChatUi::sendMessageTo, roleId_, name_);
    hideBtn();
}
