/*
 * Turns a layout file into a tree of NodePlan with its styles merged, its includes drawn in and
 * its repeats written out, and keeps each finished plan by path. planLayout() runs a new Planner,
 * whose planFile() reads the styles first and then sends the elements through planElement(). That
 * one calls itself for children, planFile() for an include and planRepeat() for a repeat. File
 * heads and elements count against common bounds on steps and depth, and the first failure ends
 * the whole plan.
 */
#include "layout/LayoutPlan.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/FileUtils.h"
#include "text/TextScan.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace engine {

namespace {

// These bounds stop files that refer to themselves or multiply without end.
constexpr int kMaxDepth = 40;
constexpr int kMaxSteps = 20000;
constexpr int kMaxRepeatCount = 1000;

using Plans = std::map<std::string, LayoutPlan>;

struct Style {
    LayoutAttributes attributes;
    // These point into the kept layout files and die when those are forgotten.
    std::vector<const LayoutElement*> children;
};
using StyleMap = std::map<std::string, Style, std::less<>>;

/// The styles in reach of a file: its own, over those of the style files that it names.
struct Styles {
    // Null while style files are being read, when everything gathers in `own`; for a layout it
    // points into the kept NamedStyles.
    const StyleMap* named = nullptr;
    StyleMap own;

    const Style* find(std::string_view name) const {
        if (const auto found = own.find(name); found != own.end())
            return &found->second;
        if (!named)
            return nullptr;
        const auto found = named->find(name);
        return found != named->end() ? &found->second : nullptr;
    }
};

/// What a layout's list of style files gives, worked out once for every layout that names the same list.
struct NamedStyles {
    StyleMap styles;
    std::set<std::string> sheets;
    /// What reading them counted against the bounds, so that a layout that uses them is bounded as if it read them.
    int steps = 0;
    // Relative to the depth at which the list was read, so that it can be added to the depth of
    // another layout.
    int depth = 0;
};
using NamedStylesByList = std::map<std::string, NamedStyles, std::less<>>;

/// Which copy of the innermost repeat is being planned.
struct Copy {
    int index = 0;
    // A view into the attributes of the repeat, which outlive the planning of its copies.
    std::string_view value;
};

/// What an element inherits from those around it.
struct Scope {
    const Styles* styles = nullptr;
    int depth = 0;
    std::optional<Copy> copy;
    // The shift and the tag shift apply to nodes directly inside a repeat; the children of such a
    // node start at zero again.
    Vec2 shift{0, 0};
    int64_t tagShift = 0;
};

struct Repeat {
    int count = 0;
    int columns = 0;
    int tagStep = 1;
    Vec2 step{0, 0};
    std::vector<std::string_view> values;

    Vec2 shiftOf(int index) const {
        // With 3 columns, index 4 is column 1 of row 1 and gives step * (1, 1). Without columns
        // both parts grow together, so index 4 with a step of (50, 0) gives (200, 0).
        return step * (columns > 0 ? Vec2(index % columns, index / columns) : Vec2(index));
    }
};

/// First comes what others refine (a picture sets the size, `textColor` every state), and last the text, so that it is
/// laid out once.
int applyingRank(const LayoutAttribute& attribute) {
    constexpr std::string_view kFirst[] = {"frame", "image", "normal", "pressed", "disabled", "font", "textColor"};
    if (std::ranges::count(kFirst, attribute.name) > 0)
        return 0;
    return attribute.name == "text" || attribute.name == "string" ? 2 : 1;
}
// One more than the highest rank, as the passes below run from 0 up to it.
constexpr int kRanks = 3;

/// Orders the attributes by rank and keeps the order within a rank, ranking each attribute once.
void orderForApplying(LayoutAttributes& attributes) {
    std::vector<int> ranks(attributes.size());
    std::ranges::transform(attributes, ranks.begin(), applyingRank);
    if (std::ranges::is_sorted(ranks))
        return;
    LayoutAttributes ordered;
    ordered.reserve(attributes.size());
    for (int rank = 0; rank < kRanks; ++rank) {
        for (size_t index = 0; index < attributes.size(); ++index) {
            if (ranks[index] == rank)
                ordered.push_back(std::move(attributes[index]));
        }
    }
    attributes = std::move(ordered);
}

void removeNamed(LayoutAttributes& attributes, std::string_view name) {
    std::erase_if(attributes, [&](const LayoutAttribute& weaker) { return weaker.name == name; });
}

// The stronger attribute also moves to the end: a=1 b=2 overridden by a=3 becomes b=2 a=3. Within
// a rank, orderForApplying() keeps that order.
void overrideAttributes(LayoutAttributes& attributes, const LayoutAttributes& stronger) {
    attributes.reserve(attributes.size() + stronger.size());
    for (const LayoutAttribute& attribute : stronger) {
        removeNamed(attributes, attribute.name);
        attributes.push_back(attribute);
    }
}

void overrideAttributes(LayoutAttributes& attributes, LayoutAttributes&& stronger) {
    // There is nothing to replace, so the list is taken whole without a search for each name.
    if (attributes.empty()) {
        attributes = std::move(stronger);
        return;
    }
    attributes.reserve(attributes.size() + stronger.size());
    for (LayoutAttribute& attribute : stronger) {
        removeNamed(attributes, attribute.name);
        attributes.push_back(std::move(attribute));
    }
}

std::optional<LayoutAttribute> takeAttribute(LayoutAttributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &LayoutAttribute::name);
    if (found == attributes.end())
        return std::nullopt;
    LayoutAttribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

LayoutAttributes withPlaceholdersFilled(LayoutAttributes attributes, const std::optional<Copy>& copy) {
    if (!copy)
        return attributes;
    // For index 0 and the value `red`, `{value}{n}` becomes `red1`. The value goes in last, so a
    // `{i}` inside it stays as written. Outside a repeat the placeholders are left alone.
    for (LayoutAttribute& attribute : attributes) {
        replaceAll(attribute.value, "{i}", std::to_string(copy->index));
        replaceAll(attribute.value, "{n}", std::to_string(copy->index + 1));
        replaceAll(attribute.value, "{value}", copy->value);
    }
    return attributes;
}

bool readRepeat(const LayoutAttributes& attributes, Repeat& repeat) {
    if (const LayoutAttribute* values = findAttribute(attributes, "values"))
        repeat.values = splitAt(values->value, "|");
    // The number of values is the default that a `count` attribute replaces: three values make
    // three copies, and `count` 5 makes two more whose value is empty. With neither, the repeat
    // gives no nodes.
    repeat.count = static_cast<int>(repeat.values.size());
    for (const LayoutAttribute& attribute : attributes) {
        const LayoutProperty property = attribute.property();
        if (attribute.name == "count")
            repeat.count = property.integer();
        else if (attribute.name == "columns")
            repeat.columns = property.integer();
        else if (attribute.name == "tagStep")
            repeat.tagStep = property.integer();
        else if (attribute.name == "step")
            repeat.step = property.pair();
        else if (attribute.name != "values")
            return attribute.failAsUnknown();
        // Checked after each attribute, so too many values are reported at whichever attribute
        // comes first.
        if (property.isRejected() || repeat.count < 0 || repeat.count > kMaxRepeatCount)
            return attribute.failAsUnreadable();
    }
    return true;
}

/// Every function that returns false has written the error line.
class Planner {
public:
    std::optional<LayoutPlan> plan(const std::string& path) {
        LayoutPlan plan;
        if (!planFile(path, nullptr, 0, plan.root))
            return std::nullopt;
        plan.sheets = std::move(sheets_);
        return plan;
    }

private:
    bool takeStep(const SourcePlace& place, int depth) {
        deepest_ = std::max(deepest_, depth);
        // Depth 40 and step 20000 still pass, 41 and 20001 do not. A file that includes itself
        // goes one deeper each time and so ends here.
        return (depth <= kMaxDepth && ++steps_ <= kMaxSteps) || place.fail("too large, or it contains itself");
    }

    bool planFile(const std::string& path, const SourcePlace* wantedAt, int depth, NodePlan& root) {
        const LayoutElement* file = loadLayoutFile(path, "layout", wantedAt);
        Styles styles;
        if (!file || !readLayoutHead(*file, depth, styles))
            return false;

        // A list, because a `repeat` at the top may give any number of nodes; one that makes a
        // single copy is a valid root.
        std::vector<NodePlan> roots;
        std::vector<const LayoutElement*> timelines;
        for (const LayoutElement& child : file->children) {
            if (child.name == "timeline")
                timelines.push_back(&child);
            else if (child.name != "style" && !planElement(child, {&styles, depth + 1}, roots))
                return false;
        }
        if (roots.size() != 1)
            return file->place.fail("a layout needs exactly one root node");
        // For an include this replaces the whole node that planElement() began, its name and place
        // too; the include's own attributes are laid over it afterwards.
        root = std::move(roots.front());
        root.isFileRoot = true;
        // Appended, since a root that is itself an include already carries the timelines of its
        // file.
        root.timelines.insert(root.timelines.end(), timelines.begin(), timelines.end());
        return true;
    }

    /// As readHead(), with the styles of the style files that the layout names worked out once for every layout.
    bool readLayoutHead(const LayoutElement& file, int depth, Styles& styles) {
        if (!takeStep(file.place, depth) || !file.hasOnly({"styles", "sheets"}))
            return false;
        for (const std::string_view sheet : splitAt(file.valueOf("sheets"), kBlanks))
            sheets_.insert(siblingPath(*file.place.file, sheet));
        const NamedStyles* named = namedStyles(file, depth + 1);
        if (!named)
            return false;
        styles.named = &named->styles;
        sheets_.insert(named->sheets.begin(), named->sheets.end());
        // The named styles are in place by now, so the layout's own can build on them. Among its
        // own, a style can use only those above it, while nodes may use all of them, as they are
        // planned after the head.
        return std::ranges::all_of(file.children, [&](const LayoutElement& child) {
            return child.name != "style" || defineStyle(child, styles);
        });
    }

    /// The styles of the style files that the layout names, read at that depth. Null after the error line.
    const NamedStyles* namedStyles(const LayoutElement& file, int depth) {
        // The resolved paths in their order, since a later file's style replaces an earlier one of
        // the same name. Layouts in different folders that reach the same files in the same order
        // share an entry.
        std::string key;
        std::vector<std::string> paths;
        for (const std::string_view name : splitAt(file.valueOf("styles"), kBlanks)) {
            paths.push_back(siblingPath(*file.place.file, name));
            key += paths.back();
            key += '\n';
        }
        NamedStylesByList& known = singleton<NamedStylesByList>();
        const auto found = known.find(key);
        // Where the bounds would stop the reading, it is done again so that the error line is the same.
        if (found != known.end() && steps_ + found->second.steps <= kMaxSteps &&
            depth + found->second.depth <= kMaxDepth) {
            steps_ += found->second.steps;
            deepest_ = std::max(deepest_, depth + found->second.depth);
            return &found->second;
        }

        // The depth and the sheets are set aside so that what this list alone adds can be
        // measured. The steps simply run on, and their difference is taken.
        const int stepsBefore = steps_;
        const int deepestBefore = std::exchange(deepest_, depth);
        std::set<std::string> sheetsBefore = std::exchange(sheets_, {});
        Styles styles;
        const bool read = std::ranges::all_of(paths, [&](const std::string& path) {
            const LayoutElement* styleFile = loadLayoutFile(path, "styles", &file.place);
            return styleFile && readHead(*styleFile, depth, styles);
        });
        // Steps going from 120 to 127 store 7, and a list read at depth 1 that reaches depth 3
        // stores 2. A later layout that reads it at depth 5 is charged 7 steps and depth 7.
        NamedStyles named{std::move(styles.own), std::exchange(sheets_, std::move(sheetsBefore)), steps_ - stepsBefore,
                          deepest_ - depth};
        deepest_ = std::max(deepest_, deepestBefore);
        // A failed reading is not kept, so the next layout with this list reads it, and logs the
        // error, again.
        if (!read)
            return nullptr;
        // Map entries do not move, so the `named` pointer of an outer layout holds while its
        // includes add lists of their own.
        return &(known[key] = std::move(named));
    }

    /// Gathers the sheets and styles of a style file.
    bool readHead(const LayoutElement& file, int depth, Styles& styles) {
        if (!takeStep(file.place, depth) || !file.hasOnly({"styles", "sheets"}))
            return false;
        for (const std::string_view sheet : splitAt(file.valueOf("sheets"), kBlanks))
            sheets_.insert(siblingPath(*file.place.file, sheet));
        // Named files come before the file's own styles, which can thus use or replace theirs. A
        // file reached by two ways is read and counted twice.
        for (const std::string_view name : splitAt(file.valueOf("styles"), kBlanks)) {
            const LayoutElement* styleFile = loadLayoutFile(siblingPath(*file.place.file, name), "styles", &file.place);
            if (!styleFile || !readHead(*styleFile, depth + 1, styles))
                return false;
        }
        return std::ranges::all_of(file.children, [&](const LayoutElement& child) {
            if (child.name == "style")
                return defineStyle(child, styles);
            return file.name == "layout" || child.place.fail("expected <style>");
        });
    }

    bool defineStyle(const LayoutElement& element, Styles& styles) {
        // A copy, since the element belongs to the kept file and taking the name out would change
        // it for later readers.
        LayoutAttributes attributes = element.attributes;
        const std::optional<LayoutAttribute> name = takeAttribute(attributes, "name");
        if (!name)
            return element.place.fail("a style needs a name");
        Style style;
        if (!addStyled(element, std::move(attributes), styles, style))
            return false;
        // Stored only after merging, so a style may name an earlier one of the same name and
        // extend it. Without that, the new definition replaces the old one whole.
        styles.own[name->value] = std::move(style);
        return true;
    }

    /// Adds to `result` the styles that the attributes name, and then the element's own attributes and children.
    bool addStyled(const LayoutElement& element, LayoutAttributes attributes, const Styles& styles, Style& result) {
        if (const std::optional<LayoutAttribute> names = takeAttribute(attributes, "style")) {
            // With `a b`, the attributes of b win over those of a, and the element's own win over
            // both. Children are not replaced but added up, in the same order.
            for (const std::string_view name : splitAt(names->value, kBlanks)) {
                const Style* found = styles.find(name);
                if (!found)
                    return names->place.fail(fmt::format("unknown style {}", name));
                const Style& style = *found;
                overrideAttributes(result.attributes, style.attributes);
                result.children.insert(result.children.end(), style.children.begin(), style.children.end());
                // Defining styles takes no steps, and a style that names its predecessor twice
                // doubles the children: ten such styles in a row turn 1 into 1024. Hence a limit
                // of its own here.
                if (result.children.size() > kMaxSteps)
                    return names->place.fail("too large");
            }
        }
        overrideAttributes(result.attributes, std::move(attributes));
        result.children.reserve(result.children.size() + element.children.size());
        for (const LayoutElement& child : element.children)
            result.children.push_back(&child);
        return true;
    }

    bool planElement(const LayoutElement& element, const Scope& scope, std::vector<NodePlan>& siblings) {
        if (!takeStep(element.place, scope.depth))
            return false;
        // Only the element's own attributes are filled in; those that come from a style keep their
        // placeholders as written.
        LayoutAttributes attributes = withPlaceholdersFilled(element.attributes, scope.copy);
        // A repeat has no node of its own: its copies join the siblings directly.
        if (element.name == "repeat")
            return planRepeat(element, attributes, scope, siblings);

        // The reference stays good because everything below adds to the children of this node and
        // not to `siblings`.
        NodePlan& node = siblings.emplace_back(NodePlan{element.name, element.place});
        Style merged;
        if (element.name == "include") {
            const std::optional<LayoutAttribute> source = takeAttribute(attributes, "src");
            if (!source)
                return element.place.fail("an include needs a src");
            if (!planFile(source->property().path(), &source->place, scope.depth + 1, node))
                return false;
        } else if (const Style* byDefault = scope.styles->find(element.name)) {
            // A style named like the element is its default and the weakest of all, since those in
            // `style` and the element's own attributes go over it.
            merged = *byDefault;
        }
        if (!addStyled(element, std::move(attributes), *scope.styles, merged))
            return false;

        // For an include, the node already holds the attributes of the included root, and these
        // win over them. The order is worked out again afterwards because the two lists are now
        // mixed.
        overrideAttributes(node.attributes, std::move(merged.attributes));
        orderForApplying(node.attributes);
        node.shift = scope.shift;
        node.tagShift = scope.tagShift;
        // Children of an include follow those of the included root. Children that a style brings
        // look up their own styles in the file being planned, not in the file that defined them.
        // The copy is passed down, so placeholders work at any depth, but not into an included
        // file.
        return std::ranges::all_of(merged.children, [&](const LayoutElement* child) {
            return planElement(*child, {scope.styles, scope.depth + 1, scope.copy}, node.children);
        });
    }

    bool planRepeat(const LayoutElement& element, const LayoutAttributes& attributes, const Scope& scope,
                    std::vector<NodePlan>& siblings) {
        Repeat repeat;
        if (!readRepeat(attributes, repeat))
            return false;
        for (int index = 0; index < repeat.count; ++index) {
            // For a repeat inside a repeat, this copy hides the outer one. The inner attributes
            // were already filled from the outer copy, though: at outer index 2, the values
            // `{i}a|{i}b` become `2a` and `2b`.
            const Copy copy{index, index < std::ssize(repeat.values) ? repeat.values[index] : std::string_view()};
            // Shifts of nested repeats add up: an outer shift of (0, 30) and an inner step of (10,
            // 0) put copy 2 at (20, 30). The tag product is taken in 64 bits, where a large step
            // cannot overflow.
            const Scope inner{scope.styles, scope.depth + 1, copy, scope.shift + repeat.shiftOf(index),
                              scope.tagShift + int64_t{repeat.tagStep} * index};
            for (const LayoutElement& child : element.children) {
                if (!planElement(child, inner, siblings))
                    return false;
            }
        }
        return true;
    }

    std::set<std::string> sheets_;
    int steps_ = 0;
    int deepest_ = 0;
};

} // namespace

const LayoutPlan* planLayout(const std::string& path) {
    Plans& plans = singleton<Plans>();
    if (const auto found = plans.find(path); found != plans.end())
        return &found->second;
    // A new Planner for each layout starts the step count at zero. A failed plan is not kept, so
    // the next call tries again.
    std::optional<LayoutPlan> plan = Planner().plan(path);
    return plan ? &plans.emplace(path, std::move(*plan)).first->second : nullptr;
}

void forgetLayoutPlans() {
    // All three go together, as plans and styles hold pointers into the trees of the files.
    singleton<Plans>().clear();
    singleton<NamedStylesByList>().clear();
    forgetLayoutFiles();
}

} // namespace engine
