/*
 * Turns the XML text of the server list into plain structs and answers lookups by name. parse
 * walks the children of the root and hands each to readElement, which fills the part of the result
 * that the element's name calls for; zones gather in file order. Texts are copied, so the result
 * outlives the XML document. The finders return pointers into the vectors of the result, which
 * hold until those vectors change.
 */
#include "app/login/ServerListFile.h"

#include "foundation/text/TextUtil.h"

#include <tinyxml2.h>

#include <algorithm>

using tinyxml2::XMLElement;

namespace {

// Attribute returns null for a missing attribute, and a std::string must not be built from null.
std::string textOf(const XMLElement& element, const char* attribute) {
    const char* value = element.Attribute(attribute);
    return value ? value : "";
}

int numberOf(const XMLElement& element, const char* attribute) {
    return toInt(textOf(element, attribute));
}

ServerZone::Server readServer(const XMLElement& element) {
    return {.name = textOf(element, "name"),
            .namedest = textOf(element, "namedest"),
            .status = numberOf(element, "status"),
            .serial = numberOf(element, "serial"),
            .merge = numberOf(element, "merge"),
            .serverType = numberOf(element, "serverType")};
}

ServerListFile::Entry readZone(const XMLElement& element) {
    ServerListFile::Entry entry;
    entry.zone = {.name = textOf(element, "name"),
                  .version = textOf(element, "version"),
                  .ip = textOf(element, "ip"),
                  .port = numberOf(element, "port"),
                  .serial = numberOf(element, "serial")};
    // Each child element counts as a server, whatever its tag.
    for (const XMLElement* server = element.FirstChildElement(); server; server = server->NextSiblingElement())
        entry.servers.push_back(readServer(*server));
    return entry;
}

// Zones add up, but for the other names a repeated element overwrites the earlier one. Unknown
// names are skipped. An element without its attribute still sets tip or festivalItemName, to an
// empty text, which differs from having no such element.
void readElement(const XMLElement& element, ServerListFile& file) {
    const std::string_view name = element.Name();
    if (name == "zone") {
        file.zones.push_back(readZone(element));
    } else if (name == "recomment") {
        file.recommendedZone = textOf(element, "zoneName");
        file.recommendedServer = textOf(element, "serverName");
    } else if (name == "tip") {
        file.tip = textOf(element, "text");
    } else if (name == "festival") {
        file.festivalItemName = textOf(element, "itemName");
    } else if (name == "version") {
        file.version = textOf(element, "version");
    }
}

} // namespace

int versionNumber(std::string_view version) {
    std::string digits(version);
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    return toInt(digits);
}

std::optional<ServerListFile> ServerListFile::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    // The length is passed because a string_view need not end in a zero. A text can parse and
    // still have no root element, for instance when it holds just a comment.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return std::nullopt;
    ServerListFile file;
    for (auto* element = document.RootElement()->FirstChildElement(); element; element = element->NextSiblingElement())
        readElement(*element, file);
    return file;
}

const ServerListFile::Entry* ServerListFile::findZone(std::string_view zoneName) const {
    const auto found = std::ranges::find_if(zones, [&](const Entry& entry) { return entry.zone.name == zoneName; });
    return found == zones.end() ? nullptr : &*found;
}

const ServerZone::Server* ServerListFile::findServer(std::string_view zoneName, std::string_view serverName) const {
    const Entry* entry = findZone(zoneName);
    if (!entry)
        return nullptr;
    // Compares name, not namedest, and searches only the first zone of that name.
    const auto found = std::ranges::find(entry->servers, serverName, &ServerZone::Server::name);
    return found == entry->servers.end() ? nullptr : &*found;
}
