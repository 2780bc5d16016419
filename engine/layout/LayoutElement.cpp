/*
 * Turns a file's XML into a tree of LayoutElement values and keeps the tree in a map by path.
 * loadLayoutFile() is the way in: it takes the kept tree or has parse() read the file and
 * convert() copy it out of the XML document, and then checks the root's name. A failed parse is
 * not kept, so the next use reads the file, and logs the error, again.
 */
#include "layout/LayoutElement.h"

#include "core/Log.h"
#include "core/Singleton.h"
#include "platform/FileUtils.h"
#include "text/TextScan.h"

#include <tinyxml2.h>

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {

using ParsedFiles = std::map<std::string, LayoutElement>;

/// The one copy of a file's name that the places in it point to. Names are few, and kept after their files are
/// forgotten, since nodes built from them may still name them in error lines.
const std::string* keptName(const std::string& path) {
    // Elements of a set do not move, so the address holds as names are added; inserting a known
    // name gives the copy already there.
    return &*singleton<std::set<std::string, std::less<>>>().insert(path).first;
}

LayoutElement convert(const tinyxml2::XMLElement& xml, const std::string* file) {
    LayoutElement element{xml.Name(), {file, xml.GetLineNum()}};
    // Counted ahead, with one more for the text, so that the vector is allocated once at its final
    // size.
    size_t attributes = xml.GetText() ? 1 : 0;
    for (const tinyxml2::XMLAttribute* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next())
        ++attributes;
    element.attributes.reserve(attributes);
    for (const tinyxml2::XMLAttribute* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.push_back({attribute->Name(), attribute->Value(), {file, attribute->GetLineNum()}});
    if (const char* text = xml.GetText())
        element.attributes.push_back({"text", std::string(trimmed(text)), element.place});
    size_t children = 0;
    for (const tinyxml2::XMLElement* child = xml.FirstChildElement(); child; child = child->NextSiblingElement())
        ++children;
    element.children.reserve(children);
    for (const tinyxml2::XMLElement* child = xml.FirstChildElement(); child; child = child->NextSiblingElement())
        element.children.push_back(convert(*child, file));
    return element;
}

std::optional<LayoutElement> parse(const std::string& path, const SourcePlace* wantedAt) {
    const std::optional<Bytes> data = FileUtils::instance().getFileData(path);
    if (!data) {
        // The error line points at the reference to the file where there is one, and otherwise can
        // name only the path.
        if (wantedAt)
            wantedAt->fail(fmt::format("{} is missing", path));
        else
            logError("layout {} is missing", path);
        return std::nullopt;
    }
    const std::string* file = keptName(path);
    const std::string_view text = asText(*data);
    tinyxml2::XMLDocument xml;
    if (xml.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !xml.RootElement()) {
        // An error without a line has number 0, which is raised to 1 so that the place names a
        // real line.
        SourcePlace{file, std::max(xml.ErrorLineNum(), 1)}.fail(fmt::format("broken XML ({})", xml.ErrorName()));
        return std::nullopt;
    }
    return convert(*xml.RootElement(), file);
}

} // namespace

bool SourcePlace::fail(std::string_view problem) const {
    logError("{}:{}: {}", *file, line, problem);
    return false;
}

bool LayoutAttribute::failAsUnknown() const {
    return place.fail(fmt::format("unknown attribute {}", name));
}

bool LayoutAttribute::failAsUnreadable() const {
    return place.fail(fmt::format("cannot read {}=\"{}\"", name, value));
}

const LayoutAttribute* findAttribute(const LayoutAttributes& attributes, std::string_view name) {
    for (const LayoutAttribute& attribute : attributes) {
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
}

std::string_view LayoutElement::valueOf(std::string_view attribute) const {
    const LayoutAttribute* found = findAttribute(attributes, attribute);
    // The view points into the element's own string and lasts no longer than that. An attribute
    // that is present but empty looks the same as an absent one.
    return found ? std::string_view(found->value) : std::string_view();
}

bool LayoutElement::hasOnly(std::initializer_list<std::string_view> known) const {
    return std::ranges::all_of(attributes, [&](const LayoutAttribute& attribute) {
        // failAsUnknown() returns false after logging, so all_of stops at the first unknown
        // attribute with one error line.
        return std::ranges::count(known, attribute.name) > 0 || attribute.failAsUnknown();
    });
}

const LayoutElement* loadLayoutFile(const std::string& path, std::string_view rootName, const SourcePlace* wantedAt) {
    ParsedFiles& files = singleton<ParsedFiles>();
    auto found = files.find(path);
    if (found == files.end()) {
        std::optional<LayoutElement> root = parse(path, wantedAt);
        if (!root)
            return nullptr;
        // Map entries do not move, so pointers handed out earlier hold while more files are
        // loaded.
        found = files.emplace(path, std::move(*root)).first;
    }
    const LayoutElement& root = found->second;
    if (root.name != rootName) {
        root.place.fail(fmt::format("expected <{}>", rootName));
        return nullptr;
    }
    return &root;
}

void forgetLayoutFiles() {
    singleton<ParsedFiles>().clear();
}

} // namespace engine
