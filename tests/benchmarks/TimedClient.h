// The whole client, logged in to the stand-in server, with frames that can be timed.
#pragma once

#include "driver/Driver.h"
#include "world/SampleWorld.h"

inline constexpr MapNumber kSmallWood{64};
inline constexpr MapNumber kLargeWood{256};
/// Both woods repeat one painting, so the view from here is the same in either.
inline constexpr Vec2 kGlade{912, 912};

enum class Drawing {
    /// Everything is handed to GL, which is left next to no pixels to fill.
    Submitted,
    /// Until the last pixel is there.
    Rasterised,
};

class TimedClient : public Driver {
public:
    /// Starts at 800 x 480 and goes as far as the list of roles.
    TimedClient();

    /// These wait until every role around the player has been built and has its pictures.
    void enterWorld();
    void travelTo(MapNumber map, Vec2 position);
    void waitForRoles();
    void leaveWorld();

    // In milliseconds. The server's turn, which comes before each update, is not counted.

    double timeUpdate();
    double timeDraw(Drawing drawing);
    double timeFrame(Drawing drawing);

    SampleWorld& world() { return server().feature<SampleWorld>(); }

private:
    void onFailure(const std::string& reason, Where where) override;
};
