/*
 * Taps and drags on the links of a RichLabel and checks which link ids reach its handlers. The
 * fixture's handler appends the id of a clicked link to a list, which the tests compare at the
 * end.
 */
#include "controls/ScrollView.h"
#include "engine/text/TextTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LinkTouchTest : public TextTest {
protected:
    LinkTouchTest() {
        label->setLinkClickHandler([this](const TextLink& link, const Touch&) { clicks.push_back(link.id); });
    }

    Ref<RichLabel> label = RichLabel::create("<a id='1'>一二</a>三<a id='2'>四</a>");
    std::vector<int> clicks;
};

TEST_F(LinkTouchTest, ReportsTapsOnLinksOnly) {
    show(label, {100, 100});
    // At twice the size a character is 40 wide: the first link spans x 100 to 180, the plain
    // character 180 to 220 and the second link 220 to 260.
    label->setScale(2);
    tap({110, 120});
    tap({200, 120});
    tap({240, 120});
    EXPECT_THAT(clicks, ElementsAre(1, 2));
}

TEST_F(LinkTouchTest, IsDeafWhenHiddenDisabledOrOutOfTheScene) {
    tap({10, 10});
    show(label)->setVisible(false);
    tap({10, 10});
    label->setVisible(true);
    label->setLinksEnabled(false);
    tap({10, 10});
    label->setLinksEnabled(true);
    label->removeFromParent();
    tap({10, 10});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(LinkTouchTest, WorksInAScrollViewWithoutStoppingIt) {
    ScrollView* view = show(ScrollView::create({100, 100}), {0, 100});
    view->container()->setContentSize({100, 300});
    view->container()->addChild(label);
    label->setPosition({0, 60});
    int moves = 0;
    label->setLinkMoveHandler([&](const TextLink&, const Touch&) { ++moves; });

    // The label lies at world y 100 + 60, so this tap hits its first link and gives the one click
    // expected below; the drag must add none.
    tap({10, 170});
    drag({10, 170}, {10, 120});
    EXPECT_LT(view->contentOffset().y, 0);
    EXPECT_GT(moves, 0);

    // This moves the link down to y 60, below the view's lower edge at 100, so the tap at y 70
    // hits a clipped link and must not count.
    view->setContentOffset({0, -100});
    tap({10, 70});
    EXPECT_THAT(clicks, ElementsAre(1));
}

TEST_F(LinkTouchTest, AHandlerMayChangeAndDropItsLabel) {
    // Moving the fixture's reference away leaves the scene as the label's owner, so removing the
    // label inside the handler can destroy it.
    const Weak<RichLabel> shown = show(std::move(label));
    shown->setLinkClickHandler([&](const TextLink& link, const Touch&) {
        shown->setMarkup("");
        shown->removeFromParent();
        // The link is read after its label has lost its markup and its parent, so it must stay
        // valid until the handler returns.
        clicks.push_back(link.id);
    });
    tap({10, 10});
    EXPECT_THAT(clicks, ElementsAre(1));
    EXPECT_FALSE(shown);
}

} // namespace
