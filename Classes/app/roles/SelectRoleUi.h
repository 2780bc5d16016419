// The selection screen: the account's roles in a column, the selected one at full size, and what can be done with it.
#pragma once

#include "app/roles/selectRoleItme.h"
#include "ui/layout/UiLayer.h"
#include "ui/layout/UiLoaders.h"
#include "ui/lists/ScrollingCells.h"

/// The root of the screen's layout.
class SelectRoleUiLoaderLayer : public UiLayer {
public:
    /// Lists the controller's roles anew and selects the first.
    void updateSelectR();
    void SelectRoleView(RoleId id);
    /// Also scrolls to the end of the list, where a new role is.
    void setShowRole(RoleId id);
    /// 0 when none is selected.
    RoleId getSelectRoleId() const;
    void Renamed(RoleId id, const std::string& name);

    void onRemoveHeroSelectFunc();

    Selectors selectors() override;
    void onNodeLoaded() override;
    bool ccTouchBegan(const Touch& touch) override;

private:
    void onTap(const Touch& touch) override;
    void addFreePlace(selectRoleItme::Kind kind);
    selectRoleItme* findRow(RoleId id) const;
    void showFigure(const selectRoleItme* row);
    void clearNewName();

    void onPlayBtn();
    void onRemoveRoleBtn();
    void onRenamedBtn();
    void onBackServeBtn();

    ScrollingCells<selectRoleItme> rows_;
    Ref<MarkupTextField> newName_;
    Weak<Node> deletionBox_;
};

using SelectRoleUiLoader = UiLayerLoader<SelectRoleUiLoaderLayer>;

class SelectRoleUi : public engine::Layer {
public:
    /// Null when the layout fails.
    static Ref<SelectRoleUi> create() { return make<SelectRoleUi>(); }

    bool init() override;

    void updateSelectR() { layer_->updateSelectR(); }
    void SelectRoleView(RoleId id) { layer_->SelectRoleView(id); }
    void setShowRole(RoleId id) { layer_->setShowRole(id); }
    RoleId getSelectRoleId() const { return layer_->getSelectRoleId(); }
    void Renamed(RoleId id, const std::string& name) { layer_->Renamed(id, name); }

private:
    Ref<SelectRoleUiLoaderLayer> layer_;
};
