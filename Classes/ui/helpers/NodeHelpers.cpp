#include "ui/helpers/NodeHelpers.h"

#include "actions/Actions.h"
#include "controls/ScrollView.h"
#include "foundation/GameShaders.h"
#include "foundation/config/CFGReader.h"
#include "platform/FileUtils.h"
#include "render/ClipNode.h"
#include "render/ProgressTimer.h"
#include "render/ShaderCache.h"
#include "render/SpriteFrameCache.h"
#include "render/SpriteSheet.h"
#include "render/TextureCache.h"
#include "ui/text/MarkupTextField.h"

namespace {

constexpr float kMoveSpeed = 1000;
constexpr int kFirstFadingMode = 1;
constexpr int kLastFadingMode = 2;

constexpr float kShakeReach = 3;
constexpr float kShakeStepSeconds = 0.05F;
constexpr float kSecondsPerShake = 0.06F;

/// Sheets whose frames stand for the picture files of the same name in their folder, by the folder's key. Pictures
/// shown together share a sheet and its draw calls, and a window that shows many decodes one picture, not each file.
/// The skill icons and portraits, which the heads-up display shows, lie in the shared pages with the display's other
/// sheets; those that only windows show keep their own textures, since they come late, when the pages are on the card
/// and would have to grow there for them.
struct PictureSheet {
    std::string_view folderKey;
    std::string_view sheet;
    engine::SheetPlacement placement = engine::SheetPlacement::OwnTexture;
};
constexpr auto kWithTheDisplay = engine::SheetPlacement::SharedPages;
constexpr PictureSheet kPictureSheets[] = {
    {"ICON", "skillicons_warrior.plist", kWithTheDisplay},
    {"ICON", "skillicons_mage.plist", kWithTheDisplay},
    {"ICON", "skillicons_assassin.plist", kWithTheDisplay},
    {"ICON", "skillicons_shared.plist", kWithTheDisplay},
    {"ICON", "itemicons.plist"},
    {"ICON", "equipicons.plist"},
    {"ICON", "guildskillicons.plist"},
    {"ICON", "instancegates.plist"},
    {"ICON", "dungeonpictures.plist"},
    {"MonsterIcon", "portraits.plist", kWithTheDisplay},
};

/// A sheet that stands for picture files, and where its frames are drawn from.
struct HoldingSheet {
    std::string path;
    engine::SheetPlacement placement;
};

/// Which sheet holds the frame that stands for a picture file, learnt from the sheets' lists of names on the first
/// miss in a folder, so that a miss decodes the one sheet that has the picture and no other.
class PictureIndex {
public:
    /// Null when the picture is a file of its own.
    const HoldingSheet* sheetHolding(const std::string& imagePath) {
        const size_t slash = imagePath.rfind('/') + 1;
        const std::string_view file = std::string_view(imagePath).substr(slash);
        if (!file.ends_with(kPictureSuffix))
            return nullptr;
        const Names& names = namesIn(imagePath.substr(0, slash));
        const auto found = names.find(file.substr(0, file.size() - kPictureSuffix.size()));
        return found != names.end() ? &found->second : nullptr;
    }

private:
    static constexpr std::string_view kPictureSuffix = ".png";
    /// Sheets by frame name.
    using Names = std::map<std::string, HoldingSheet, std::less<>>;

    const Names& namesIn(const std::string& folder) {
        const auto [entry, added] = folders_.try_emplace(folder);
        if (added)
            learn(folder, entry->second);
        return entry->second;
    }

    static void learn(const std::string& folder, Names& names) {
        for (const auto& [folderKey, sheet, placement] : kPictureSheets) {
            const std::string path = artPath(folderKey, sheet);
            if (path != folder + std::string(sheet) || !engine::FileUtils::instance().isFileExist(path))
                continue;
            for (std::string& name : engine::readSpriteSheetNames(path).value_or(std::vector<std::string>()))
                names.try_emplace(std::move(name), HoldingSheet{path, placement});
        }
    }

    std::map<std::string, Names> folders_;
};

bool clipsItsChildren(const Node& node) {
    return dynamic_cast<const engine::ScrollView*>(&node) || dynamic_cast<const engine::ClipNode*>(&node);
}

} // namespace

bool isTouchOnNodeContent(const Node* node, const Touch& touch, bool relativeToAnchor) {
    if (!node)
        return false;
    const Vec2 origin = relativeToAnchor ? node->anchor() * node->contentSize().toVec2() : Vec2(0, 0);
    return node->localBounds().contains(node->toNodeSpace(touch.location) - origin);
}

bool isTouchOnShownNode(const Node* node, const Touch& touch) {
    if (!isTouchOnNodeContent(node, touch) || !node->isVisibleInTree())
        return false;
    for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        if (clipsItsChildren(*ancestor) && !ancestor->containsWorldPoint(touch.location))
            return false;
    }
    return true;
}

bool isNodeInRect(const Node* node, const Rect& rect) {
    return node && rect.contains(node->toWorldSpace(node->contentSize().center()));
}

Rect getNodeRect(const Node* node) {
    return node ? Rect::at(node->toWorldSpace({0, 0}), node->contentSize()) : Rect();
}

void setNodeVisible(Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void setSpritEnable(Node* node, bool enabled) {
    if (node)
        node->setShader(
            engine::ShaderCache::instance().find(enabled ? engine::kShaderPositionTextureColor : kShaderGrey));
}

Ref<engine::ScrollView> createScrollViewWithContent(const Node* placeholder, int axis) {
    if (!placeholder)
        return nullptr;
    using engine::ScrollDirection;
    const auto direction = axis == kScrollHorizontal ? ScrollDirection::Horizontal : ScrollDirection::Vertical;
    return engine::ScrollView::create(placeholder->contentSize(), direction);
}

Ref<MarkupTextField> createInputWithContent(const Node* placeholder, int fontSize, bool useNodeSize,
                                            const std::string& hint) {
    if (!placeholder)
        return nullptr;
    const Size size = placeholder->contentSize();
    auto field = MarkupTextField::textFieldWithPlaceHolder(hint, useNodeSize ? size : Size(), TextAlign::Left, {},
                                                           static_cast<float>(fontSize));
    field->setPosition(placeholder->position());
    field->setAnchor(placeholder->anchor());
    field->setBoxSize(size);
    return field;
}

Ref<engine::ProgressTimer> initHProgressBarWithSprite(Sprite* sprite, bool fromLeft) {
    if (!sprite)
        return nullptr;
    auto bar = engine::ProgressTimer::createBar(sprite, fromLeft);
    bar->setPosition(sprite->position());
    bar->setAnchor(sprite->anchor());
    bar->setScale(sprite->scale());
    bar->setPercentage(engine::ProgressTimer::kFull / 2);
    return bar;
}

engine::RichLabel* addRichLabelOver(Node* placeholder) {
    if (!placeholder || !ensure(placeholder->parent()))
        return nullptr;
    const auto label = RichLabel::create({}, placeholder->contentSize());
    label->setPosition(placeholder->position());
    label->setAnchor(placeholder->anchor());
    placeholder->parent()->addChild(label, placeholder->zOrder());
    return label;
}

SpriteFrame* getSpritFreame(const std::string& frameName, const std::string& imagePath) {
    auto& frames = engine::SpriteFrameCache::instance();
    if (SpriteFrame* cached = frames.find(frameName))
        return cached;
    const HoldingSheet* sheet = singleton<PictureIndex>().sheetHolding(imagePath);
    if (sheet && frames.addSheet(sheet->path, sheet->placement)) {
        if (SpriteFrame* fromSheet = frames.find(frameName))
            return fromSheet;
    }
    if (const auto frame = SpriteFrame::createFromFile(imagePath)) {
        engine::TextureCache::instance().add(frameName, frame->texture());
        frames.add(frameName, frame);
    }
    return frames.require(frameName);
}

SpriteFrame* getIconFrame(const std::string& name) {
    return getSpritFreame(name, artPath("ICON", name + ".png"));
}

engine::ActionRef createMoveTo(Vec2 from, Vec2 to, int mode) {
    const float seconds = glm::distance(from, to) / kMoveSpeed;
    const engine::ActionRef move = engine::moveTo(seconds, to);
    const bool fades = mode >= kFirstFadingMode && mode <= kLastFadingMode;
    return fades ? engine::spawn({move, engine::fadeOut(seconds)}) : move;
}

engine::ActionRef createShakeAction(float seconds) {
    const auto shake = engine::sequence({engine::moveTo(kShakeStepSeconds, Vec2(kShakeReach)),
                                         engine::moveTo(kShakeStepSeconds, Vec2(-kShakeReach)), engine::place({0, 0})});
    return engine::repeat(shake, static_cast<int>(seconds / kSecondsPerShake));
}

HideAnimationCallback* HideAnimationCallback::getInstance() {
    return &singleton<HideAnimationCallback>();
}

void HideAnimationCallback::animationCallback(Node* node) {
    if (!node)
        return;
    node->stopAllActions();
    node->removeFromParent();
}
