// Plays the whole client offscreen through real touches. Scripts and journey tests are both made of its steps.
#pragma once

#include "desktop/Session.h"
#include "foundation/EngineNames.h"
#include "input/Touch.h"
#include "platform/TemporaryFolder.h"

#include <source_location>

/// With the stand-in server, time is the driver's: the clock moves one frame at a time, and a frame ends only when no
/// message is under way. A run is therefore the same on any machine, however loaded. With another server it is real.
///
/// A step that cannot be done calls onFailure() and returns false, as do all later steps without doing anything.
/// Steps that touch something first wait for it to be in sight and at rest. Positions are design points.
class Driver {
public:
    using Where = std::source_location;

    static constexpr float kFrameSeconds = 1.0F / 60;
    /// In game time.
    static constexpr float kPatienceSeconds = 20;
    static constexpr float kDragSeconds = 0.3F;

    struct FrameStats {
        double meanMilliseconds = 0;
        double worstMilliseconds = 0;
        int drawCalls = 0;
        int quads = 0;
    };

    /// Unless the options name a writable folder, it is a temporary one.
    explicit Driver(const Options& options);
    virtual ~Driver() = default;

    /// Starts the client on a screen of so many pixels and shows its first frame.
    bool launch(int width = 800, int height = 480, Where where = Where::current());

    // Time.

    /// One frame. Only simulated time can give it another length.
    void step(float frameSeconds = kFrameSeconds);
    bool wait(float seconds);
    /// `what` completes "gave up waiting for".
    bool waitUntil(const std::function<bool()>& done, std::string_view what = "a condition",
                   Where where = Where::current());
    /// Until a text in sight contains `part`, and until none does.
    bool waitText(std::string_view part, Where where = Where::current());
    bool waitTextGone(std::string_view part, Where where = Where::current());

    // Input.

    bool tap(Vec2 point);
    bool tap(const Node* node, Where where = Where::current());
    bool doubleTap(Vec2 point);
    /// The topmost label, or else link, whose whole text is `text`.
    bool tapText(std::string_view text, Where where = Where::current());
    /// The topmost enabled button that a layout binds to `selector`; of several with that selector, the one with `tag`.
    bool press(std::string_view selector, Where where = Where::current());
    bool press(std::string_view selector, int tag, Where where = Where::current());
    /// With both points the same it is a long press.
    bool drag(Vec2 from, Vec2 to, float seconds = kDragSeconds);
    /// One event of one finger, and a frame.
    void touch(engine::TouchPhase phase, Vec2 point, int finger = 0);
    /// Into the field that has the keyboard. '\n' is Enter and '\b' is Backspace.
    bool type(std::string_view text, Where where = Where::current());
    bool back();
    /// Opens a registered window directly, for those that nothing else opens.
    bool openWindow(int tag, Where where = Where::current());

    // Looking.

    /// In drawing order.
    std::vector<std::string> texts() const;
    bool hasText(std::string_view part) const;
    /// Saves a PNG, creating its folder.
    bool shot(const std::string& path, Where where = Where::current());
    /// Runs two seconds of fully drawn frames.
    FrameStats measureFrames();

    DesktopPlatform& platform() { return session_.platform(); }
    StandInJava& java() { return platform().java(); }
    StandInServer& server() { return session_.server(); }
    bool hasFailed() const { return failed_; }

protected:
    virtual void onFailure(const std::string& reason, Where where) = 0;

    /// Returns false. Only the first failure is reported.
    bool fail(const std::string& reason, Where where);
    /// The screen as it is, also after a failure.
    bool saveScreen(const std::string& path);
    Session& session() { return session_; }

private:
    using Locator = std::function<std::optional<Vec2>()>;

    bool isRunning() const { return session_.isLaunched() && !failed_; }
    float passTime(float frameSeconds = kFrameSeconds);
    void draw(bool rasterizing);
    void waitForFade();
    bool tapWhenAtRest(const Locator& locate, std::string_view what, Where where);

    engine::TemporaryFolder scratch_;
    Session session_;
    std::chrono::steady_clock::time_point lastFrame_;
    double elapsedSeconds_ = 0;
    bool failed_ = false;
};
