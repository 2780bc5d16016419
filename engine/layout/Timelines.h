// The named animations of one layout file, and the playing of them.
#pragma once

#include "core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Track;

/// The root node of the file holds this object. One timeline plays at a time; time passes only while the root is in
/// the running scene.
class Timelines : public Object {
public:
    struct Timeline {
        std::string name;
        float length = 0;
        /// The timeline that follows; its own name for a loop.
        std::string next;
        std::vector<Track> tracks;
    };

    /// The timelines of the file whose root this is, from `onNodeLoaded` on; null for any other node.
    static Timelines* of(const Node* root);

    explicit Timelines(Node& root);
    ~Timelines() override;

    void add(Timeline timeline);

    /// Starts from the beginning, in place of the one that is playing. An unknown name is an error line, and completes
    /// in the next frame so that nothing waits for it in vain.
    void play(const std::string& name);
    void stop();

    /// The name of the timeline that is playing; empty when none is.
    const std::string& playing() const { return playing_; }

    /// Called each time a timeline reaches its end, never from inside play(). It may play another or remove the root.
    void setCompletionCallback(std::function<void()> callback) { completed_ = std::move(callback); }

private:
    const Timeline* find(const std::string& name) const;
    void advance(float seconds);
    void showCurrentTime();

    Weak<Node> root_;
    std::vector<Timeline> timelines_;
    std::string playing_;
    float time_ = 0;
    std::function<void()> completed_;
};

} // namespace engine
