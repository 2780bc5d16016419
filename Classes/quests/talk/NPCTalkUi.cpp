/*
 * Runs the talk window: one frame with a name and a portrait, and three pages of which at most one
 * is current. openUi() loads the layout and prepares the pages hidden. Each setData() then goes
 * through showPage(), which names the NPC, switches to the page and fills it. Taps on the window
 * are passed to the current page, while the buttons act through the selectors.
 */
#include "quests/talk/NPCTalkUi.h"

#include "quests/guide/NewPlayerGuider.h"
#include "quests/talk/NPCShopNode.h"
#include "quests/talk/NPCTalkNode.h"
#include "quests/talk/NPCTaskNode.h"
#include "render/NineSliceSprite.h"
#include "render/SpriteFrameCache.h"
#include "ui/WindowKit.h"
#include "world/roles/Role.h"
#include "world/roles/RoleRegistry.h"

namespace {

enum Tag : int {
    kTagFrame,
    kTagName,
    kTagPortraitPlace,
    kTagTalkPage,
    kTagQuestPage,
    kTagShopPage,
    kTagSecondTouchArea,
    kTagPortrait,
    kTagBackdrop,
};

constexpr float kPortraitScale = 0.65F;

} // namespace

class NPCTalkUiLayer : public UiLayer {
public:
    /// The window is not opened without all three.
    NPCTalkNode* talkPage = nullptr;
    NPCTaskNode* questPage = nullptr;
    NPCShopNode* shopPage = nullptr;

    Selectors selectors() override {
        return {{"onCloseBtn", [] { NPCTalkUi::close(); }},
                {"onTaskOptBtnPressed", &NPCTalkUiLayer::actOnQuest},
                {"onPrepageBtn", [this] { shopPage->goPrePage(); }},
                {"onNextpageBtn", [this] { shopPage->goNextPage(); }},
                {"onBackBtn", &NPCTalkUiLayer::leaveShop}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        stretchBackdrop();
        // The pages start hidden and none is current until the first setData().
        talkPage = preparePage<NPCTalkNode>(kTagTalkPage);
        questPage = preparePage<NPCTaskNode>(kTagQuestPage);
        shopPage = preparePage<NPCShopNode>(kTagShopPage);
        portrait_ = Sprite::create();
        portrait_->setScale(kPortraitScale);
        if (const Node* place = child(kTagPortraitPlace))
            portrait_->setPosition(place->position());
        addChild(portrait_, 0, kTagPortrait);
        swallowTouches();
    }

    bool ccTouchBegan(const Touch& touch) override { return isOnPages(touch); }

    /// Shows the NPC, unless it has left the map.
    void setNpcId(RoleId roleId) {
        const Role* npc = RoleManager::getInstance()->findRole(roleId);
        // The old name and portrait stay in this case, and showPage() still goes on to show and
        // fill the page.
        if (!npc)
            return;
        setLabelString(child(kTagName), npc->getNameUtf8());
        if (SpriteFrame* frame = engine::SpriteFrameCache::instance().find(npc->getHeadFrameName()))
            portrait_->setFrame(frame);
    }

    void changeCurrentUi(NPCUiNode* page) {
        // Filling the current page again, with another quest for example, does not hide and show
        // it.
        if (page == current_)
            return;
        if (current_)
            current_->hide();
        current_ = page;
        page->show();
    }

    bool isCurrent(const NPCUiNode* page) const { return page == current_; }

private:
    template <class Page>
    Page* preparePage(Tag tag) {
        // initNode() must run before hide(): it records the height at which the layout put the
        // page, and hide() moves the page away from there. In the other order show() would bring
        // the page back to a place off the screen. A page that the layout lacks stays null, and
        // openUi() then refuses the window.
        Page* page = child<Page>(tag);
        if (page) {
            page->initNode();
            page->hide();
        }
        return page;
    }

    void stretchBackdrop() {
        if (auto* backdrop = child<engine::NineSliceSprite>(kTagBackdrop)) {
            const Size screen = engine::screenSize();
            const Size size = backdrop->contentSize();
            // Each axis has its own factor: a backdrop of 400 by 300 on a screen of 1200 by 600 is
            // scaled by 3 and by 2.
            backdrop->setScale({screen.width / size.width, screen.height / size.height});
        }
    }

    bool isOnPages(const Touch& touch) const {
        return isTouchOnNodeContent(child(kTagFrame), touch) || isTouchOnNodeContent(child(kTagSecondTouchArea), touch);
    }

    void onTap(const Touch& touch) override {
        if (current_ && isOnPages(touch))
            current_->onTouch(touch);
    }

    void actOnQuest() {
        // act() takes the quest from the page, so it runs before the window is closed.
        questPage->act();
        NPCTalkUi::close();
    }

    void leaveShop() {
        // The menu page still holds the options of its last setData(), so going back needs no new
        // data.
        if (isCurrent(shopPage))
            changeCurrentUi(talkPage);
    }

    Ref<Sprite> portrait_;
    NPCUiNode* current_ = nullptr;
};

namespace {

/// Makes a page of the open window current, under its NPC's name, and fills it.
template <class Page, class Data>
bool showPage(Page* NPCTalkUiLayer::*page, const Data& data) {
    NPCTalkUiLayer* window = NPCTalkUi::layer();
    if (!window)
        return false;
    window->setNpcId(data.npcRoleId);
    // The page is shown before it is filled, because the shop page measures its list on the screen
    // while it makes the cells.
    window->changeCurrentUi(window->*page);
    (window->*page)->setData(data);
    return true;
}

} // namespace

Ref<Node> NPCTalkUi::openUi() {
    UiMgr::getInstance()->closeUi(kUiBackground);
    const auto window = loadLayout<NPCTalkUiLayer, NPCTalkNode, NPCTaskNode, NPCShopNode>("npctalkui");
    return window && window->talkPage && window->questPage && window->shopPage ? window : nullptr;
}

void NPCTalkUi::setData(const NpcTalkNodeData& menu) {
    showPage(&NPCTalkUiLayer::talkPage, menu);
}

void NPCTalkUi::setData(const NpcTaskNodeData& quest) {
    // The guide hears of the quest only if the window was open to show it. The menu page informs
    // the guide in its own setData().
    if (showPage(&NPCTalkUiLayer::questPage, quest))
        NewPlayerGuider::getInstance()->onNpcTaskTalkShow(quest.questId);
}

void NPCTalkUi::setData(const NpcShopData& shop) {
    showPage(&NPCTalkUiLayer::shopPage, shop);
}

void NPCTalkUi::onJinbiChanged() {
    if (const NPCTalkUiLayer* window = layer())
        window->shopPage->updateMoney();
}

Rect NPCTalkUi::getTalkItemRect(int index) {
    const NPCTalkUiLayer* window = layer();
    // A page that is not current has been moved up by a screen height, so its rows would give a
    // rectangle where nothing can be seen.
    return window && ensure(window->isCurrent(window->talkPage)) ? window->talkPage->getItemRect(index) : Rect();
}

Rect NPCTalkUi::getTaskBtnPos() {
    const NPCTalkUiLayer* window = layer();
    return window && ensure(window->isCurrent(window->questPage)) ? window->questPage->getButtonRect() : Rect();
}
