#include "world/roles/plates/RoleHeadBloodUi.h"

#include "foundation/config/CFGReader.h"
#include "foundation/text/TextUtil.h"
#include "foundation/text/Utf.h"
#include "render/ProgressTimer.h"
#include "render/Renderer.h"
#include "render/TexturePages.h"
#include "text/RichLabel.h"
#include "ui/helpers/NodeHelpers.h"
#include "ui/layout/UiLayouts.h"
#include "ui/text/MarkupLabel.h"
#include "world/roles/plates/HealthColor.h"
#include "world/roles/plates/RoleHeadBloodItem.h"

namespace {

constexpr float kNameY = 18;
constexpr float kHeightWithoutItem = 50;
constexpr Color kHealthy{47, 194, 18};

/// More than the longest names and whatever else hangs on a plate can cover.
constexpr Rect kFarthestReach{-400, -100, 800, 300};

std::string coloredText(Color color, std::string_view text) {
    return fmt::format(R"(<font face="font16" color="#{:02x}{:02x}{:02x}ff">{}</font>)", color.r, color.g, color.b,
                       MarkupLabel::convertLessSign(text));
}

/// The plate's copy of a frame of the interface sheet, in the pages that the figures and their names are drawn
/// from, so that a crowd of plates between figures does not switch textures. The copies stay for the process: there
/// are only a handful of them. They are found by what the frame shows, not by the frame, since the sheet's frames are
/// made anew whenever the sheet is read again.
SpriteFrame* sharedFrame(SpriteFrame* frame) {
    struct Copy {
        /// Held, so that its address cannot come back as another texture's.
        Ref<engine::Texture> texture;
        Rect rect;
        Vec2 offset;
        Size size;
        Ref<SpriteFrame> frame;
    };
    static std::vector<Copy> copies;
    // A frame of a sheet that lies in the pages already is drawn as it is, and lets its sheet go with the plate.
    if (!frame || engine::TexturePages::shared().holds(frame->texture()))
        return frame;
    const auto found = std::ranges::find_if(copies, [&](const Copy& copy) {
        return copy.texture == frame->texture() && copy.rect == frame->rect() && copy.offset == frame->offset() &&
               copy.size == frame->size();
    });
    if (found != copies.end())
        return found->frame;
    // One that does not fit the pages stands for itself, so that it is not tried again.
    Ref<SpriteFrame> copy = engine::TexturePages::shared().addFrame(*frame);
    return copies
        .emplace_back(frame->texture(), frame->rect(), frame->offset(), frame->size(),
                      copy ? copy : Ref<SpriteFrame>(frame))
        .frame;
}

void useSharedFrames(Node& node) {
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
        sprite->setFrame(sharedFrame(sprite->frame()));
    for (const Ref<Node>& child : node.children())
        useSharedFrames(*child);
}

} // namespace

bool RoleHeadBloodUi::init() {
    label_ = RichLabel::create();
    label_->setAnchor(engine::kAnchorCenter);
    label_->setPositionY(kNameY);
    addChild(label_);
    return true;
}

void RoleHeadBloodUi::initPlayer() {
    removeChild(std::exchange(barBack_, nullptr));
    removeChild(std::exchange(bar_, nullptr));
    if (playerItem_)
        return;
    playerItem_ = loadLayout<RoleHeadBloodItem>("RoleHeadBloodItem");
    if (!playerItem_)
        return;
    useSharedFrames(*playerItem_);
    playerItem_->setVisible(false);
    addChild(playerItem_);
    label_->setPositionY(getUiHeight());
}

void RoleHeadBloodUi::setName(std::u16string_view name) {
    setName(toUtf8(name));
}

void RoleHeadBloodUi::HideName() {
    label_->setVisible(false);
}

void RoleHeadBloodUi::setNameColor(int red, int green, int blue) {
    setNameColor({static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)});
}

void RoleHeadBloodUi::setVip(int level) {
    vipLevel_ = level;
    rebuildText();
}

void RoleHeadBloodUi::rebuildText() {
    std::string markup = "<p style=\"text-align:center;margin:3px; padding:3px\">\n";
    if (!guildName_.empty())
        markup += coloredText(guildNameColor_, "[" + guildName_ + "]");
    markup += coloredText(nameColor_, name_ + " ");
    if (vipLevel_ > 0)
        markup += fmt::format(R"(<img src ="{}"></img>)", artPath("UI", fmt::format("VIPSprit/vip{}.png", vipLevel_)));
    label_->setMarkup(markup + "</p>");
    dirty_ = false;
}

void RoleHeadBloodUi::visit() {
    if (!isVisible() || !engine::Renderer::instance().isVisible(nodeToParent().apply(kFarthestReach)))
        return;
    if (dirty_)
        rebuildText();
    Node::visit();
}

void RoleHeadBloodUi::setBlood(int hp, int maxHp) {
    hp_ = hp;
    maxHp_ = maxHp;
    if (playerItem_)
        playerItem_->set_hp(hp, maxHp);
    else if (bar_)
        fillSingleBar();
}

void RoleHeadBloodUi::set_mp(int mp, int maxMp) {
    mp_ = mp;
    maxMp_ = maxMp;
    if (playerItem_)
        playerItem_->set_mp(mp, maxMp);
}

void RoleHeadBloodUi::set_levels(int level) {
    if (playerItem_ && rebirthLevel_ <= 0)
        playerItem_->set_levels(level);
}

void RoleHeadBloodUi::set_nlevelsEx(int level) {
    rebirthLevel_ = level;
    if (playerItem_ && level > 0)
        playerItem_->set_levels(level);
}

void RoleHeadBloodUi::setHpVisiable(bool show) {
    show = show && !name_.empty() && name_.front() != ' ';
    if (show && !playerItem_ && !bar_)
        createSingleBar();
    for (Node* part : std::initializer_list<Node*>{playerItem_, barBack_, bar_})
        setNodeVisible(part, show);
    if (show) {
        setBlood(hp_, maxHp_);
        set_mp(mp_, maxMp_);
    }
}

float RoleHeadBloodUi::getUiHeight() const {
    return playerItem_ ? playerItem_->contentSize().height : kHeightWithoutItem;
}

void RoleHeadBloodUi::createSingleBar() {
    useUiSheet(*this, "ccbResources/mainui.plist");
    const Ref<Sprite> back = Sprite::createWithFrameName("mainui_bloodrectback");
    const Ref<Sprite> fill = Sprite::createWithFrameName("mainui_bloodrect");
    if (!back || !fill)
        return;
    useSharedFrames(*back);
    useSharedFrames(*fill);
    barBack_ = back;
    bar_ = engine::ProgressTimer::createBar(fill);
    addChild(barBack_);
    addChild(bar_);
}

// What has no maximum, such as an NPC, cannot be hurt.
void RoleHeadBloodUi::fillSingleBar() {
    constexpr float kFull = engine::ProgressTimer::kFull;
    const bool invulnerable = maxHp_ == 0 && hp_ >= 0;
    bar_->sprite()->setColor(invulnerable ? kHealthy : healthColor(hp_, maxHp_, kPlateWounded, kHealthy));
    bar_->setPercentage(invulnerable ? kFull : kFull * shareOf(hp_, maxHp_));
}
