/*
 * Turns the parsed timeline elements into one Timelines object attached to the root node. For each
 * element, the track children are matched with the named nodes and become tracks, then the
 * element's own attributes are read as settings, and the finished timeline is added. The first bad
 * element ends the work with false, before the root has been given anything.
 */
#include "layout/TimelineReader.h"

#include "core/Log.h"
#include "layout/Timelines.h"
#include "layout/Track.h"
#include "scene/Director.h"

namespace engine {

namespace {

using Timeline = Timelines::Timeline;

bool addTracks(const LayoutElement& element, Node& node, Timeline& timeline) {
    const Size parentSize = node.parent() ? node.parent()->contentSize() : screenSize();
    for (const LayoutAttribute& attribute : element.attributes) {
        if (attribute.name == "node")
            continue;
        std::optional<Track> track = Track::read(attribute, node, parentSize);
        if (!track)
            return false;
        // Unless a length is set, a timeline lasts as long as its longest track: tracks that end
        // at 0.5 and 2 give 2.
        timeline.length = std::max(timeline.length, track->length());
        timeline.tracks.push_back(std::move(*track));
    }
    return true;
}

// Without a node attribute the track drives the root. Otherwise each node with that id gets tracks
// of its own, so the search goes on after a match.
bool readTrackElement(const LayoutElement& element, Node& root, std::span<const NamedNode> nodes, Timeline& timeline) {
    if (element.name != "track")
        return element.place.fail("expected <track>");
    const std::string_view id = element.valueOf("node");
    if (id.empty())
        return addTracks(element, root, timeline);
    bool found = false;
    for (const NamedNode& named : nodes) {
        if (named.id != id)
            continue;
        found = true;
        if (!addTracks(element, *named.node, timeline))
            return false;
    }
    return found || element.place.fail(fmt::format("no node has the id {}", id));
}

// Must run after the tracks, so that a written length replaces the one they gave. Where next and a
// true loop both occur, the later attribute wins, since both set the same field.
bool readSettings(const LayoutElement& element, Timeline& timeline, std::optional<std::string>& autoplay) {
    for (const LayoutAttribute& attribute : element.attributes) {
        const LayoutProperty property = attribute.property();
        if (attribute.name == "length")
            timeline.length = property.number();
        else if (attribute.name == "next")
            timeline.next = attribute.value;
        else if (attribute.name == "loop" && property.flag())
            timeline.next = timeline.name;
        else if (attribute.name == "autoplay" && property.flag())
            autoplay = timeline.name;
        if (property.isRejected())
            return attribute.failAsUnreadable();
    }
    return element.hasOnly({"name", "length", "next", "loop", "autoplay"});
}

} // namespace

bool attachTimelines(Node& root, std::span<const LayoutElement* const> elements, std::span<const NamedNode> nodes) {
    const Ref<Timelines> timelines = make<Timelines>(root);
    std::optional<std::string> autoplay;
    for (const LayoutElement* element : elements) {
        Timeline timeline{std::string(element->valueOf("name"))};
        for (const LayoutElement& child : element->children) {
            if (!readTrackElement(child, root, nodes, timeline))
                return false;
        }
        if (!readSettings(*element, timeline, autoplay))
            return false;
        timelines->add(std::move(timeline));
    }
    root.setAttachment(timelines);
    // Waits until all timelines are added, because play() looks the name up. If several ask for
    // autoplay, the last one wins.
    if (autoplay)
        timelines->play(*autoplay);
    return true;
}

} // namespace engine
