// The name plate above a role: name, guild and their colours.
#include "foundation/text/Utf.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleHooks.h"
#include "world/roles/RoleLayers.h"
#include "world/roles/RoleRegistry.h"
#include "world/roles/RoleTexts.h"
#include "world/roles/plates/RoleHeadBloodUi.h"

using namespace role_texts;

namespace {

// Counted in UTF-16 units, not in bytes or characters.
constexpr size_t kNameUnits = 32;
constexpr float kPlayerPlateY = 92;
constexpr float kPlateBelowTop = 8;

constexpr Color kFirstOffenceColor{255, 255, 48};
constexpr Color kGuildColor{255, 90, 0};
constexpr Color kCastleGuildColor{180, 0, 255};
constexpr Color kOwnGuildColor{0, 12, 255};

} // namespace

// Does nothing on a second call. Placeholders never get a plate here, which is why the setters
// below accept a missing one.
void Role::initBloodUi() {
    if (plate_ || creatureType_ == kCreatureProxy)
        return;
    plate_ = RoleHeadBloodUi::create();
    node_->addChild(plate_, kZRolePlate);
    if (creatureType_ == kCreaturePlayer)
        plate_->initPlayer();
    resetPlateHeight();
    // The health bar stays hidden until showRoleHeadHpUi(true).
    plate_->setHpVisiable(false);
}

void Role::resetPlateHeight() {
    if (!plate_)
        return;
    const bool isPlayer = creatureType_ == kCreaturePlayer;
    // Players have a fixed height; others depend on their creature's bounds, so a boundingH of 100
    // gives 92.
    plate_->setPositionY(isPlayer ? kPlayerPlateY : static_cast<float>(getCreatureInfo().boundingH) - kPlateBelowTop);
}

RoleHeadBloodUi* Role::getBloodUi() const {
    return plate_;
}

std::string Role::getNameUtf8() const {
    return plate_ ? plate_->getName() : std::string();
}

void Role::setName(std::u16string_view name) {
    // Cuts at the first null unit, as in a padded field. If there is none, find returns npos and
    // substr keeps the whole name.
    setName(toUtf8(name.substr(0, name.find(u'\0'))));
}

void Role::setName(std::string_view name) {
    // Without a plate the name is lost, name_ included, so initBloodUi has to run first.
    if (!plate_)
        return;
    // Only this copy is cut to 32 units; the plate gets the full text.
    name_ = toUtf16(name).substr(0, kNameUnits);
    plate_->setName(std::string(name));
    // A monster without an owner shows no name, but a pet does. The owner must be known before the
    // name is set.
    if (creatureType_ == kCreatureMonster && ownerId_ == kNoId)
        plate_->HideName();
}

void Role::setNameColor(Color color) {
    if (plate_)
        plate_->setNameColor(color);
}

void Role::setNameColor(int rgb) {
    // The casts keep the low eight bits of each shift: 0xFF5A00 becomes 255, 90, 0.
    setNameColor(Color{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)});
}

void Role::updateNameColor() {
    // Zero or less is white, 1 is yellow and 2 or more is red.
    const int pkValue = attributes_[kAttrPkValue];
    if (pkValue > 1)
        setNameColor(engine::kRed);
    else
        setNameColor(pkValue == 1 ? kFirstOffenceColor : engine::kWhite);
}

void Role::setGuild(uint32_t guildId) {
    guildId_ = guildId;
    RoleManager* roles = RoleManager::getInstance();
    const std::string name = guildId == kNoId ? std::string() : roles->getGuildName(id_, guildId);
    // Without a guild, or with a name not known, the plate's guild text is emptied and its colour
    // is left alone.
    if (name.empty()) {
        setGuildName(name);
    } else {
        const bool holdsCastle = guildId == roleHooks().getSBKGuildId();
        const bool isOwnGuild = localPlayer() && guildId == localPlayer()->getGuildId();
        const Color color = holdsCastle ? kCastleGuildColor : kGuildColor;
        setGuildName(holdsCastle ? name + kCastleGuildSuffix : name);
        // The own guild's colour wins over the castle's, but the suffix stays.
        setGuildNameColor(isOwnGuild ? kOwnGuildColor : color);
    }

    if (isLocalPlayer())
        roles->updatePlayerNameColor();
    else
        updateNameColor();
}

void Role::setGuildName(const std::string& name) {
    if (plate_)
        plate_->setGuildName(name);
}

void Role::setGuildNameColor(Color color) {
    if (plate_)
        plate_->setGuildNameColor(color);
}

void Role::showRoleHeadHpUi(bool show) {
    if (plate_)
        plate_->setHpVisiable(show);
}
