#include "engine/text/TextTest.h"
#include "render/Renderer.h"
#include "render/SpriteFrameCache.h"
#include "render/TextureCache.h"
#include "text/TextLayout.h"

#include <random>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// A line of the test font is 24 points high.
using MarkupTest = TextTest;

/// Where the first link lies.
std::vector<Rect> linkAreas(const std::string& markup, float width = 0) {
    // A width of 0 sets no limit, so lines break just where the markup says.
    const Ref<RichLabel> label = RichLabel::create(markup, {width, 0});
    // The areas are returned as a copy, since the label goes when the function ends. Markup
    // without a link gives an empty list, which fails a comparison instead of reading a missing
    // front.
    return label->links().empty() ? std::vector<Rect>() : label->links().front().areas;
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << arg.x << ' ' << arg.y << ' ' << arg.width << ' ' << arg.height;
    // Position and size are compared separately, each to within a hundredth of a point, to allow
    // for rounding in the layout.
    return glm::distance(arg.origin(), Vec2(x, y)) < 0.01F &&
           glm::distance(arg.size().toVec2(), Vec2(width, height)) < 0.01F;
}

TEST_F(MarkupTest, ShowsWhatItCanOfAnyMarkup) {
    // Blanks between tags vanish when they hold a line break but stay when they are a lone space.
    // Entities are decoded once, so "&amp;lt;" gives "&lt;" and not "<". Cells of a table row are
    // joined by a space and rows by a line feed. Unknown, unclosed and stray tags lose no text,
    // and a "<" that starts no tag stays as it is.
    const std::pair<std::string, std::string> cases[] = {
        {"bare  text ", "bare  text "},
        {"<p style=\"margin:3px\">\n<font face='font16'>a</font>\n  <FONT>b</FONT>\n</p>\n", "ab"},
        {"<font>a</font> <font>b</font>", "a b"},
        {"&lt;x> & &amp;lt; &gt; &unknown;", "<x> & &lt; > &unknown;"},
        {"a<br/>b<br />c<br>d\ne", "a\nb\nc\nd\ne"},
        {"<p>a</p><p>b</p>c", "a\nb\nc"},
        {"1 < 2 <> <3 <font", "1 < 2 <> <3 <font"},
        {"</font></a></table></td><blink>a<font color='#12' face=>b<a id=x>c", "abc"},
        {"<table><tr><td>a</td><td>b<tr><td>c</table>d", "a b\nc\nd"},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(RichLabel::create(markup)->plainText(), text) << markup;
}

TEST_F(MarkupTest, IsAsLargeAsItsText) {
    struct Case {
        std::string markup;
        float width;
        Size size;
    };
    // Three characters need 60 points, so a width of 59 leaves two on the first line, and a width
    // of 1 still puts one on each. The comma may not start a line and takes its neighbour down
    // with it, while a space at a line's end needs no room. A final break adds no line. Padding
    // separates the lines of a paragraph and margin the paragraphs, and neither is added at the
    // outer edges.
    const Case cases[] = {
        {"", 100, {0, 0}},
        {"一二三", 0, {60, 24}},
        {"一二三", 100, {60, 24}},
        {"一二三", 60, {60, 24}},
        {"一二三", 59, {40, 48}},
        {"一二三", 1, {20, 72}},
        {"一二三，", 60, {40, 48}},
        {"一二 三", 40, {40, 48}},
        {"一<br/><br/>二<br/>", 0, {20, 72}},
        {"<font face='font10'>一<font color=''>二</font></font>三", 0, {40, 24}},
        {"<font face='default'>一</font><font face='font9999'>二</font>", 0, {40, 24}},
        {"<p style='text-align:center;margin:5px; padding:3px'>一</p>", 100, {100, 24}},
        {"<p style='margin:5px; padding:3px'>一<br/>二</p><p>三</p>", 0, {20, 24 + 3 + 24 + 5 + 24}},
    };
    for (const Case& c : cases) {
        // The preferred height of 500 must not show in the result: the height comes from the text
        // alone.
        const Size size = RichLabel::create(c.markup, {c.width, 500})->contentSize();
        EXPECT_THAT(Rect::at({}, size), IsRect(0, 0, c.size.width, c.size.height)) << c.markup << " in " << c.width;
    }
}

TEST_F(MarkupTest, FollowsItsSettingsAtOnce) {
    const Ref<RichLabel> label = RichLabel::create("一二三四");
    // Two characters fit in 40 points, which gives two lines of 24. The spacing of 5 is then added
    // once, between them: 24 + 5 + 24 = 53. At size 10 all four characters fit in 40 points, so
    // one line of 12 remains and the spacing no longer counts.
    label->setPreferredSize({40, 0});
    EXPECT_EQ(label->contentSize(), (Size{40, 48}));
    label->setLineSpacing(5);
    EXPECT_EQ(label->contentSize(), (Size{40, 53}));
    label->setFontSize(10);
    EXPECT_EQ(label->contentSize(), (Size{40, 12}));
    // Empty text has no size at all, even with a preferred width still set.
    label->setString("");
    EXPECT_EQ(label->contentSize(), Size());
}

TEST_F(MarkupTest, WrapsLatinTextBetweenWordsAndKeepsDoubledBlanks) {
    // Latin letters differ in width, so the word is measured rather than assumed.
    const float word = RichLabel::create("word")->contentSize().width;
    // 1.8 words hold the first word and the blank but not the second word, which moves whole to
    // the lower line at y 0.
    EXPECT_THAT(linkAreas("word <a>word</a>", word * 1.8F), ElementsAre(IsRect(0, 0, word, 24)));
    // A word too long for the line is broken inside, since there is no blank to break at.
    EXPECT_EQ(RichLabel::create("wordword", {word, 0})->contentSize().height, 48);
    EXPECT_GT(RichLabel::create("a  b")->contentSize().width, RichLabel::create("a b")->contentSize().width);
}

TEST_F(MarkupTest, AlignsLines) {
    // A line of 20 in a width of 100 starts at 80.
    EXPECT_THAT(linkAreas("<p style='text-align:right'><a>一</a></p>", 100), ElementsAre(IsRect(80, 0, 20, 24)));
    // Without a width the widest line sets the measure: 60 points here, so the single character
    // starts at (60 - 20) / 2 = 20, on the upper line at y 24.
    EXPECT_THAT(linkAreas("<p style='text-align:center'><a>一</a><br/>一二三</p>"),
                ElementsAre(IsRect(20, 24, 20, 24)));
}

TEST_F(MarkupTest, KnowsItsLinks) {
    // The width of 60 puts three characters on the first line, so the link is split: two
    // characters from x 20 on the upper line and one at the start of the lower. A button counts as
    // a link, and its attributes are read with blanks before "=" and none between them.
    const Ref<RichLabel> label =
        RichLabel::create("一<button id =\"7\"name='go'bgcolor =\"#00000000\" value=far>二三四</button>五", {60, 0});
    ASSERT_EQ(label->links().size(), 1U);
    const TextLink& link = label->links().front();
    EXPECT_EQ(link.id, 7);
    EXPECT_EQ(link.name, "go");
    EXPECT_EQ(link.value, "far");
    EXPECT_EQ(link.text, "二三四");
    EXPECT_THAT(link.areas, ElementsAre(IsRect(20, 24, 40, 24), IsRect(0, 0, 20, 24)));
}

TEST_F(MarkupTest, LaysOutTables) {
    const auto table = [](const std::string& lastRow) {
        return "<table width=\"100%\" cellpadding=\"0\"><tr><td width=\"50%\" height=\"30\">一</td><td>二</td></tr>"
               "<tr>" +
               lastRow + "</tr></table>";
    };
    // The first row takes its stated height of 30 and the second that of its text: 30 + 24 = 54.
    EXPECT_EQ(RichLabel::create(table("<td>三</td>"), {200, 0})->contentSize(), (Size{200, 54}));
    // The empty cell takes 25% of 200, so the next runs from 50 to 100, and text aligned right
    // starts at 80. The row is 40 high and centres its text: (40 - 24) / 2 = 8.
    EXPECT_THAT(linkAreas(table("<td width='25%'></td><td width='50' height='40' align='right'><a>三</a></td>"), 200),
                ElementsAre(IsRect(80, 8, 20, 24)));
    // Six characters need 120 points in a column of 100, so they wrap and the row becomes 48 high.
    // The neighbour, aligned to the top, then lies at y 24.
    EXPECT_THAT(linkAreas(table("<td>一二三四五六</td><td valign='top'><a>七</a></td>"), 200),
                ElementsAre(IsRect(100, 24, 20, 24)));
}

TEST_F(MarkupTest, ReadsColoursInEitherCaseWithOrWithoutAlphaAndKeepsTheOuterOneForAnEmptyOrBadOne) {
    const ColorRGBA outer{1, 2, 3, kOpaque};
    // The last case has the right length, but its plus sign is no hex digit; a number parser that
    // takes signs would let it through.
    const std::pair<std::string, ColorRGBA> cases[] = {
        {"<font color=\"#a0B1c2\">x</font>", {0xa0, 0xb1, 0xc2, kOpaque}},
        {"<font color='#A0b1C2d3'>x</font>", {0xa0, 0xb1, 0xc2, 0xd3}},
        {"<font color=''>x</font>", outer},
        {"<font color=#12>x</font>", outer},
        {"<font color='#gg0000'>x</font>", outer},
        {"<font color='#+12345'>x</font>", outer},
    };
    for (const auto& [inner, color] : cases) {
        const TextLayout layout = typeset("<font face='font20' color='#010203'>" + inner + "</font>", {});
        // This stops the test before front() is asked of an empty list.
        ASSERT_EQ(layout.items.size(), 1U) << inner;
        EXPECT_EQ(layout.items.front().color, color) << inner;
    }
}

TEST_F(MarkupTest, ReadsAttributesWithoutBlanksBetweenThem) {
    const TextLayout layout = typeset("<a id =\"3\"bgcolor='#0000ff80'name=x>一</a>", {.font = "font20"});
    ASSERT_EQ(layout.links.size(), 1U);
    EXPECT_EQ(layout.links.front().id, 3);
    EXPECT_EQ(layout.links.front().name, "x");
    ASSERT_EQ(layout.backgrounds.size(), 1U);
    EXPECT_EQ(layout.backgrounds.front().color, (ColorRGBA{0, 0, 0xff, 0x80}));
}

TEST_F(MarkupTest, DrawsPartOfAnImageAndBackgrounds) {
    Image sheet(40, 40, withAlpha(kRed, kOpaque));
    // Rows 10 to 25 and columns 4 to 33 are green, and everything around them is red, so a part
    // cut one pixel off shows up as red.
    for (int y = 10; y < 26; ++y)
        std::ranges::fill(sheet.row(y).subspan(4, 30), withAlpha(kGreen, kOpaque));
    addImage("sheet.png", sheet);

    // The part is given as bottom, right, top and left: 34 - 4 = 30 wide and 26 - 10 = 16 high,
    // just the green area. The link holds a wide blank, which shows nothing but its background.
    const RichLabel* label = show(RichLabel::create("<img src=\"sheet.png\"texture-rect=\"26 34 10 4\"/>"
                                                    "<a bgcolor='#0000FF'>　</a><img src =\"sheet.png\"></img>"));
    render();
    // 30 for the part, 20 for the blank and 40 for the whole image.
    EXPECT_EQ(label->contentSize(), (Size{90, 40}));
    EXPECT_EQ(countPixels({0, 0, 30, 40}, kGreen), 30 * 16);
    EXPECT_EQ(countPixels({0, 0, 30, 40}, kRed), 0);
    EXPECT_THAT(colorAt({40, 20}), IsColor(kBlue));
}

TEST_F(MarkupTest, DrawsPartOfASheetsFileFromThePagesInTheTextsDrawCall) {
    Image picture(40, 40, withAlpha(kRed, kOpaque));
    for (int y = 10; y < 26; ++y)
        std::ranges::fill(picture.row(y).subspan(4, 30), withAlpha(kGreen, kOpaque));
    addImage("ui/sheet.png", picture);
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    TextureCache& textures = TextureCache::instance();
    platform.addAsset("ui/sheet.plist", "<plist><dict><key>texture</key><string>sheet.png</string><key>density</key>"
                                        "<real>2</real><key>frames</key><dict><key>whole</key><dict><key>rect</key>"
                                        "<string>0 0 40 40</string></dict></dict></dict></plist>");
    // The same green area in points: at a density of 2, the part from 2 to 17 across and 5 to 13
    // down covers pixels 4 to 34 and 10 to 26.
    const std::string markup = "<font face='font20'>一<img src=\"ui/sheet.png\"texture-rect=\"13 17 5 2\"/>二<img "
                               "src=\"ui/sheet.png\"/></font>";
    const auto drawn = [&] {
        const Ref<RichLabel> label = show(RichLabel::create(markup));
        // Copied, because the next render() overwrites the frame that it returns by reference.
        const Image picture = render();
        const int calls = Renderer::instance().stats().drawCalls;
        // The label goes again so that the next picture holds nothing of this one.
        label->removeFromParent();
        return std::pair(picture, calls);
    };
    // From the file's own texture first, as when no sheet of that file is loaded, at the density its sheet gives.
    textures.setDensity("ui/sheet.png", 2);
    const auto [fromFile, fileCalls] = drawn();
    // The part is all green, and so is as much of the whole file.
    EXPECT_EQ(countPixels({0, 0, 800, 480}, kGreen), 2 * 15 * 8);
    // One call for the glyphs and one for the file's texture, though text and images alternate.
    EXPECT_EQ(fileCalls, 2);
    // Emptying the cache lets the check below show that the sheet's pages were used and the file's
    // texture was not loaded again.
    textures.clear();

    ASSERT_TRUE(frames.addSheet("ui/sheet.plist"));
    const auto [fromPages, pageCalls] = drawn();
    EXPECT_EQ(pageCalls, 1);
    EXPECT_FALSE(textures.find("ui/sheet.png"));
    EXPECT_TRUE(std::ranges::equal(fromPages.pixels(), fromFile.pixels()));
    EXPECT_EQ(frames.frameInFile("ui/sheet.png", Rect{2, 5, 15, 8}),
              frames.frameInFile("ui/sheet.png", Rect{2, 5, 15, 8}));
    // The sheet is 20 points wide and high at its density, so an area at 50 lies outside it.
    EXPECT_FALSE(frames.frameInFile("ui/sheet.png", Rect{50, 50, 5, 5}));
    EXPECT_FALSE(frames.frameInFile("ui/other.png", std::nullopt));

    // A removed sheet's area stays while a text shows part of it, and a sheet that comes meanwhile goes elsewhere.
    const Ref<RichLabel> label = show(RichLabel::create(markup));
    frames.removeSheet("ui/sheet.plist");
    addImage("ui/blue.png", Image(40, 40, withAlpha(kBlue, kOpaque)));
    // Were the removed sheet's room reused, this blue would appear in the label's images and the
    // pictures would differ.
    platform.addAsset("ui/blue.plist", "<plist><dict><key>frames</key><dict><key>blue</key><dict><key>rect</key>"
                                       "<string>0 0 40 40</string></dict></dict></dict></plist>");
    ASSERT_TRUE(frames.addSheet("ui/blue.plist"));
    EXPECT_TRUE(std::ranges::equal(render().pixels(), fromFile.pixels()));
}

TEST_F(MarkupTest, PlaysInlineLayoutsAndDropsThemWithTheText) {
    platform.addAsset("face.ccbi", R"(<layout><color size="30 30" anchor="center"/>
        <timeline name="anim"><track opacity="0: 0; 1: 200"/></timeline></layout>)");
    RichLabel* label = show(RichLabel::create("一<ccb src=\"face.ccbi\" play=\"auto\" anim=\"anim\"/>"));
    ASSERT_EQ(label->children().size(), 1U);
    // A weak reference does not keep the node alive, so it can show below that new markup drops
    // it.
    const Weak<Node> face = label->children().front();
    EXPECT_THAT(face->boundingBox(), IsRect(20, 0, 30, 30));
    // The track runs from 0 to 200 in one second, so half a second gives 100.
    step(0.5F);
    EXPECT_EQ(face->opacity(), 100);

    label->setMarkup("二");
    EXPECT_FALSE(face);
}

TEST_F(MarkupTest, LeavesOutWhatIsMissingOrContainsItself) {
    // The layout's text asks for the layout itself, which would load without end if the loop were
    // not noticed.
    platform.addAsset("self.ccbi", "<layout><richtext><![CDATA[<ccb src='self.ccbi'/>]]></richtext></layout>");
    const Ref<RichLabel> label = RichLabel::create("<img src='no.png'/><ccb src='no.ccbi'/><ccb src='self.ccbi'/>一");
    EXPECT_EQ(label->contentSize(), (Size{20, 24}));
    // Taking the errors is also what keeps the fixture from failing the test when it ends.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no.png"), HasSubstr("no.ccbi"), HasSubstr("self.ccbi")));
}

TEST_F(MarkupTest, SurvivesRandomMarkup) {
    // clang-format off
    const std::string pieces[] = {
        "<", ">", "/", "'", "\"", "=", " ", "\n", "&", "word", "字", "，", "\xE5", "\xFF", std::string(1, '\0'), "<br>",
        "<p style='text-align:right;padding:1e9'>", "</p>", "<font face=font200>", "</font>", "<a bgcolor=#ffffff>",
        "</a>", "<table width=900% bgcolor=#ff0000>", "</table>", "<tr>", "</tr>", "<td bgcolor=#00ff00>", "<td/>",
        "<td width=-5 height=nan>", "</td>"};
    // clang-format on
    std::mt19937 random(1);
    RichLabel* label = show(RichLabel::create());
    // One label serves all rounds, so each markup also has to replace whatever the last one left
    // behind.
    for (int round = 0; round < 400; ++round) {
        std::string markup;
        for (int piece = 0; piece < 40; ++piece)
            markup += pieces[random() % std::size(pieces)];
        // The width is 0, 50 or 100, where 0 means no wrapping.
        label->setPreferredSize({static_cast<float>(random() % 3 * 50), 0});
        label->setMarkup(markup);
        ASSERT_TRUE(isFinite(label->contentSize().toVec2())) << markup;
    }
}

} // namespace
