/*
 * Shows the current map as a scrollable picture with marks on it, beside a list of creatures to
 * walk to. Map positions are multiplied by kScale to lie on the picture, and a tap is divided by
 * it to become a walking goal. The marks are placed anew at every update, while the list is
 * rebuilt only on loading and when a filter changes. The filter choices are kept in the WorldMapUi
 * object and so outlast this layer. Once the picture of the world is open, taps leave that view
 * instead of starting a walk.
 */
#include "app/hud/WorldMapUi.h"

#include "app/hud/MapMarks.h"
#include "combat/autoplay/AutoActionMgr.h"
#include "controls/ScrollView.h"
#include "render/Texture.h"
#include "social/team/TeamMgr.h"
#include "trade/player/ExchangeBusinessMgr.h"
#include "ui/WindowKit.h"
#include "ui/lists/VerticalList.h"
#include "ui/widgets/CheckButton.h"
#include "world/map/MapManager.h"
#include "world/map/MiniMapGenerate.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

constexpr int kTagMapName = 0;
constexpr int kTagMapArea = 1;
constexpr int kTagNpcFilter = 2;
constexpr int kTagMonsterFilter = 3;
constexpr int kTagListArea = 4;
constexpr int kTagBackground = 5;

/// In a row of the list of destinations.
constexpr int kTagAimLabel = 0;

constexpr float kScale = MapManager::kMiniMapScale;
/// How much room there is to scroll around the picture, as a share of the view.
constexpr float kScrollRoom = 0.7F;
/// Marks are larger here than on the mini map.
constexpr float kMarkScale = 1.5F;
constexpr float kTeammateNameLift = 10;
constexpr uint32_t kOpaqueBlack = 0xFF000000;
/// The corner of the world's picture that closes the window.
constexpr Rect kExitCorner{0, 0, 100, 100};

constexpr Color kSelectedAimColor{255, 240, 1};
constexpr int kSelectedAimFontSize = 20;

// Each axis is scaled on its own, so the sprite fills the screen without keeping its proportions:
// 512 by 512 on a screen of 1024 by 768 is scaled by 2 and 1.5. The corner is given in the
// parent's coordinates.
void coverScreen(Sprite& sprite, Vec2 corner) {
    sprite.setAnchor(engine::kAnchorBottomLeft);
    sprite.setScale(engine::screenSize().toVec2() / sprite.contentSize().toVec2());
    sprite.setPosition(corner);
}

/// A destination in the list.
class MapAimItem : public ListItem {
public:
    MapAimItem() : label_(MarkupLabel::create("", kFontNormal, kDialogTextColor)) {
        label_->setAnchor(engine::kAnchorTopLeft);
        node()->addChild(label_, 0, kTagAimLabel);
    }

    // The point stays in map coordinates, not scaled to the picture, because runPathTo() takes it
    // as it is.
    void setData(const std::string& name, Vec2 point) {
        label_->setString(name);
        point_ = point;
    }

    // The row is as large as its label, so selecting it, which changes the font size, can change
    // the row's size too.
    Size getContentSize() const override { return label_->contentSize(); }

    void onSelectChanged(bool selected) override {
        label_->setColor(selected ? kSelectedAimColor : kDialogTextColor);
        label_->setFontSize(selected ? kSelectedAimFontSize : kFontNormal);
    }

    void onTouch(const Touch&) override {
        // Automatic play stops even if the checks below then prevent the walk.
        AutoActionMgr::getInstance()->stop();
        LocalPlayer* player = localPlayer();
        if (!player || player->isInRoleStateAny(kAttrPractice) || player->isInRoleStateAny(kAttrStall))
            return;
        // During a trade the tap only cancels the trade; walking takes another tap.
        if (player->isInRoleStateAny(kAttrTrading))
            ExchangeBusinessMgr::getInstance()->CancleExchange();
        else
            player->runPathTo(point_);
    }

private:
    Ref<MarkupLabel> label_;
    Vec2 point_{0, 0};
};

} // namespace

/// The layout may scale the map area to magnify the picture; marks and names keep their size.
class WorldMapUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onCloseBtn", &WorldMapUiLayer::onCloseBtn}, {"onWorldMapBtn", &WorldMapUiLayer::showWorldMap}};
    }

    void onNodeLoaded() override;
    void update(float seconds) override;
    void setScrollViewOffset(Vec2) {}

private:
    void setUpBackground();
    void setUpFilter(int tag, bool checked);
    void setUpPicture();
    void onAimListFilterChanged(CheckButton* button, bool checked);
    void updateAimList();
    void markTeammates();
    void showWorldMap();
    void onCloseBtn();
    void onTap(const Touch& touch) override;

    // Null if the layout has no such node. Then the picture and the marks are not created and
    // update() is not scheduled.
    Node* mapArea_ = nullptr;
    Node* listArea_ = nullptr;
    Ref<Sprite> picture_;
    Ref<MapMarks> marks_;
    // Empty until the world's picture is opened; onTap() goes by it to choose between the two
    // views.
    Ref<Sprite> worldPicture_;
    // One label for each teammate who has been on this map, hidden and shown again instead of
    // being created at every update.
    std::map<RoleId, Ref<MarkupLabel>> teammateNames_;
    VerticalList<MapAimItem> aims_;
};

Ref<Node> WorldMapUi::openUi() {
    playSound(kSoundWindowOpen);
    return loadLayout<WorldMapUiLayer>("worldMapUi");
}

void WorldMapUiLayer::onNodeLoaded() {
    centerOnScreen();
    setUpBackground();
    const MapManager* maps = MapManager::getInstance();
    setLabelString(child(kTagMapName), maps->getMapName(maps->getCurMapId()));
    // The filters are set before the list is built, since updateAimList() reads the check buttons
    // and not these flags.
    if (const WorldMapUi* window = findUi<WorldMapUi>()) {
        setUpFilter(kTagNpcFilter, window->showNpcs);
        setUpFilter(kTagMonsterFilter, window->showMonsters);
    }

    mapArea_ = child(kTagMapArea);
    if (mapArea_) {
        setUpPicture();
        // Places the marks at once instead of waiting for the first scheduled update.
        // setUpPicture() has to come first, because it creates marks_, which update() uses without
        // a check.
        update(0);
        scheduleUpdate();
    }
    listArea_ = child(kTagListArea);
    if (listArea_) {
        aims_.showSelectSprite = true;
        aims_.setSelectSpriteFrame("mainui_aim_selected");
        aims_.showIn(listArea_);
        updateAimList();
    }
    swallowTouches();
}

void WorldMapUiLayer::setUpBackground() {
    if (auto* background = child<Sprite>(kTagBackground)) {
        background->setTexture(UiMgr::generatorTexture2x2(kOpaqueBlack));
        // The layer is shifted from the screen's corner by the offset; the negated offset takes
        // the background back to that corner.
        coverScreen(*background, -UiMgr::getOffset());
    }
}

void WorldMapUiLayer::setUpFilter(int tag, bool checked) {
    if (auto* filter = child<CheckButton>(tag)) {
        filter->setCheck(checked, true);
        // Connected after the state is set, so that this first setting does not reach the handler
        // and rebuild the list too early.
        filter->stateSignal.connect(this, &WorldMapUiLayer::onAimListFilterChanged);
    }
}

void WorldMapUiLayer::setUpPicture() {
    const MiniMapGenerate* generator = MapManager::getInstance()->blockPicture(kScale);
    // Without a generated picture an empty sprite takes its place, so the marks and names still
    // have a parent.
    picture_ = generator ? Sprite::create(SpriteFrame::create(generator->getTexture(), generator->getRect()))
                         : Sprite::create();
    picture_->setFlipY(true);
    // Dividing by the area's scale cancels its magnification: in an area scaled by 2 the marks get
    // 0.75 and appear at 1.5.
    marks_ = MapMarks::create(kMarkScale / mapArea_->scaleX());
    picture_->addChild(marks_);

    const auto view = engine::ScrollView::create(mapArea_->contentSize(), engine::ScrollDirection::Both);
    mapArea_->addChild(view);
    // The container exceeds the picture by this much, half of it on each side. With a view 400
    // wide and a picture 1000 wide, the room is 280, the container 1280, and the picture begins at
    // 140.
    const Vec2 room = view->viewSize().toVec2() * kScrollRoom;
    const Size pictureSize = picture_->contentSize();
    Node* container = view->container();
    container->setContentSize({room.x + pictureSize.width, room.y + pictureSize.height});
    picture_->setPosition(container->contentSize().center());
    container->addChild(picture_);

    // The middle of the scroll range, which remains in force if there is no local player.
    view->setContentOffset((view->minContainerOffset() + view->maxContainerOffset()) / 2.0F);
    if (const LocalPlayer* player = localPlayer()) {
        // The player's point in the container, past the margin of half the room. With the widths
        // above and a scaled position of 500, the focus is 140 + 500 = 640 and the offset 200 -
        // 640 = -440. Clamping keeps a player near the edge from scrolling the view out of range.
        const Vec2 focus = room / 2.0F + player->getPosition() * kScale;
        view->setContentOffset(view->clampOffset(view->viewSize().center() - focus), true);
    }
}

// Both filters report here and the tag tells them apart. The choice is stored for the next
// opening, but the list itself is built from the buttons.
void WorldMapUiLayer::onAimListFilterChanged(CheckButton* button, bool checked) {
    if (WorldMapUi* window = findUi<WorldMapUi>())
        (button->tag() == kTagNpcFilter ? window->showNpcs : window->showMonsters) = checked;
    updateAimList();
}

void WorldMapUiLayer::updateAimList() {
    const auto addAims = [this](int filterTag, const std::vector<MapManager::CreatureInfo>& creatures) {
        // A filter that the layout lacks counts as unchecked, so its creatures are left out.
        const auto* filter = childByTag<CheckButton>(filterTag);
        if (!filter || !filter->isChecked())
            return;
        for (const MapManager::CreatureInfo& creature : creatures)
            aims_.emplaceItem()->setData(creature.name, creature.position);
    };
    // Emptied first, since each filter appends its creatures; characters come before monsters, and
    // the display is refreshed once at the end.
    aims_.clear();
    addAims(kTagNpcFilter, MapManager::getInstance()->getNpcInfo());
    addAims(kTagMonsterFilter, MapManager::getInstance()->getMonsterInfo());
    aims_.updateDisplay();
}

void WorldMapUiLayer::update(float) {
    const MapManager* maps = MapManager::getInstance();
    // All marks are placed between preUpdate() and afterUpdate(). The filters play no part here:
    // they thin out the list, not the marks.
    marks_->preUpdate();
    for (const MapManager::CreatureInfo& npc : maps->getNpcInfo())
        marks_->place(MapMark::Npc, npc.position * kScale);
    for (const MapManager::CreatureInfo& monster : maps->getMonsterInfo())
        marks_->place(MapMark::Monster, monster.position * kScale);
    for (const auto& [number, trigger] : maps->getMapEntry())
        marks_->place(MapMark::Transfer, trigger.rect.center() * kScale);
    markTeammates();
    if (const LocalPlayer* player = localPlayer())
        marks_->placeSelf(player->getPosition() * kScale, player->getRoleAngle());
    marks_->afterUpdate();
}

void WorldMapUiLayer::markTeammates() {
    // Hiding every name first makes those of members who left the team or the map disappear; the
    // loop below shows the rest again.
    for (const auto& [id, name] : teammateNames_)
        name->setVisible(false);
    const float unmagnified = 1 / mapArea_->scaleX();
    for (const tagTeammateData& member : TeamMgr::getInstance()->members()) {
        if (member.roleId == kNoId || member.mapId != MapManager::getInstance()->getCurMapId())
            continue;
        const Vec2 point = Vec2(member.posX, member.posY) * kScale;
        marks_->place(MapMark::Friend, point);
        // The lookup adds an empty entry for a new member, and the reference lets the label
        // created below be stored in it. Later updates move the label but do not renew its text.
        Ref<MarkupLabel>& name = teammateNames_[member.roleId];
        if (!name) {
            name = MarkupLabel::create(member.name, kFontSmall);
            name->setScale(unmagnified);
            picture_->addChild(name);
        }
        name->setPosition(point + Vec2(0, kTeammateNameLift));
        name->setVisible(true);
    }
}

// The world's picture lies one screen to the right, and the layer moves over to it.
void WorldMapUiLayer::showWorldMap() {
    // A second press would otherwise add another picture. If loading fails, the member stays empty
    // and taps still go to the map.
    if (worldPicture_)
        return;
    worldPicture_ = Sprite::createFromFile(uiResourcePath("worldmap.jpg"));
    if (!worldPicture_)
        return;
    // Subtracting the offset makes the picture meet the screen's edge after the move. With a
    // screen 960 wide and an offset of 80, the picture lies at 880 in the layer and the layer
    // moves to -880, so the picture starts at 0.
    const Vec2 corner = Vec2(engine::screenSize().width, 0) - UiMgr::getOffset();
    coverScreen(*worldPicture_, corner);
    addChild(worldPicture_);
    setPositionX(-corner.x);
    playSound(kSoundConfirm);
}

void WorldMapUiLayer::onCloseBtn() {
    WorldMapUi::close();
    playSound(kSoundClose);
}

void WorldMapUiLayer::onTap(const Touch& touch) {
    if (worldPicture_) {
        // Compared in the picture's own coordinates, so the corner grows or shrinks with the
        // stretched picture.
        if (kExitCorner.contains(worldPicture_->toNodeSpace(touch.location)))
            return onCloseBtn();
        // Closing and opening again loads a new layer, which starts with the current map; no
        // member of this one is used after close().
        WorldMapUi::close();
        WorldMapUi::open();
    } else if (isTouchOnNodeContent(mapArea_, touch)) {
        // Reached only when the world's picture is not shown. The conversion to the picture's
        // space allows for scrolling and magnification, so only kScale remains to be undone.
        AutoActionMgr::getInstance()->stop();
        if (LocalPlayer* player = localPlayer())
            player->runPathTo(picture_->toNodeSpace(touch.location) / kScale);
    } else if (isTouchOnNodeContent(listArea_, touch)) {
        aims_.onTouch(touch);
    }
}
