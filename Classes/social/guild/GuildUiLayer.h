// The root of the guild window: the current page, and the strip of tabs that a member of a guild sees.
#pragma once

#include "social/guild/GuildFrameUi.h"
#include "ui/layout/UiLayer.h"

class GuildNode;
class TouchSprite;

class GuildUiLayer : public UiLayer {
public:
    static Ref<GuildUiLayer> create() { return make<GuildUiLayer>(); }

    void onNodeLoaded() override;

    /// Builds the page anew, unless it is the one shown.
    void showUi(int page);
    GuildNode* getUiCurrentNode() const { return page_; }
    int currentPage() const { return pageNumber_; }
    virtual void UpdateDate();

    void onTouchBtn(TouchSprite* tab, bool tapped);

private:
    void hideTabs();

    GuildNode* page_ = nullptr;
    TouchSprite* chosenTab_ = nullptr;
    Node* tabs_ = nullptr;
    Vec2 tabsPosition_{};
    int pageNumber_ = -1;
};
