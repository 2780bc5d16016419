/*
 * Shows a scored result and animates it. The loaded layout first gets empty bars and reward cells;
 * setData() then keeps a copy of the result, fills the texts and cells and starts the animation.
 * From there update() raises both bars frame by frame, while the stars wait in timed actions and
 * sounds of their own. The buttons only pass the player's wish on to InstanceMgr, which sends the
 * requests.
 */
#include "quests/dungeons/ClearingUi.h"

#include "actions/Actions.h"
#include "foundation/audio/AudioPlayer.h"
#include "items/cells/ItemNode.h"
#include "quests/dungeons/DungeonTexts.h"
#include "quests/dungeons/InstanceMgr.h"
#include "ui/WindowKit.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/windows/PopupFrame.h"

#include <algorithm>

using namespace dungeon_texts;

namespace {

enum LayerTag : int { kTagBackground = 0, kTagFrame = 1, kTagPanel = 9, kTagNextButton = 10 };
// A result has at most five stars, which take the tags 8 to 12, so they stay clear of the reward
// cells from 14 on.
enum PanelTag : int {
    kTagScoreBar = 0,
    kTagVipBar = 1,
    kTagTime = 2,
    kTagFirstRewardPlace = 4,
    kTagFirstStar = 8,
    kTagFirstRewardCell = 14,
};

constexpr int kButtonFontSize = 14;
/// The bars fill in this many seconds, and then the stars drop in one after the other.
constexpr float kFillSeconds = 4.0F;
constexpr float kFillPerSecond = 1.0F / kFillSeconds;
constexpr float kStarStartScale = 10.0F;
// As long as the drop itself, so one star lands just as the next sets off.
constexpr float kStarInterval = 0.3F;
constexpr float kStarDropSeconds = 0.3F;
constexpr float kStarEaseRate = 0.3F;
/// The sound of a star comes when it lands.
constexpr float kStarSoundDelay = 4.25F;
constexpr uint8_t kOpaque = 255;
constexpr auto kSoundScoreFill = "UISound/scorefill";
constexpr auto kSoundStar = "UISound/xingjistar";
constexpr auto kSoundPress = "UISound/mousedown";

} // namespace

class ClearingUiLayer : public UiLayer {
public:
    Selectors selectors() override {
        return {{"onGohomeBtn", &ClearingUiLayer::onGohomeBtn}, {"onGoNextBtn", &ClearingUiLayer::onGoNextBtn}};
    }

    void onNodeLoaded() override {
        centerOnScreen();
        if (Node* background = child(kTagBackground))
            background->setContentSize(engine::screenSize());
        if (auto* frame = child<util2ui>(kTagFrame))
            frame->setRemoveBtn();
        Node* panel = child(kTagPanel);
        makeBar(scoreBar_, panel, kTagScoreBar);
        makeBar(vipBar_, panel, kTagVipBar);
        for (size_t k = 0; k < ClearingData::kRewardCount; ++k) {
            const int place = kTagFirstRewardPlace + static_cast<int>(k);
            // The cell ends up beside its place, under the panel, where setData() finds it by the
            // tag 14 + k.
            ItemNode::addAt(childOf(panel, place), kTagFirstRewardCell + static_cast<int>(k));
        }
        makeModal(kTouchWindow, kTouchWindow);
        coverResidentUi();
        AudioPlayer::getSigletonPtr()->stopMusic(false);
    }

    void setData(const ClearingData& data) {
        // Copied, because update() goes on reading it for four seconds, when the caller's result
        // is long gone.
        data_ = data;
        Node* panel = child(kTagPanel);
        setLabelString(childOf(panel, kTagTime), std::to_string(data.usedSeconds) + kSecondsSuffix);
        for (size_t k = 0; k < ClearingData::kRewardCount; ++k) {
            auto* cell = childOf<ItemNode>(panel, kTagFirstRewardCell + static_cast<int>(k));
            // A type of 0 is an empty reward, and its cell stays as it was made.
            if (!cell || data.rewards[k].typeId == 0)
                continue;
            cell->setDataId(data.rewards[k].typeId);
            cell->setNum(data.rewards[k].count, false);
        }
        auto* next = child<Button>(kTagNextButton);
        setBtnEnabled(next, !data.isLast);
        setBtnTitle(next, data.isLast ? kFinished : kNextStage, kButtonFontSize);
        startAnimation();
    }

    void update(float seconds) override {
        // elapsed_ begins at four seconds, so a frame that comes before setData() counts as a
        // finished fill and changes no bar. Once startAnimation() has set it to 0, the updates end
        // on the frame after the one that reaches four.
        if (elapsed_ >= kFillSeconds)
            return unscheduleUpdate();
        elapsed_ += seconds;
        if (elapsed_ <= 0)
            return;
        // The last frame may pass the four seconds: the bars stop at the score itself, not beyond it.
        const float share = std::min(elapsed_, kFillSeconds) * kFillPerSecond;
        // A level without a row of bonuses has a maximum of 0, which the bar shows empty.
        scoreBar_.setProgress(static_cast<int>(static_cast<float>(data_.score) * share), data_.maxScore);
        // At 2 seconds the share is 0.5 and a bonus of 1200 shows as 600. At the end the share is
        // exactly 1, since 4 * 0.25 leaves no rounding error, and the bar shows the full number.
        vipBar_.setProgress(static_cast<int>(static_cast<float>(data_.vipBonus) * share), data_.maxVipBonus);
    }

    float elapsed() const { return elapsed_; }

private:
    // The bar starts at 0 of 0, which is empty, until update() gives it a maximum.
    static void makeBar(ProgressBar& bar, Node* panel, int tag) {
        if (auto* sprite = childOf<Sprite>(panel, tag)) {
            bar.initWithSprite(sprite, true, true);
            bar.addToParent(panel);
            bar.setProgress(0, 0);
        }
    }

    void startAnimation() {
        elapsed_ = 0;
        scheduleUpdate();
        Node* panel = child(kTagPanel);
        for (int k = 0; k < data_.stars; ++k) {
            Node* star = childOf(panel, kTagFirstStar + k);
            if (!star)
                continue;
            // Star k = 2 sets off after 4.6 seconds and lands at 4.9. Its sound is ordered now as
            // well, with a delay of 4.85 seconds.
            const float wait = kFillSeconds + kStarInterval * static_cast<float>(k);
            star->setScale(kStarStartScale);
            star->runAction(engine::sequence(
                {engine::delay(wait), engine::easeOut(engine::spawn({engine::fadeTo(kStarDropSeconds, kOpaque),
                                                                     engine::scaleTo(kStarDropSeconds, 1.0F)}),
                                                      kStarEaseRate)}));
            AudioPlayer::getSigletonPtr()->playerEffect(kSoundStar,
                                                        kStarSoundDelay + kStarInterval * static_cast<float>(k));
        }
        playSound(kSoundScoreFill);
    }

    void onGohomeBtn() {
        playSound(kSoundPress);
        InstanceMgr::getInstance()->LeaveInstanceMap();
    }

    void onGoNextBtn() {
        playSound(kSoundPress);
        // The button is already disabled on the last stage; this keeps the rule for the handler
        // itself.
        if (!data_.isLast)
            InstanceMgr::getInstance()->goNextInstance();
    }

    ClearingData data_;
    ProgressBar scoreBar_;
    ProgressBar vipBar_;
    float elapsed_ = kFillSeconds;
};

Ref<Node> ClearingUi::openUi() {
    return loadLayout<ClearingUiLayer>("clearingui");
}

void ClearingUi::setData(const ClearingData& data) {
    tellLayer(&ClearingUiLayer::setData, data);
}
