/*
 * Shows the outcome of a ladder match and closes itself after a while or on its button.
 * set_LadderVSType() pairs LadderMgr's results, which hold the new scores, with its fighters,
 * which hold the old ones, by index, and fills frames, badges, banners and the outcome picture
 * from them. Both ways of closing remove the layer and so pass through onExit(), which releases
 * the change of map that LadderMgr held back meanwhile.
 */
#include "quests/ladder/LadderSettlemenUiLayer.h"

#include "foundation/audio/AudioPlayer.h"
#include "layout/Timelines.h"
#include "quests/ladder/LadderMgr.h"
#include "text/RichLabel.h"
#include "ui/WindowKit.h"
#include "world/World.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

namespace {

// Tags 6 to 9 must stay consecutive and in this order: onNodeLoaded() loops over them, and
// `starts_` is indexed by the tag less 6. Tags 0 to 5 are the fighter frames.
enum Tag : int {
    kTagOwnBadge = 6,
    kTagOtherBadge = 7,
    kTagOwnBanner = 8,
    kTagOtherBanner = 9,
    kTagBackground = 10,
    kTagOutcome = 11,
};
enum FrameTag : int { kTagPortrait = 0, kTagName = 1, kTagScore = 2, kTagClassIcon = 3 };
constexpr int kFrameCount = 6;
constexpr int kSoloOwnFrame = 1;
constexpr int kSoloOtherFrame = 4;
constexpr int kSideSize = 3;

constexpr Color kOwnColour{2, 254, 44};
constexpr Color kOwnSideColour{15, 137, 248};
constexpr Color kOtherSideColour{255, 0, 0};
constexpr Vec2 kScorePlace{52, 22};
constexpr float kBadgeGap = 20;
constexpr int kScoreFontSize = 14;
constexpr auto kWhite = "#ffffff";
constexpr auto kGreen = "#00FF00";
constexpr auto kRed = "#FF0000";

constexpr int kTouchResult = -1;
constexpr int kTouchResultButtons = -2;

constexpr size_t kClassCount = 3;
/// By class and sex, male first; then the same for the winners.
constexpr std::array kEndFrames{"Ladder_zhan_m_end", "Ladder_zhan_w_end", "Ladder_fa_m_end",     "Ladder_fa_w_end",
                                "Ladder_ci_m_end",   "Ladder_ci_w_end",   "Ladder_zhan_m_end_A", "Ladder_zhan_w_end_A",
                                "Ladder_fa_m_end_A", "Ladder_fa_w_end_A", "Ladder_ci_m_end_A",   "Ladder_ci_w_end_A"};

bool resultShown = false;

/// The better of two fighters by their gain; the first only when it gained strictly more.
int better(int first, int second, const std::vector<int>& gains) {
    // On a tie the second wins, so three equal gains on a side pick its last fighter.
    return gains[static_cast<size_t>(first)] > gains[static_cast<size_t>(second)] ? first : second;
}

} // namespace

Ref<LadderSettlemenUiLayer> LadderSettlemenUiLayer::openUi() {
    const Ref<LadderSettlemenUiLayer> layer = loadLayout<LadderSettlemenUiLayer>("laddersettlementui");
    engine::Timelines* timelines = layer ? engine::Timelines::of(layer) : nullptr;
    if (!layer || !ensure(timelines))
        return nullptr;
    // The win or loss sound plays when the timeline completes and reads won_, so
    // set_LadderVSType() has to run before that.
    timelines->setCompletionCallback([self = layer.get()] { self->animaFunc(); });
    playSound("UISound/uichuxian");
    return layer;
}

bool LadderSettlemenUiLayer::isopen() {
    return resultShown;
}

Selectors LadderSettlemenUiLayer::selectors() {
    return {{"onCloseBtn", [this] { removeFromParent(); }}};
}

void LadderSettlemenUiLayer::onNodeLoaded() {
    centerOnScreen();
    seconds_ = 0;
    if (Node* background = child(kTagBackground))
        background->setContentSize(engine::screenSize());
    // The places from the layout are kept before anything moves; the badges later reuse their
    // heights, and the banners trade places after a defeat.
    for (int tag = kTagOwnBadge; tag <= kTagOtherBanner; ++tag) {
        if (const Node* node = child(tag))
            starts_[static_cast<size_t>(tag - kTagOwnBadge)] = node->position();
    }
    for (int frame = 0; frame < kFrameCount; ++frame)
        setNodeVisible(child(frame), false);
    scheduleUpdate();
    makeModal(kTouchResult, kTouchResultButtons);
    coverResidentUi();
}

void LadderSettlemenUiLayer::onEnter() {
    UiLayer::onEnter();
    resultShown = true;
}

void LadderSettlemenUiLayer::onExit() {
    UiLayer::onExit();
    // The hold ends only here, when the result is going away, so the player is not taken off the
    // arena while still reading it. The flag falls last, and isopen() stays true during both
    // calls.
    World* world = World::getInstance();
    if (world->isOpen())
        world->showRolePlayeDeathUi();
    LadderMgr::getInstance()->endMapChangeHold();
    resultShown = false;
}

void LadderSettlemenUiLayer::update(float seconds) {
    seconds_ += seconds;
    // The time must exceed the limit, not just reach it. Updates stop before the removal, which
    // may destroy the layer.
    if (seconds_ <= kShownSeconds)
        return;
    unscheduleUpdate();
    removeFromParent();
}

void LadderSettlemenUiLayer::animaFunc() {
    playSound(won_ ? "UISound/win" : "UISound/loss");
}

std::string LadderSettlemenUiLayer::portraitFrame(uint32_t classType, uint32_t sex, bool won) {
    // An unknown class, such as 0 or kNoId, gets the winning male warrior whatever the result,
    // which keeps the index below within the table.
    if (classType < 1 || classType > kClassCount)
        return "Ladder_zhan_m_end_A";
    // Two portraits for each class, with any sex other than 1 taken as female. A female mage has
    // (2 - 1) * 2 + 1 = 3, "Ladder_fa_w_end"; as a winner she has 3 + 6 = 9, "Ladder_fa_w_end_A".
    const size_t portrait = (classType - 1) * 2 + (sex == 1 ? 0 : 1);
    return kEndFrames[won ? portrait + kClassCount * 2 : portrait];
}

std::string LadderSettlemenUiLayer::scoreMarkup(int newScore, int oldScore, bool won) {
    using quib::getHLStr_N2;
    using quib::getHLStr_S2;
    // Scores come from the wire as they are: their difference may not fit an int.
    const long long change = static_cast<long long>(newScore) - oldScore;
    std::string markup = getHLStr_N2(newScore, kScoreFontSize, kWhite) + getHLStr_S2("(", kScoreFontSize, kWhite);
    // The sign and colour follow the change, not the result: 1520 after 1500 reads 1520(+20) in
    // green, even for a loser. Only a change of 0 looks at `won`, giving +0 or -0. A negative
    // number brings its own minus, so none is added.
    if (change >= 1)
        markup += getHLStr_S2("+", kScoreFontSize, kGreen) + getHLStr_N2(change, kScoreFontSize, kGreen);
    else if (change == 0 && won)
        markup += getHLStr_S2("+", kScoreFontSize, kGreen) + getHLStr_S2("0", kScoreFontSize, kGreen);
    else if (change == 0)
        markup += getHLStr_S2("-", kScoreFontSize, kRed) + getHLStr_S2("0", kScoreFontSize, kRed);
    else
        markup += getHLStr_N2(change, kScoreFontSize, kRed);
    return markup + getHLStr_S2(")", kScoreFontSize, kWhite);
}

void LadderSettlemenUiLayer::set_roleFrame(int tag, const ladderRoleDate& fighter, bool won, int oldScore,
                                           Color colour) {
    Node* frame = child(tag);
    if (!frame)
        return;
    frame->setVisible(true);
    if (auto* portrait = childOf<Sprite>(frame, kTagPortrait))
        portrait->setFrameName(portraitFrame(fighter.classType, fighter.sex, won));
    if (auto* icon = childOf<Sprite>(frame, kTagClassIcon))
        icon->setFrameName(LadderMgr::get_classIcon(fighter.classType));
    const LocalPlayer* player = localPlayer();
    if (Node* name = childOf(frame, kTagName)) {
        setLabelString(name, fighter.name);
        // The player's own name is green on either screen type; the side's colour goes to everyone
        // else.
        name->setColor(player && player->getId() == fighter.roleId ? kOwnColour : colour);
    }
    // The label is made on the first fill and found again by its tag on later ones. The frame
    // holds it once it is added, so the plain pointer outlives `created`.
    auto* score = dynamic_cast<engine::RichLabel*>(findChild(frame, {kTagScore}));
    if (!score) {
        const Ref<engine::RichLabel> created = engine::RichLabel::create();
        created->setAnchor({0.5F, 0.5F});
        created->setPosition(kScorePlace);
        frame->addChild(created, 0, kTagScore);
        score = created.get();
    }
    score->setMarkup(scoreMarkup(fighter.score, oldScore, won));
}

// Both lists must hold six entries, which set_LadderVSType() checks before calling.
void LadderSettlemenUiLayer::placeBadges(const std::vector<ladderRoleDate>& fighters, bool won) {
    const std::vector<ladderRoleDate>& results = LadderMgr::getInstance()->results;
    std::vector<int> gains;
    for (size_t k = 0; k < kFrameCount; ++k)
        gains.push_back(results[k].score - fighters[k].score);
    // The index of a fighter is also the tag of its frame. Gains of 12, 15 and 9 on the player's
    // side pick frame 1.
    const int ownBest = better(better(0, 1, gains), 2, gains);
    const int otherBest = better(better(kSideSize, kSideSize + 1, gains), kSideSize + 2, gains);
    const auto frameX = [this](int tag) {
        const Node* frame = child(tag);
        return frame ? frame->position().x : 0;
    };
    const auto place = [this](int badge, float x) {
        if (Node* node = child(badge)) {
            node->setPosition({x, starts_[static_cast<size_t>(badge - kTagOwnBadge)].y});
            node->setVisible(true);
        }
    };
    // The first badge goes to the winning side and the second to the losing one, so they change
    // sides with the result. The offset depends on the side alone: 20 to the left for the
    // player's, 20 to the right for the other.
    place(won ? kTagOwnBadge : kTagOtherBadge, frameX(ownBest) - kBadgeGap);
    place(won ? kTagOtherBadge : kTagOwnBadge, frameX(otherBest) + kBadgeGap);
}

void LadderSettlemenUiLayer::set_LadderVSType(int type, bool won) {
    // Stored ahead of the size checks, so the sound at the end of the animation fits the result
    // even when a list is too short and the rest is skipped.
    won_ = won;
    const LadderMgr* ladder = LadderMgr::getInstance();
    const std::vector<ladderRoleDate>& results = ladder->results;
    const std::vector<ladderRoleDate>& fighters = ladder->fighters;
    if (type == LadderMgr::kOneOnOne) {
        if (results.size() < 2 || fighters.size() < 2)
            return;
        set_roleFrame(kSoloOwnFrame, results[0], won, fighters[0].score, kOwnSideColour);
        set_roleFrame(kSoloOtherFrame, results[1], !won, fighters[1].score, kOtherSideColour);
        // Badges mark the best of three, so one on one has no use for them.
        setNodeVisible(child(kTagOwnBadge), false);
        setNodeVisible(child(kTagOtherBadge), false);
    } else if (type == LadderMgr::kThreeOnThree) {
        if (results.size() < kFrameCount || fighters.size() < kFrameCount)
            return;
        for (int frame = 0; frame < kFrameCount; ++frame) {
            const bool ownSide = frame < kSideSize;
            set_roleFrame(frame, results[static_cast<size_t>(frame)], ownSide ? won : !won,
                          fighters[static_cast<size_t>(frame)].score, ownSide ? kOwnSideColour : kOtherSideColour);
        }
        placeBadges(fighters, won);
    }
    AudioPlayer::getSigletonPtr()->pauseMusic();
    // After a defeat each banner takes the other's original place. Reading `starts_` instead of
    // the current positions keeps a second call from swapping them back.
    if (!won) {
        if (Node* banner = child(kTagOwnBanner))
            banner->setPosition(starts_[kTagOtherBanner - kTagOwnBadge]);
        if (Node* banner = child(kTagOtherBanner))
            banner->setPosition(starts_[kTagOwnBanner - kTagOwnBadge]);
    }
    if (auto* outcome = child<Sprite>(kTagOutcome))
        outcome->setFrameName(won ? "Ladder_shengli" : "Ladder_baibei");
}
