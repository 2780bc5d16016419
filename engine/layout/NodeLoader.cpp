/*
 * Applies layout attributes to nodes by name. Each table pairs attribute names with functions that
 * set them on one type of node, and `SetterIndex` merges the tables into one map.
 * `NodeLoader::setProperty` looks up the name and runs the first setter whose type the node has.
 * Setters read their value through the property, which remembers if the text was unusable; the
 * caller has to check that after the call. The loaders at the end differ here only in the node
 * they create.
 */
#include "layout/NodeLoader.h"

#include "controls/Button.h"
#include "controls/ScrollView.h"
#include "render/NineSliceSprite.h"
#include "render/ParticleSystem.h"
#include "render/Sprite.h"
#include "text/BitmapLabel.h"
#include "text/RichLabel.h"
#include "text/TextScan.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

using Property = const LayoutProperty&;

/// A property of the nodes that are a T.
template <class T>
struct Setter {
    std::string_view name;
    // A plain function pointer, so the lambdas in the tables must not capture anything. This also
    // lets the tables be `constexpr`.
    void (*set)(T& node, Property property);
};

/// One setter of some table, for the nodes of its kind.
struct AnySetter {
    // Points to a `Setter<T>` whose T is forgotten. `apply` must be the `applySetter` of that same
    // T, which casts it back; `add` is where the two are paired.
    const void* setter;
    bool (*apply)(const void* setter, Node& node, Property property);
};

// Leaves the node alone and gives false when it is not a T, so that the search goes on to the next
// table.
template <class T>
bool applySetter(const void* setter, Node& node, Property property) {
    T* typed = dynamic_cast<T*>(&node);
    if (typed)
        static_cast<const Setter<T>*>(setter)->set(*typed, property);
    return typed != nullptr;
}

/// The setters of each name in the order of their tables, so that a property is found by one look-up and a node is
/// cast only to the kinds that have it.
class SetterIndex {
public:
    template <class... Tables>
    explicit SetterIndex(const Tables&... tables) {
        (add(tables), ...);
    }

    bool apply(Node& node, Property property) const {
        const auto found = byName_.find(property.name());
        if (found == byName_.end())
            return false;
        // Stops at the first setter that takes the node. True means only that name and type fit;
        // the value may still have been rejected.
        return std::ranges::any_of(
            found->second, [&](const AnySetter& setter) { return setter.apply(setter.setter, node, property); });
    }

private:
    // Keeps pointers to the setters and views of their names, so a table must outlive the index.
    // Taking the array by reference makes the stored addresses those of the table itself.
    template <class T, size_t Count>
    void add(const Setter<T> (&setters)[Count]) {
        for (const Setter<T>& setter : setters)
            byName_[setter.name].push_back({&setter, applySetter<T>});
    }

    std::unordered_map<std::string_view, std::vector<AnySetter>> byName_;
};

Ref<SpriteFrame> imageOf(Property property) {
    return SpriteFrame::createFromFile(property.path());
}

Blend blendOf(Property property) {
    return property.choice<Blend>({{"normal", kBlendNormal}, {"add", kBlendAdditive}});
}

// A backslash followed by the letter n, as typed in the layout, becomes a real line break.
std::string textOf(Property property) {
    std::string text = property.text();
    replaceAll(text, "\\n", "\n");
    return text;
}

// Any digit means coordinates, which works because none of the words contains one. So `0.5 0` and
// `bottom` give the same anchor. An unknown word is rejected and falls back to the centre.
Vec2 anchorOf(Property property) {
    if (property.text().find_first_of("0123456789") != std::string::npos)
        return property.pair();
    return property.choice<Vec2>({{"center", kAnchorCenter},
                                  {"left", {0, 0.5F}},
                                  {"right", {1, 0.5F}},
                                  {"top", {0.5F, 1}},
                                  {"bottom", {0.5F, 0}},
                                  {"top-left", kAnchorTopLeft},
                                  {"top-right", {1, 1}},
                                  {"bottom-left", kAnchorBottomLeft},
                                  {"bottom-right", {1, 0}}});
}

// Four numbers are used in the order written. Otherwise one or two are repeated: `8` gives 8 on
// all sides, and `8 4` gives 8, 4, 8, 4. Three numbers are rejected by `pair`.
Insets insetsOf(Property property) {
    const std::vector<float> sides = property.numbers();
    if (sides.size() == 4)
        return {sides[0], sides[1], sides[2], sides[3]};
    const Vec2 pair = property.pair();
    return {pair.x, pair.y, pair.x, pair.y};
}

// A base and an optional variance: `2 0.5` varies by 0.5, while `2` has a variance of 0. An empty
// list has to be caught before `numbers[0]` is read.
Varied<float> variedNumberOf(Property property) {
    const std::vector<float> numbers = property.numbers();
    if (numbers.empty() || numbers.size() > 2) {
        property.reject();
        return {};
    }
    return {numbers[0], numbers.size() == 2 ? numbers[1] : 0};
}

Varied<ColorRGBA> variedColorOf(Property property) {
    // Must be a named variable: the words are views into it and would dangle if they were split
    // from a temporary.
    const std::string text = property.text();
    const std::vector<std::string_view> words = splitAt(text, kBlanks);
    const std::optional<ColorRGBA> base = words.empty() ? std::nullopt : parseHexColor(words[0]);
    const std::optional<ColorRGBA> variance = words.size() < 2 ? ColorRGBA{0, 0, 0, 0} : parseHexColor(words[1]);
    if (!base || !variance || words.size() > 2) {
        property.reject();
        return {};
    }
    // Opacity varies only if the variance is written with more digits than `#rrggbb`. For `#ff8000
    // #102030` the last word has 7 characters, so the variance keeps its colour but gets an alpha
    // of 0. With a single word, `back` is the base itself, but the variance is then all zero and
    // both branches agree.
    const bool opacityVaries = words.back().size() > std::string_view("#rrggbb").size();
    return {*base, opacityVaries ? *variance : withAlpha(variance->rgb(), 0)};
}

void setAnchor(Node& node, Property property) {
    // Giving an anchor is taken to mean that the position refers to it, also for nodes that ignore
    // their anchor until told otherwise.
    node.setIgnoresAnchorForPosition(false);
    node.setAnchor(anchorOf(property));
}

void setOpacity(Node& node, Property property) {
    // Out of range is rejected rather than clamped. The cast below still runs, and 300 would wrap
    // to 44, but the rejected mark then fails the layout.
    const int opacity = property.integer();
    if (opacity < 0 || opacity > kOpaque)
        property.reject();
    node.setOpacity(static_cast<uint8_t>(opacity));
}

// Stretches each axis on its own: a sprite of 100 by 50 with `50 50` gets the scale (0.5, 1). The
// size is read at this moment, so `fit` has to come after the `frame` or `image` that determines
// it. A sprite with empty bounds keeps its scale, though a bad value is still rejected.
void fitSprite(Sprite& sprite, Property property) {
    const Vec2 wanted = property.lengths();
    if (!sprite.localBounds().empty())
        sprite.setScale(wanted / sprite.contentSize().toVec2());
}

void setAlignment(RichLabel& label, Property property) {
    label.setHorizontalAlignment(property.choice<TextAlign>(
        {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}}));
}

void setDirection(ScrollView& view, Property property) {
    using enum ScrollDirection;
    view.setDirection(
        property.choice<ScrollDirection>({{"horizontal", Horizontal}, {"vertical", Vertical}, {"both", Both}}));
}

// `pos` and `size` accept percentages of the parent, while `scale` and `skew` go through `pair`,
// which refuses them. One number serves both axes, so a `scale` of `2` doubles width and height.
constexpr Setter<Node> kNodeSetters[] = {
    {"tag", [](Node& n, Property p) { n.setTag(p.integer()); }},
    {"pos", [](Node& n, Property p) { n.setPosition(p.lengths()); }},
    {"size", [](Node& n, Property p) { n.setContentSize(p.size()); }},
    {"anchor", setAnchor},
    {"color", [](Node& n, Property p) { n.setColor(p.color()); }},
    {"visible", [](Node& n, Property p) { n.setVisible(p.flag()); }},
    {"z", [](Node& n, Property p) { n.setZOrder(p.integer()); }},
    {"scale", [](Node& n, Property p) { n.setScale(p.pair()); }},
    {"skew", [](Node& n, Property p) { n.setSkew(p.pair()); }},
    {"rotation", [](Node& n, Property p) { n.setRotation(p.number()); }},
    {"opacity", setOpacity},
};

// `frame` names an entry of the frame cache, whereas `image` is a path and is resolved against the
// file that holds the attribute.
constexpr Setter<Sprite> kSpriteSetters[] = {
    {"frame", [](Sprite& s, Property p) { s.setFrame(p.frame()); }},
    {"image", [](Sprite& s, Property p) { s.setFrame(imageOf(p)); }},
    {"flipX", [](Sprite& s, Property p) { s.setFlipX(p.flag()); }},
    {"flipY", [](Sprite& s, Property p) { s.setFlipY(p.flag()); }},
    {"blend", [](Sprite& s, Property p) { s.setBlend(blendOf(p)); }},
    {"fit", fitSprite},
};

constexpr Setter<NineSliceSprite> kPanelSetters[] = {
    {"frame", [](NineSliceSprite& s, Property p) { s.setFrame(p.frame()); }},
    {"image", [](NineSliceSprite& s, Property p) { s.setFrame(imageOf(p)); }},
    {"insets", [](NineSliceSprite& s, Property p) { s.setInsets(insetsOf(p)); }},
};

// `fontName` and `verticalAlignment` are accepted and do nothing. Without their entries, a layout
// that uses them on a text node would fail with an unknown attribute.
constexpr Setter<TextNode> kTextSetters[] = {
    {"text", [](TextNode& t, Property p) { t.setString(textOf(p)); }},
    {"string", [](TextNode& t, Property p) { t.setString(textOf(p)); }},
    {"fontSize", [](TextNode& t, Property p) { t.setFontSize(p.number()); }},
    {"fontName", [](TextNode&, Property) {}},
    {"verticalAlignment", [](TextNode&, Property) {}},
};

constexpr Setter<RichLabel> kRichLabelSetters[] = {
    {"align", setAlignment},
    {"horizontalAlignment", setAlignment},
    {"dimensions", [](RichLabel& l, Property p) { l.setDimensions(p.size()); }},
    {"font", [](RichLabel& l, Property p) { l.setDefaultFont(p.text()); }},
    {"lineSpacing", [](RichLabel& l, Property p) { l.setLineSpacing(p.number()); }},
};

// Here `font` is a path, unlike the `font` of a `RichLabel`, which is passed on as written.
constexpr Setter<BitmapLabel> kBitmapLabelSetters[] = {
    {"font", [](BitmapLabel& l, Property p) { l.setFont(p.path()); }},
};

constexpr Setter<Layer> kLayerSetters[] = {
    {"touchPriority", [](Layer& l, Property p) { l.setTouchPriority(p.integer()); }},
};

// `pressed` is the `Highlighted` state, as it is for `pressedTextColor` on a `Button`.
constexpr Setter<Pressable> kPressableSetters[] = {
    {"normal", [](Pressable& b, Property p) { b.setFrame(ControlState::Normal, p.frame()); }},
    {"pressed", [](Pressable& b, Property p) { b.setFrame(ControlState::Highlighted, p.frame()); }},
    {"disabled", [](Pressable& b, Property p) { b.setFrame(ControlState::Disabled, p.frame()); }},
    {"enabled", [](Pressable& b, Property p) { b.setEnabled(p.flag()); }},
};

constexpr Setter<Button> kButtonSetters[] = {
    {"text", [](Button& b, Property p) { b.setTitle(textOf(p)); }},
    {"fontSize", [](Button& b, Property p) { b.setTitleFontSize(p.number()); }},
    {"textColor", [](Button& b, Property p) { b.setTitleColor(p.color()); }},
    {"pressedTextColor", [](Button& b, Property p) { b.setTitleColor(ControlState::Highlighted, p.color()); }},
    {"disabledTextColor", [](Button& b, Property p) { b.setTitleColor(ControlState::Disabled, p.color()); }},
};

constexpr Setter<ScrollView> kScrollViewSetters[] = {
    {"direction", setDirection},
};

// Entries read by `variedNumberOf` take a base and an optional variance, such as `100 20` for
// `speed`. `spread` and `gravity` are pairs, so a lone number applies to both axes: a `gravity` of
// `0 -50` needs its zero.
constexpr Setter<ParticleSystem> kParticleSetters[] = {
    {"frame", [](ParticleSystem& s, Property p) { s.setFrame(p.frame()); }},
    {"image", [](ParticleSystem& s, Property p) { s.setFrame(imageOf(p)); }},
    {"maxParticles", [](ParticleSystem& s, Property p) { s.settings().maxParticles = p.integer(); }},
    {"rate", [](ParticleSystem& s, Property p) { s.settings().emissionRate = p.number(); }},
    {"duration", [](ParticleSystem& s, Property p) { s.settings().duration = p.number(); }},
    {"life", [](ParticleSystem& s, Property p) { s.settings().life = variedNumberOf(p); }},
    {"spread", [](ParticleSystem& s, Property p) { s.settings().positionVariance = p.pair(); }},
    {"angle", [](ParticleSystem& s, Property p) { s.settings().angle = variedNumberOf(p); }},
    {"speed", [](ParticleSystem& s, Property p) { s.settings().speed = variedNumberOf(p); }},
    {"gravity", [](ParticleSystem& s, Property p) { s.settings().gravity = p.pair(); }},
    {"startSize", [](ParticleSystem& s, Property p) { s.settings().startSize = variedNumberOf(p); }},
    {"endSize", [](ParticleSystem& s, Property p) { s.settings().endSize = variedNumberOf(p); }},
    {"startSpin", [](ParticleSystem& s, Property p) { s.settings().startSpin = variedNumberOf(p); }},
    {"endSpin", [](ParticleSystem& s, Property p) { s.settings().endSpin = variedNumberOf(p); }},
    {"startColor", [](ParticleSystem& s, Property p) { s.settings().startColor = variedColorOf(p); }},
    {"endColor", [](ParticleSystem& s, Property p) { s.settings().endColor = variedColorOf(p); }},
    {"blend", [](ParticleSystem& s, Property p) { s.settings().blend = blendOf(p); }},
    {"trail", [](ParticleSystem& s, Property p) { s.settings().leavesTrail = p.flag(); }},
};

} // namespace

Ref<Node> NodeLoader::createCCNode() {
    return Node::create();
}

bool NodeLoader::setProperty(Node& node, const LayoutProperty& property) {
    // Built on the first call and then shared by every loader that gets here. The order counts for
    // names found in several tables, such as `frame`, `text` or `font`: if a node fits more than
    // one type, the earlier table wins. A new table has no effect until it is listed here.
    static const SetterIndex setters(kNodeSetters, kSpriteSetters, kTextSetters, kRichLabelSetters, kPanelSetters,
                                     kPressableSetters, kButtonSetters, kLayerSetters, kScrollViewSetters,
                                     kBitmapLabelSetters, kParticleSetters);
    return setters.apply(node, property);
}

Ref<Node> LayerLoader::createCCNode() {
    return Layer::create();
}

Ref<Node> SpriteLoader::createCCNode() {
    return Sprite::create();
}

Ref<Node> LabelLoader::createCCNode() {
    return makeLabel();
}

} // namespace engine
