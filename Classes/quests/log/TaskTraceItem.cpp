/*
 * Renders one quest as rich text over a stretched background, and sizes itself by the text. The
 * title and the objective are kept from the last filling, with the objective's placeholder still
 * in it, so a changed count or state can be drawn from them alone. Width flows in from the list,
 * height comes back from the laid-out label, and the background is scaled to both.
 */
#include "quests/log/TaskTraceItem.h"

#include "quests/log/QuestLogTexts.h"
#include "quests/log/QuestMgr.h"
#include "ui/WindowKit.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleManager.h"

using namespace quest_log_texts;

namespace {

constexpr float kVerticalMargin = 3;
constexpr float kHorizontalMargin = 1;
constexpr float kTextInset = 3;
constexpr float kHeightAroundText = 11;
constexpr size_t kLongestObjective = 127;
constexpr int kLinkTransfer = 1002;

constexpr auto kTitleColor = "#f0cc26";
constexpr auto kObjectiveColor = "#ffffff";
constexpr auto kOfferedColor = "#83b1fd";
constexpr auto kReadyColor = "#12ebeb";
constexpr auto kWaitingColor = "#f40505";

std::string colored(std::string_view text, std::string_view color) {
    return fmt::format("<font face=\"font14\" color=\"{}\">{}</font>\n", color, text);
}

// An acceptable quest above the player's level shows the level at which it opens; without a local
// player it counts as offered. States other than completable and acceptable share the waiting
// word.
std::string stateMarkup(QuestId qid, QuestState kind) {
    if (kind == QuestState::Completable)
        return colored(kReady, kReadyColor);
    if (kind != QuestState::Acceptable)
        return colored(kWaiting, kWaitingColor);
    const int level = QuestMgr::getInstance()->getQuestDetailData(qid).level;
    if (localPlayer() && localPlayer()->getLevel() < level)
        return colored(fmt::format(kOpensAtLevel, level), kWaitingColor);
    return colored(kOffered, kOfferedColor);
}

bool continuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx: 0xA9 masks to 0x80 and
    // matches, while the letter 0x41 masks to 0x40 and does not.
    return (byte & 0xC0) == 0x80;
}

} // namespace

TaskTraceItem::TaskTraceItem() : highlight_(Sprite::createWithFrameName(kTraceLineFrame)), label_(RichLabel::create()) {
    verticalMargin = kVerticalMargin;
    horizontalMargin = kHorizontalMargin;
    highlight_->setAnchor(engine::kAnchorTopLeft);
    node()->addChild(highlight_);
    label_->setAnchor(engine::kAnchorTopLeft);
    label_->setPosition({horizontalMargin + kTextInset, -kTextInset});
    label_->setLinkClickHandler([this](const engine::TextLink& link, const Touch&) { onHTMLClicked(link.id); });
    node()->addChild(label_);
}

void TaskTraceItem::setData(QuestId qid, const std::string& title, const std::optional<std::string>& objective,
                            int count, QuestState kind, float width) {
    qid_ = qid;
    title_ = title;
    std::string markup = "<p style=\"text-align:left;margin:3px; padding:3px\">\n" + colored(title, kTitleColor) +
                         stateMarkup(qid, kind) + "<br />";
    if (objective) {
        // Stored before the count is put in; otherwise a later redraw would find no "%d" to
        // replace.
        objective_ = *objective;
        markup += colored(count < 0 ? objective_ : formatObjective(objective_, count), kObjectiveColor);
    }
    markup += fmt::format("<a id=\"{}\" name=\"frame\" value=\"close\"></a></p>\n", kLinkTransfer);

    size_.width = width - 2 * horizontalMargin;
    // For a list width of 200 the line is 198 wide and the text 192. The height is left at 0 here
    // and read back below, after the markup has been set.
    label_->setPreferredSize({size_.width - 2 * kTextInset, 0});
    label_->setMarkup(markup);
    size_.height = label_->contentSize().height + kHeightAroundText;
    fitHighlight();
}

void TaskTraceItem::redraw(int count, QuestState kind, float width) {
    // An empty objective is passed as none, so an offered quest does not gain a blank second line.
    setData(qid_, title_, objective_.empty() ? std::nullopt : std::optional(objective_), count, kind, width);
}

std::string TaskTraceItem::formatObjective(const std::string& objective, int count) {
    std::string text = replaceStr(objective, "%d", count);
    // The limit counts bytes, so the cut may fall inside a character; the loop then backs up to
    // its first byte. If a three-byte character starts at byte 126, the text is cut to 126 bytes
    // rather than 127. For a shorter text the loop meets the terminating zero and stops at once.
    size_t length = std::min(text.size(), kLongestObjective);
    while (length > 0 && continuesCharacter(text[length]))
        --length;
    text.resize(length);
    return text;
}

Size TaskTraceItem::getContentSize() const {
    return size_;
}

Rect TaskTraceItem::highlightRect() const {
    return highlight_->worldBounds();
}

void TaskTraceItem::onSelectChanged(bool selected) {
    highlight_->setFrameName(selected ? kTraceSelectedLineFrame : kTraceLineFrame);
    // The two frames may differ in size, so the scale is worked out again.
    fitHighlight();
}

void TaskTraceItem::fitHighlight() {
    // A frame without a size would divide by zero; it keeps its old scale. A frame 100 wide in a
    // line of 198 is scaled by 1.98.
    if (const Size frame = highlight_->contentSize(); frame.width > 0 && frame.height > 0)
        highlight_->setScale({size_.width / frame.width, size_.height / frame.height});
}

void TaskTraceItem::onHTMLClicked(int linkId) const {
    if (linkId == kLinkTransfer)
        QuestMgr::getInstance()->gotoQuestDestAdr(qid_);
}
