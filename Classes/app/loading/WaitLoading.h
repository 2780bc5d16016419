// The spinner in the middle of the screen while a list waits for its data.
#pragma once

class WaitLoading {
public:
    class EffectSprite;

    static WaitLoading* getInstance();

    /// Without `touchThrough` the spinner keeps every touch from the windows. A scene has one spinner at most.
    void start(bool touchThrough);
    void stop();
};
