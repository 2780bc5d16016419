// The bars of HP and MP beside a portrait.
#pragma once

#include "ui/widgets/ProgressBar.h"

class HeadBars {
public:
    /// Replaces two sprites of a layout. Bars that are not `forward` cover what is missing.
    void build(Sprite* hpSprite, Sprite* mpSprite, bool forward);
    void showHp(int hp, int maxHp);
    void showMp(int mp, int maxMp);

private:
    void fill(ProgressBar& bar, int value, int maximum) const;

    bool forward_ = true;
    ProgressBar hp_;
    ProgressBar mp_;
};
