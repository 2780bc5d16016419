// The base of the game's application object: what a host tells the game about the life of the process.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// The GL context exists and the director knows the frame size. False means that the game cannot run.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

} // namespace engine
