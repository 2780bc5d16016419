// The result screen of a ladder match: victory or defeat, every fighter with the new score and its change, and for
// three on three a badge beside the best of each side. It closes by itself after six seconds, and while it is up the
// change of map that brings the player back from the arena waits.
#pragma once

#include "ui/layout/UiLayer.h"

#include <array>

struct ladderRoleDate;

class LadderSettlemenUiLayer : public UiLayer {
public:
    static constexpr float kShownSeconds = 6;

    /// Null, after an error line, when the layout is missing.
    static Ref<LadderSettlemenUiLayer> openUi();
    static bool isopen();

    Selectors selectors() override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;

    /// Takes the new scores from the ladder's results and the old ones from its fighters.
    void set_LadderVSType(int type, bool won);
    /// The markup of a new score with its change in brackets.
    static std::string scoreMarkup(int newScore, int oldScore, bool won);
    static std::string portraitFrame(uint32_t classType, uint32_t sex, bool won);

private:
    void animaFunc();
    void set_roleFrame(int tag, const ladderRoleDate& fighter, bool won, int oldScore, Color colour);
    void placeBadges(const std::vector<ladderRoleDate>& fighters, bool won);

    bool won_ = false;
    float seconds_ = 0;
    /// Where the layout put the two badges and the two banners.
    std::array<Vec2, 4> starts_{};
};
