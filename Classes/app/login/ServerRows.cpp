/*
 * Builds the rows of the two lists and switches their look when they are selected. Each row owns a
 * copy of its zone or server, so it does not depend on the parsed list. The background is added
 * first and gives the row its size, by which the label is then centred.
 */
#include "app/login/ServerRows.h"

#include "ui/WindowKit.h"

#include <array>

namespace {

// Indexed by the server's status, so the order must follow its values: 0 smooth, 1 busy, 2 full, 3
// maintenance.
constexpr std::array kStatusFrames{"serverlistui_liuchang_sprit", "serverlistui_fanmang_sprit",
                                   "serverlistui_baoman_sprit", "serverlistui_weihu_sprit"};

constexpr auto kZoneFrame = "serverlistui_qu_btn_n";
constexpr auto kSelectedZoneFrame = "serverlistui_qu_btn_h";
constexpr float kSelectedZoneScale = 1.1F;

constexpr auto kServerFrame = "serverlistui_fu_btn_n";
constexpr auto kSelectedServerFrame = "serverlistui_fu_btn_h";
constexpr Color kServerColor{155, 166, 106};
constexpr Color kSelectedServerColor{178, 228, 253};
constexpr Vec2 kStatusPosition{31, 37};
constexpr Vec2 kNewMarkPosition{191, 46};

/// The parts of a row are tagged in the order in which they are added.
template <class Part>
Part* addPart(Node& row, const Ref<Part>& part, Vec2 position) {
    part->setPosition(position);
    // The tag is the number of children before this one: in a server row the background gets 0,
    // the status 1, the label 2 and the mark for a new server 3.
    row.addChild(part, 0, static_cast<int>(row.children().size()));
    return part;
}

/// Gives the row its size.
Sprite* addBackground(Node& row, const char* frame) {
    const auto background = Sprite::create();
    background->setFrameName(frame);
    // The frame must be set before this, since the size is taken from the picture.
    row.setContentSize(background->contentSize());
    return addPart(row, background, row.contentSize().center());
}

} // namespace

void set_status(Sprite* picture, int status) {
    // std::ssize is signed, so a status of -1 compares correctly and fails the test, as 4 does. A
    // null picture is passed over without an error line.
    if (picture && ensure(status >= 0 && status < std::ssize(kStatusFrames)))
        picture->setFrameName(kStatusFrames[status]);
}

Areas_item::Areas_item(ServerZone::Zone zone) : zone_(std::move(zone)), background_(addBackground(*this, kZoneFrame)) {
    // Reads zone_, because the parameter has been moved from.
    addPart(*this, MarkupLabel::create(zone_.name, kFontNormal), contentSize().center());
}

void Areas_item::Select(bool selected) {
    background_->setFrameName(selected ? kSelectedZoneFrame : kZoneFrame);
    // Only the picture grows; the row keeps its size, so its neighbours need no new layout, and
    // the label is not scaled with it.
    background_->setScale(selected ? kSelectedZoneScale : 1);
}

Server_item::Server_item(ServerZone::Server server)
    : server_(std::move(server)), background_(addBackground(*this, kServerFrame)) {
    set_status(addPart(*this, Sprite::create(), kStatusPosition), server_.status);
    label_ = addPart(*this, MarkupLabel::create(server_.name, kFontNormal, kServerColor), contentSize().center());
    if (server_.isNew())
        addPart(*this, Sprite::create(), kNewMarkPosition)->setFrameName("serverlistui_new");
}

// The label changes colour too, so label_ is kept, unlike the label of a zone row.
void Server_item::Select(bool selected) {
    background_->setFrameName(selected ? kSelectedServerFrame : kServerFrame);
    label_->setColor(selected ? kSelectedServerColor : kServerColor);
}
