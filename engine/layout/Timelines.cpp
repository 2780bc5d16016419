/*
 * Plays one timeline at a time by writing its tracks into the nodes at each scheduled update.
 * play() resets the clock, shows the first moment at once and schedules advance(), which moves the
 * clock to the end and then loops, goes on to the next timeline or stops.
 */
#include "layout/Timelines.h"

#include "core/Log.h"
#include "layout/Track.h"
#include "scene/Director.h"

#include <algorithm>

namespace engine {

Timelines* Timelines::of(const Node* root) {
    return root ? dynamic_cast<Timelines*>(root->attachment()) : nullptr;
}

Timelines::Timelines(Node& root) : root_(&root) {}

Timelines::~Timelines() = default;

void Timelines::add(Timeline timeline) {
    timelines_.push_back(std::move(timeline));
}

void Timelines::play(const std::string& name) {
    // The unknown name is scheduled all the same: advance() then finds no timeline, stops and
    // calls the completion callback.
    if (!find(name))
        logError("timeline {} is missing", name);
    playing_ = name;
    time_ = 0;
    showCurrentTime();
    // Not one of the root's own timers, which the game may stop wholesale.
    Director::instance().scheduler().scheduleUpdate(this, [this](float seconds) { advance(seconds); });
}

void Timelines::stop() {
    playing_.clear();
    Director::instance().scheduler().unscheduleUpdate(this);
}

const Timelines::Timeline* Timelines::find(const std::string& name) const {
    const auto found = std::ranges::find(timelines_, name, &Timeline::name);
    return found == timelines_.end() ? nullptr : &*found;
}

void Timelines::advance(float seconds) {
    if (!root_ || !root_->isRunning())
        return;
    time_ += seconds;
    const Timeline* timeline = find(playing_);
    if (timeline && time_ < timeline->length) {
        showCurrentTime();
        return;
    }

    // Keeps the time beyond the end so that a loop holds its pace: with length 2, a clock at 2.1
    // goes on at 0.1. Length 0 is excluded because fmod would give NaN.
    if (timeline && timeline->next == timeline->name && timeline->length > 0) {
        time_ = std::fmod(time_, timeline->length);
        showCurrentTime();
    } else {
        // The clock is cut to the length here, so the final values are shown even when a long
        // frame steps past them.
        showCurrentTime();
        if (timeline && !timeline->next.empty())
            play(timeline->next);
        else
            stop();
    }
    // A copy, since the callback may replace itself or let go of this object.
    if (const std::function<void()> completed = completed_)
        completed();
}

void Timelines::showCurrentTime() {
    if (const Timeline* timeline = find(playing_)) {
        for (const Track& track : timeline->tracks)
            track.show(std::min(time_, timeline->length));
    }
}

} // namespace engine
