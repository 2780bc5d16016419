// The picture, the progress bar and the tip of the map-change screen.
#pragma once

#include "ui/layout/UiLayer.h"

class MarkupLabel;

namespace engine {
class ProgressTimer;
}

class CrossSceneUILayer : public UiLayer {
public:
    /// The glow rides on the growing end of the bar.
    void setPec(int percent);
    /// Shows a row of the table "SenceTips".
    void setMessage(int id);
    /// A tip at random; the same one for a whole second, so that there is time to read it.
    static int setMessageId();

    void onNodeLoaded() override;

private:
    void addBar();
    void addBackground();

    Sprite* barPicture_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    Sprite* glow_ = nullptr;
    MarkupLabel* tip_ = nullptr;
};
