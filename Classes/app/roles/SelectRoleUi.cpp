/*
 * Shows the account's roles as rows, with the selected one's figure beside them. updateSelectR
 * rebuilds the rows from SelectRole's list and fills up with free places. Taps and buttons then
 * work on the selected row, whose role id is what SelectRole asks for when it sends a request.
 * Renaming and deleting each put a box in between, so the list may have changed by the time the
 * player answers, and the code for both allows for that.
 */
#include "app/roles/SelectRoleUi.h"

#include "app/Backdrop.h"
#include "app/JavaBridge.h"
#include "app/login/ServerListUi.h"
#include "app/roles/RoleEntryTexts.h"
#include "app/roles/RoleFrames.h"
#include "app/roles/SelectRole.h"
#include "app/roles/YanZhenMessageBox.h"
#include "ui/WindowKit.h"
#include "ui/text/MarkupTextField.h"

using namespace role_entry_texts;

namespace {

using Kind = selectRoleItme::Kind;

constexpr int kTagFigure = 0;
constexpr int kTagClassMark = 1;
constexpr int kTagListArea = 2;
constexpr int kTagRenameFrame = 3;
constexpr int kTagBackdrop = 4;

// Limits the free places only, as the roles themselves are all listed.
constexpr size_t kMostRows = 15;

std::string escapeJson(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // Without the cast, the bytes of Chinese names could count as negative where char is
        // signed, and would be taken for control characters.
        if (static_cast<unsigned char>(character) < ' ')
            escaped += fmt::format("\\u{:04x}", static_cast<int>(character));
        else if (character == '"' || character == '\\')
            escaped += {'\\', character};
        else
            escaped += character;
    }
    return escaped;
}

// Reports nothing when the server list has no current zone and server to name.
void reportToChannel(const RoleInfo& role) {
    ServerZone::Zone zone;
    ServerZone::Server server;
    if (!ServerListUi::getInstance()->getCurData(zone, server))
        return;
    // Doubled braces in the pattern stand for single ones in the result. Names are escaped because
    // a quote in one would end its JSON string early.
    JselectRole("loginGameRole",
                fmt::format(R"({{"roleId":"{}","roleName":"{}","roleLevel":"{}","zoneId":"{}","zoneName":"{}-{}"}})",
                            role.id, escapeJson(role.name), role.level, ServerListUi::getInstance()->getcurid(),
                            escapeJson(zone.name), escapeJson(server.name)));
}

} // namespace

bool SelectRoleUi::init() {
    layer_ = loadLayout<SelectRoleUiLoaderLayer>("selectroleui");
    if (layer_)
        addChild(layer_);
    // Creation fails without the layout.
    return layer_;
}

Selectors SelectRoleUiLoaderLayer::selectors() {
    return {
        {"onPlayBtn", &SelectRoleUiLoaderLayer::onPlayBtn},
        {"onRemoveRoleBtn", &SelectRoleUiLoaderLayer::onRemoveRoleBtn},
        {"onRenamedBtn", &SelectRoleUiLoaderLayer::onRenamedBtn},
        {"onBackServeBtn", &SelectRoleUiLoaderLayer::onBackServeBtn},
    };
}

void SelectRoleUiLoaderLayer::onNodeLoaded() {
    centerOnScreen();
    stretchOverScreen(child(kTagBackdrop));
    rows_.showIn(child(kTagListArea));
    newName_ = createInputWithContent(child(kTagRenameFrame), kFontSmall, /*useNodeSize=*/false);
    if (newName_)
        addChild(newName_);
    swallowTouches(kTouchBehindWindow);
}

void SelectRoleUiLoaderLayer::updateSelectR() {
    // The box deletes whichever role is selected, and that is about to be another than the one it names.
    if (deletionBox_)
        deletionBox_->removeFromParent();

    rows_.clear();
    for (const RoleInfo& role : SelectRole::getInstance()->roles())
        rows_->addItme(selectRoleItme::forRole(role));
    // Done while only roles are listed, so that a free place cannot become the selected row.
    rows_.select(rows_->_at(0));
    showFigure(rows_.selected());

    // With 2 roles all three places are added, which makes 5 rows. With 13 the two for creation
    // reach the limit of 15 and the locked one is left out.
    for (const Kind kind : {Kind::CreateRole, Kind::CreateRole, Kind::Locked})
        addFreePlace(kind);
    // Waits until the last row has been added, so that the display covers the free places too.
    rows_->updateDisplay();
    rows_.scrollToTop();
}

void SelectRoleUiLoaderLayer::addFreePlace(Kind kind) {
    if (rows_->size() < kMostRows)
        rows_->addItme(selectRoleItme::forFreePlace(kind));
}

selectRoleItme* SelectRoleUiLoaderLayer::findRow(RoleId id) const {
    return rows_.find([id](const selectRoleItme& row) { return row.shows(id); });
}

void SelectRoleUiLoaderLayer::SelectRoleView(RoleId id) {
    rows_.select(findRow(id));
    showFigure(rows_.selected());
}

void SelectRoleUiLoaderLayer::setShowRole(RoleId id) {
    SelectRoleView(id);
    rows_->setPosition({0, 0});
}

// No row, or a role type without frames, hides both pictures, so that those of the role shown
// before do not linger.
void SelectRoleUiLoaderLayer::showFigure(const selectRoleItme* row) {
    const RoleFrames* frames = row ? framesOfRoleType(row->role().roleType) : nullptr;
    auto* figure = child<Sprite>(kTagFigure);
    auto* mark = child<Sprite>(kTagClassMark);
    setNodeVisible(figure, frames);
    setNodeVisible(mark, frames);
    if (frames) {
        showFrame(figure, frames->figure);
        showFrame(mark, frames->ofClass.largeMark);
    }
}

RoleId SelectRoleUiLoaderLayer::getSelectRoleId() const {
    return rows_.selected() ? rows_.selected()->role().id : 0;
}

void SelectRoleUiLoaderLayer::Renamed(RoleId id, const std::string& name) {
    // Only the row's text changes. Building the list again would move the selection back to the
    // first role.
    if (selectRoleItme* row = findRow(id))
        row->setroleinfoName(name);
    clearNewName();
}

void SelectRoleUiLoaderLayer::clearNewName() {
    setLabelString(newName_, "");
}

bool SelectRoleUiLoaderLayer::ccTouchBegan(const Touch& touch) {
    if (rows_.isUnder(touch))
        return true;
    // Touches outside the list may put the cursor in the name field but are not claimed here.
    focusIfTouched(newName_, touch);
    return false;
}

void SelectRoleUiLoaderLayer::onTap(const Touch& touch) {
    const selectRoleItme* row = rows_.cellUnder(touch);
    if (!row)
        return;
    // A locked place matches neither case, so tapping it does nothing.
    if (row->kind() == Kind::Role) {
        playSound(kSoundSelect);
        SelectRoleView(row->role().id);
    } else if (row->kind() == Kind::CreateRole) {
        playSound(kSoundEnter);
        SelectRole::getInstance()->onCreateNewBtnPressed();
    }
}

void SelectRoleUiLoaderLayer::onPlayBtn() {
    playSound(kSoundEnter2);
    // The report is made from the selected row before SelectRole sends the request and opens the
    // loading screen.
    if (const selectRoleItme* row = rows_.selected())
        reportToChannel(row->role());
    SelectRole::getInstance()->onBeginGameBtnPressed();
}

void SelectRoleUiLoaderLayer::onBackServeBtn() {
    playSound(kSoundEnter);
    SelectRole::getInstance()->onChangeServerBtnPressed();
}

void SelectRoleUiLoaderLayer::onRemoveRoleBtn() {
    const selectRoleItme* row = rows_.selected();
    if (!row)
        return;
    if (const auto box = loadLayout<YanZhenMessageBox>("yanzhenmessageboxui")) {
        // The box names the role that is selected now, while the deletion will go by the selection
        // at the time of the answer.
        box->set_roleName(row->role().name);
        engine::Director::instance().runningScene()->addChild(box);
        // Remembered so that updateSelectR can take the box away when the selection is about to
        // change.
        deletionBox_ = box;
    }
}

// Takes no id: SelectRole asks this screen for the selected role.
void SelectRoleUiLoaderLayer::onRemoveHeroSelectFunc() {
    SelectRole::getInstance()->onRemoveHeroBtnPeessd();
}

void SelectRoleUiLoaderLayer::onRenamedBtn() {
    const selectRoleItme* row = rows_.selected();
    if (!row || !newName_ || newName_->getString().empty())
        return;
    const std::string name = newName_->getString();
    // Holds copies of the id and the name, because the row may be gone and the field altered
    // before the player confirms. The field is emptied even if Inspection then turns the name
    // down.
    const auto rename = [this, id = row->role().id, name] {
        SelectRole::getInstance()->onRenamedName(id, name);
        clearNewName();
    };
    showConfirmBox(fmt::format(kAskRename, row->role().name, name)).onOk(this, rename);
}
