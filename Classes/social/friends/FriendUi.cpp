/*
 * Shows the friends, the recent contacts, the blacklist and the nearby players in one window with
 * four tabs. Choosing a tab or changing the data runs updateUiData, which copies the tab's
 * contacts into a queue of pending rows, and the frame update then turns one of them into a
 * FriendItem at a time. A tap on a row selects it and opens the panel of options beside the
 * finger. A pressed option goes to the handler of the current tab, which works on a copy of the
 * row and passes the request on to the social, team or position manager. The static functions of
 * FriendUi hand calls from outside to the layer.
 */
#include "social/friends/FriendUi.h"

#include "controls/ScrollView.h"
#include "foundation/text/StringMgr.h"
#include "foundation/text/Utf.h"
#include "items/inspect/RemoteRoleStateMgr.h"
#include "social/friends/FriendTexts.h"
#include "social/friends/RemoteRolePosMgr.h"
#include "social/friends/SocialMgr.h"
#include "social/prentice/MasterPrenticeMgr.h"
#include "social/team/TeamMgr.h"
#include "ui/UiSounds.h"
#include "ui/WindowKit.h"
#include "ui/lists/ListItemBok.h"
#include "ui/lists/PagedScrollView.h"
#include "ui/widgets/TouchWidgets.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/names/NameMgr2.h"

#include <array>

using namespace friend_texts;

namespace {

enum LayerTag : int { kTagMainPanel, kTagOptionPanel };
// The tab sprites sit in the same panel under the tags 0 to 3, the values of FriendTab, so the
// other children start at 4.
enum MainPanelTag : int { kTagTabMarker = 4, kTagListFrame = 5 };
// The four captions have consecutive tags from kTagFirstCaption on, which showCaptions counts
// through.
enum ListFrameTag : int { kTagListHost, kTagFirstCaption };
enum RowTag : int { kTagName, kTagLevel, kTagClass, kTagSex, kTagBackground = 6 };

// A tab's number is also the tag of its sprite, the index into kHiddenOptions and the type of its
// rows, so a new order has to be carried through all of them.
enum FriendTab : int { kTabFriends, kTabRecent, kTabBlacklist, kTabNearby, kTabCount };
// An option's number is the tag of its button, its index in options_ and its place in the stack,
// counted from the top.
enum Option : int {
    kOptionAddFriend,
    kOptionLook,
    kOptionChat,
    kOptionInvite,
    kOptionCopyName,
    kOptionBlacklist,
    kOptionDelete,
    kOptionTrack,
    kOptionCount,
};

constexpr int kCaptionCount = 4;
/// A touch that moves this far is a scroll.
constexpr float kRowTapDistance = 4;
constexpr int kShortTipSeconds = 1;

constexpr Color kOnlineColor{254, 248, 216};
constexpr Color kOfflineColor{132, 132, 132};

/// The options that each tab leaves out; the copy-name option is never offered.
constexpr std::array<std::initializer_list<int>, kTabCount> kHiddenOptions{{
    {kOptionAddFriend},
    {kOptionLook, kOptionTrack},
    {kOptionAddFriend, kOptionChat, kOptionInvite, kOptionBlacklist},
    {kOptionDelete, kOptionTrack},
}};

constexpr auto kSoundPageTurned = "UISound/haoyoufanye";

SocialMgr& social() {
    return *SocialMgr::getInstance();
}

Xfrendinfo_ rowOf(const tagFriendInfo_& contact) {
    return {contact.roleId, contact.online, contact.level, contact.classType, contact.sex, contact.name};
}

// The lists other than the friends hold no online state, so their rows count as online and are
// drawn in the online colour. The cast is there because tagFriendGeneralInfo keeps the sex in 32
// bits.
template <class Contact>
Xfrendinfo_ onlineRowOf(const Contact& contact) {
    return {contact.roleId, 1, contact.level, contact.classType, static_cast<uint8_t>(contact.sex), contact.name};
}

/// Highest level first; equal levels keep their order.
void friendLevelsSort(std::vector<Xfrendinfo_>& rows) {
    // Levels 30, 45, 30 become 45, 30, 30, with the two 30s in the order they came in.
    std::ranges::stable_sort(rows, std::greater{}, &Xfrendinfo_::level);
}

/// Null while the name has yet to arrive.
std::optional<std::string> knownName(RoleId id) {
    if (std::string name; NameMgr2::getInstance()->queryName(id, name))
        return name;
    return std::nullopt;
}

} // namespace

/// One row; its background alternates, and brightens while its options are shown.
class FriendItem : public FromLayout<BoxItmeNode> {
public:
    static Ref<FriendItem> openui() { return loadLayout<FriendItem>("friendItem"); }

    // The background depends on whether the index is odd, so a new index has to choose the frame
    // again.
    void set_index(int index) override {
        BoxItmeNode::set_index(index);
        set_select(false);
    }

    int get_type() const { return type_; }
    void set_type(int type) { type_ = type; }
    const Xfrendinfo_& info() const { return info_; }

    // Keeps the whole row besides filling the labels, because the options and set_name later work
    // from info_.
    void set_date(int tab, const Xfrendinfo_& row) {
        type_ = tab;
        info_ = row;
        const std::string name = row.name.str();
        // Recent contacts show their name alone; showCaptions hides the matching captions.
        if (tab == kTabRecent) {
            for (const int tag : {kTagLevel, kTagClass, kTagSex})
                setNodeVisible(child(tag), false);
            set_label(kTagName, name, kOnlineColor);
            return;
        }
        if (tab < kTabFriends || tab >= kTabCount)
            return;
        const Color color = row.online == 1 ? kOnlineColor : kOfflineColor;
        set_label(kTagName, name, color);
        set_label(kTagLevel, std::to_string(row.level), color);
        // The class names stand one after another in the text table, so the class is added to the
        // number just before the first.
        set_label(kTagClass, uiText(row.classType + kClassNamesBefore), color);
        set_label(kTagSex, row.sex == kSexMale ? kMale : kFemale, color);
    }

    // Updates the stored row as well as the label, since copying a name reads it from info_. A row
    // of another role is left alone.
    void set_name(RoleId id, const std::string& name) {
        if (id != info_.roleId)
            return;
        info_.name = toContactName(name);
        setLabelString(child(kTagName), name);
    }

    // Even rows use frames 1 and 2, odd ones 3 and 4, the second of each pair being the selected
    // look: row 3 selected gets friendui_spriter4, row 2 unselected gets friendui_spriter1.
    void set_select(bool selected) {
        const bool odd = get_index() % 2 == 1;
        const char* frame = selected ? (odd ? "friendui_spriter4" : "friendui_spriter2")
                                     : (odd ? "friendui_spriter3" : "friendui_spriter1");
        if (auto* background = child<Sprite>(kTagBackground))
            background->setFrameName(frame);
    }

private:
    void set_label(int tag, const std::string& text, Color color) {
        if (auto* label = child<MarkupLabel>(tag)) {
            label->setString(text);
            label->setColor(color);
        }
    }

    int type_ = -1;
    Xfrendinfo_ info_{};
};

class FriendUiLayer : public UiLayer {
public:
    // The layout refers to the handler by this string, so it has to stay the same as there.
    Selectors selectors() override { return {{"onBtnPressed", &FriendUiLayer::onBtnPressed}}; }

    // Finds the parts of the layout and wires them up. Parts may be missing, which is why the
    // other methods test these pointers before use. No rows are made here; that is left to
    // updateUiData.
    void onNodeLoaded() override {
        centerInTabFrame();
        mainPanel_ = child(kTagMainPanel);
        optionPanel_ = child(kTagOptionPanel);
        setNodeVisible(optionPanel_, false);
        // Stored under the option's number, so that kHiddenOptions can be applied by index.
        for (int option = 0; option < kOptionCount; ++option)
            options_[option] = childOf<engine::Button>(optionPanel_, option);
        for (int tab = 0; tab < kTabCount; ++tab) {
            if (auto* sprite = childOf<TouchSprite>(mainPanel_, tab))
                sprite->touchSignal.connect(this, &FriendUiLayer::on_TouchOption);
        }
        listHost_ = childOf(mainPanel_, kTagListFrame, kTagListHost);
        if (listHost_) {
            // Rows and pages that hang off a missing host could never be seen, so none are made.
            scrollView_ = myScrollView::create();
            scrollView_->init(listHost_, kScrollVertical);
            listHost_->addChild(scrollView_);
            scrollView_->pageChanged.connect(this, &FriendUiLayer::music);
            Ref<MarkupLabel> pageLabel = MarkupLabel::create();
            pageLabel->setString(kNoPage);
            pageLabel->setFontSize(kFontSmall);
            pageLabel->setVisible(false);
            listHost_->addChild(pageLabel);
            scrollView_->setPageLabel(pageLabel);
            container_ = scrollView_->container();
        }
        swallowTouches(kTouchWindow);
        MasterPrenticeMgr::getInstance()->membersChanged.connect(this, &FriendUiLayer::updateUiData);
        // Asks the server for the friends' present states each time the window loads.
        SocialMgr::getInstance()->UpdateFriendsState();
        setAllChildernButtonPriority(this, kTouchDragDrop);
        showCaptions();
    }

    // Stops the building of rows, which may still be under way when the window closes.
    void onExit() override {
        unscheduleUpdate();
        UiLayer::onExit();
    }

    // A new touch first drops the old selection and its options. Only a touch on the list is
    // claimed, and only a claimed one comes back in ccTouchEnded.
    bool ccTouchBegan(const Touch& touch) override {
        select(nullptr);
        hideOptions();
        touchStart_ = toNodeSpace(touch.location);
        // The scroll view measures in its own coordinates, so it gets the starting point converted
        // separately.
        if (scrollView_ && scrollView_->scrollView())
            scrollView_->setTouchStart(scrollView_->scrollView()->toNodeSpace(touch.location));
        return isTouchOnNodeContent(listHost_, touch);
    }

    void ccTouchEnded(const Touch& touch) override {
        if (!isTouchOnNodeContent(listHost_, touch))
            return;
        const Vec2 point = toNodeSpace(touch.location);
        // Both points are in the layer's coordinates. From (10, 10) to (12, 13) is about 3.6 and
        // counts as a tap; to (13, 14) is 5 and counts as a scroll, which opens nothing.
        FriendItem* row = glm::distance(point, touchStart_) < kRowTapDistance ? rowUnder(touch) : nullptr;
        if (!row)
            return hideOptions();
        select(row);
        showOptionsAt(point);
    }

    void update(float) override { createNextRow(); }

    // Rebuilds the current tab from nothing. The selection goes first, while its row still exists,
    // and the queue is emptied because fillPending appends to it on every tab but the friends;
    // leftovers would show up as double rows.
    void updateUiData() {
        select(nullptr);
        pending_.clear();
        if (container_)
            container_->removeAllChildren();
        pages_.clear();
        unscheduleUpdate();
        if (scrollView_)
            scrollView_->setYeMian(1, 1);
        fillPending();
        // Runs the frame update only while rows are waiting; createNextRow stops it after the last
        // one.
        if (!pending_.empty() && container_)
            scheduleUpdate();
        updateBtnFrame();
    }

    // Changes the one row in place and stops at the first match, so the selection and the scroll
    // position survive a name that arrives late.
    void set_name(RoleId id, const std::string& name) {
        for (const Ref<ListItemBok<FriendItem>>& page : pages_) {
            for (size_t index = 0; index < page->size(); ++index) {
                if (FriendItem* row = page->_at(index); row->info().roleId == id)
                    return row->set_name(id, name);
            }
        }
    }

    int currentTab() const { return tab_; }
    size_t pendingRows() const { return pending_.size(); }

private:
    void music() { playSound(kSoundPageTurned); }

    void showCaptions() {
        for (int caption = 0; caption < kCaptionCount; ++caption) {
            const bool shown = tab_ != kTabRecent || caption == 0;
            setNodeVisible(childOf(mainPanel_, kTagListFrame, kTagFirstCaption + caption), shown);
        }
    }

    // Ignores a touch that was no tap and a tap on the tab already shown. The new tab has to be
    // stored before updateUiData runs, since the rows, the options and the captions are all chosen
    // by it.
    void on_TouchOption(TouchSprite* sprite, bool tapped) {
        if (!tapped || !sprite || sprite->tag() == tab_)
            return;
        tab_ = sprite->tag();
        if (Node* marker = childOf(mainPanel_, kTagTabMarker))
            marker->setPosition(sprite->position());
        updateUiData();
        showCaptions();
    }

    void fillPending() {
        switch (tab_) {
        case kTabFriends: {
            // Friends who are online come before the others, each group by level: online 10 and 50
            // with offline 99 gives 50, 10, 99.
            std::vector<Xfrendinfo_> online;
            std::vector<Xfrendinfo_> offline;
            for (const tagFriendInfo_& contact : social().friends())
                (contact.online == 1 ? online : offline).push_back(rowOf(contact));
            friendLevelsSort(online);
            friendLevelsSort(offline);
            pending_ = std::move(online);
            pending_.insert(pending_.end(), offline.begin(), offline.end());
            break;
        }
        case kTabRecent:
            for (const tagFriendGeneralInfo& contact : social().recentContacts())
                pending_.push_back(onlineRowOf(contact));
            break;
        case kTabBlacklist:
            for (const tagBlackInfo_& contact : social().blacklist())
                pending_.push_back(onlineRowOf(contact));
            break;
        case kTabNearby: {
            std::vector<tagFriendGeneralInfo> nearby;
            // A snapshot: players who come or go afterwards show only at the next rebuild.
            SocialMgr::get_FuJing(nearby);
            for (const tagFriendGeneralInfo& contact : nearby)
                pending_.push_back(onlineRowOf(contact));
            break;
        }
        default:
            break;
        }
        // The friends are already sorted group by group, and sorting them again as a whole would
        // mix the offline ones in by level.
        if (tab_ != kTabFriends)
            friendLevelsSort(pending_);
    }

    // Makes one row per frame, which spreads the cost of a long list over many frames. It ends the
    // update itself once nothing is waiting or there is nowhere to put a row.
    void createNextRow() {
        if (pending_.empty() || !container_ || !scrollView_)
            return unscheduleUpdate();
        // The page is made with the first row after a rebuild, and the later rows join it, so
        // pages_ holds one page at most.
        if (pages_.empty()) {
            Ref<ListItemBok<FriendItem>> page = ListItemBok<FriendItem>::create();
            page->initWith(scrollView_);
            container_->addChild(page);
            pages_.push_back(page);
        }
        ListItemBok<FriendItem>& page = *pages_.back();
        if (Ref<FriendItem> row = FriendItem::openui()) {
            row->set_date(tab_, pending_.front());
            page.addItme(row);
            page.updateDisplayWN(1, 0, 0);
            // The container grows with the page, and only then is the offset taken, because it
            // depends on that size. With y pointing up, the lowest offset shows the top of the
            // list, so the view stays at the first row while more are added below.
            container_->setContentSize(page.contentSize());
            if (engine::ScrollView* view = scrollView_->scrollView())
                view->setContentOffset({0, view->minContainerOffset().y});
        }
        // Removed even if its layout failed to load; otherwise the same row would be tried again
        // in every frame.
        pending_.erase(pending_.begin());
        if (pending_.empty())
            unscheduleUpdate();
    }

    FriendItem* rowUnder(const Touch& touch) const {
        for (const Ref<ListItemBok<FriendItem>>& page : pages_) {
            if (FriendItem* row = page->onTouch(touch))
                return row;
        }
        return nullptr;
    }

    // Keeps at most one row highlighted. The old row is reached through a weak reference, which is
    // null if a rebuild has destroyed it.
    void select(FriendItem* row) {
        if (FriendItem* old = selected_)
            old->set_select(false);
        selected_ = row;
        if (row)
            row->set_select(true);
    }

    void hideOptions() {
        if (!optionPanel_)
            return;
        optionPanel_->setVisible(false);
        // Besides being hidden, the panel is parked well outside the window: for a layer of 960 by
        // 640 at (1920, 1280). showOptionsAt brings it back.
        optionPanel_->setPosition(Vec2(contentSize().width, contentSize().height) * 2.0F);
    }

    void showOptionsAt(Vec2 point) {
        if (!optionPanel_)
            return;
        const Size size = optionPanel_->contentSize();
        // Neither coordinate goes below the panel's own size. With a panel of 120 by 200, a tap at
        // (50, 300) places it at (120, 300).
        optionPanel_->setPosition({std::max(point.x, size.width), std::max(point.y, size.height)});
        optionPanel_->setVisible(true);
    }

    // Fits the panel to the current tab. All buttons are shown again first, because the tab before
    // may have hidden some that this one needs.
    void updateBtnFrame() {
        hideOptions();
        for (engine::Button* button : options_)
            setNodeVisible(button, true);
        setBtnTitle(options_[kOptionDelete], kDelete, kFontSmall);
        setNodeVisible(options_[kOptionCopyName], false);
        if (tab_ >= 0 && tab_ < kTabCount) {
            for (const int option : kHiddenOptions[tab_])
                setNodeVisible(options_[option], false);
        }
        float height = 0;
        std::vector<engine::Button*> shown;
        for (engine::Button* button : options_) {
            // Hidden buttons are also disabled, and take no room in the stack.
            const bool visible = button && button->isVisible();
            setBtnEnabled(button, visible);
            if (visible) {
                shown.push_back(button);
                height += button->contentSize().height;
            }
        }
        // Stacked from the top down, in the order of their options.
        float above = 0;
        // Three buttons 40 high give a height of 120 and are placed at y 100, 60 and 20.
        for (engine::Button* button : shown) {
            const Size size = button->contentSize();
            button->setPosition({size.width / 2, height - above - size.height / 2});
            above += size.height;
        }
        // The width is that of the first button, even on a tab that hides it. showOptionsAt relies
        // on this size to place the panel.
        if (optionPanel_ && options_[0])
            optionPanel_->setContentSize({options_[0]->contentSize().width, height});
    }

    void onBtnPressed(Node* sender) {
        if (sender && optionPanel_ && optionPanel_->isVisible())
            onOption(sender->tag());
    }

    void onOption(int option) {
        FriendItem* row = selected_;
        // Empty when nothing is selected, or when the list was rebuilt after the tap.
        if (!row)
            return;
        // The options may close the window, and with it the row.
        const Xfrendinfo_ info = row->info();
        hideOptions();
        switch (tab_) {
        case kTabFriends:
            return onFriendListBtnPressed(option, info);
        case kTabRecent:
            return on_LatelyPersonBtnPressed(option, info);
        case kTabBlacklist:
            return onBlackListBtnPressed(option, info);
        case kTabNearby:
            return onNearByBtnPressed(option, info);
        default:
            return;
        }
    }

    static bool isBlacklisted(RoleId id) { return social().has_black(id); }

    // Does nothing until the name is known, since the chat is opened by id and name together. The
    // signal goes out before the window closes.
    static void chatTo(RoleId id) {
        if (const std::optional<std::string> name = knownName(id)) {
            social().privateChatAsked.emit(id, *name);
            closeFrame();
        }
    }

    // Closes the window and the background it stands on. It and its callers chatTo and onLookRole
    // are static, so they use no member of a layer that may be gone after the close.
    static void closeFrame() {
        FriendUi::close();
        UiMgr::getInstance()->closeUi(kUiBackground);
    }

    static void onLookRole(RoleId id) {
        if (id == kNoId)
            return;
        closeFrame();
        UiMgr::getInstance()->openUi(kUiRoleLook);
        RemoteRoleStateMgr::getInstance()->RefreshRemoteRoleAllInfo(id);
    }

    static void copyName(const Xfrendinfo_& info) {
        const std::u16string name = toUtf16(info.name.str());
        social().set_cpyRoleName(name.c_str(), info.roleId);
    }

    // Looking, inviting and tracking need the friend to be online and otherwise show a tip;
    // chatting is open to offline friends too.
    void onFriendListBtnPressed(int option, const Xfrendinfo_& info) {
        const RoleId id = info.roleId;
        const bool offline = info.online != 1;
        if (id == kNoId)
            return;
        switch (option) {
        case kOptionLook:
            return offline ? showTip(kOfflineNoEquipment) : onLookRole(id);
        case kOptionChat:
            return chatTo(id);
        case kOptionInvite:
            if (isBlacklisted(id))
                return;
            return offline ? showTip(kOffline) : TeamMgr::getInstance()->MakeTeammate(id);
        case kOptionCopyName:
            return copyName(info);
        case kOptionBlacklist:
            if (!isBlacklisted(id))
                social().onAddBlack(id);
            return;
        case kOptionDelete:
            // Only puts the question to the player. The friend is still listed in the rebuild that
            // follows, and leaves the list when the server confirms.
            social().onDelFriend(id);
            return updateUiData();
        case kOptionTrack:
            return offline ? showTip(kOffline, kShortTipSeconds)
                           : RemoteRolePosMgr::getInstance()->onSendCmdRRoleIDfoPos(id);
        default:
            return;
        }
    }

    // Options that do not apply to a role, such as befriending a friend or chatting with someone
    // blacklisted, pass without a tip here, unlike on the nearby tab.
    void on_LatelyPersonBtnPressed(int option, const Xfrendinfo_& info) {
        const RoleId id = info.roleId;
        switch (option) {
        case kOptionAddFriend:
            if (!social().has_friend(id) && !isBlacklisted(id))
                social().onAddFriend(id);
            return;
        case kOptionChat:
            if (!isBlacklisted(id))
                chatTo(id);
            return;
        case kOptionInvite: {
            const LocalPlayer* player = localPlayer();
            // A recent contact may be anywhere, so the invitation goes out only if the role is on
            // the map and the local player is not in a static state.
            if (!isBlacklisted(id) && RoleManager::getInstance()->findRole(id) && player &&
                !player->isRoleInStaticState())
                TeamMgr::getInstance()->MakeTeammate(id);
            return;
        }
        case kOptionCopyName:
            return copyName(info);
        case kOptionBlacklist:
            if (!isBlacklisted(id))
                social().onAddBlack(id);
            return;
        case kOptionDelete:
            social().del_LatelyPerson(id);
            // Rebuilt right away, with no answer from the server to wait for.
            return updateUiData();
        default:
            return;
        }
    }

    void onBlackListBtnPressed(int option, const Xfrendinfo_& info) {
        const RoleId id = info.roleId;
        switch (option) {
        case kOptionLook:
            return onLookRole(id);
        case kOptionCopyName:
            return copyName(info);
        case kOptionDelete:
            // Leaves the window as it is; onServerDelBlack has it rebuilt after the row is gone.
            return social().onDelBlack(id);
        case kOptionTrack:
            return info.online == 1 ? RemoteRolePosMgr::getInstance()->onSendCmdRRoleIDfoPos(id)
                                    : showTip(kOffline, kShortTipSeconds);
        default:
            return;
        }
    }

    // Each refusal is explained by a tip. For befriending, being a friend already is tested before
    // the blacklist.
    void onNearByBtnPressed(int option, const Xfrendinfo_& info) {
        const RoleId id = info.roleId;
        const bool blacklisted = isBlacklisted(id);
        switch (option) {
        case kOptionAddFriend:
            if (social().has_friend(id))
                return showTipText(kIsFriend);
            return blacklisted ? showTipText(kIsBlacklisted) : social().onAddFriend(id);
        case kOptionLook:
            return onLookRole(id);
        case kOptionChat:
            return blacklisted ? showTipText(kIsBlacklisted) : chatTo(id);
        case kOptionInvite:
            return blacklisted ? showTipText(kIsBlacklisted) : TeamMgr::getInstance()->MakeTeammate(id);
        case kOptionCopyName:
            return copyName(info);
        case kOptionBlacklist:
            return blacklisted ? showTipText(kIsBlacklisted) : social().onAddBlack(id);
        default:
            return;
        }
    }

    Node* mainPanel_ = nullptr;
    Node* optionPanel_ = nullptr;
    std::array<engine::Button*, kOptionCount> options_{};
    std::vector<Ref<ListItemBok<FriendItem>>> pages_;
    Node* listHost_ = nullptr;
    Ref<myScrollView> scrollView_;
    Node* container_ = nullptr;
    // Copies of the contacts, so a change to the manager's lists while rows are still being made
    // cannot leave them dangling.
    std::vector<Xfrendinfo_> pending_;
    int tab_ = kTabFriends;
    Vec2 touchStart_{};
    // Weak, because a rebuild destroys the rows without asking who still points at them.
    Weak<FriendItem> selected_;
};

Ref<Node> FriendUi::openUi() {
    return loadLayout<FriendUiLayer, FriendItem>("friendui");
}

// The social manager passes this to notifyUi after it has changed a list, so the rebuild reads the
// new contents.
void FriendUi::updateUiData() {
    tellLayer(&FriendUiLayer::updateUiData);
}

void FriendUi::set_name(RoleId id, const std::string& name) {
    tellLayer(&FriendUiLayer::set_name, id, name);
}
