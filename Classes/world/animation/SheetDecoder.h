// Decodes the pictures of animation files on a thread of its own, one ahead of the GL thread.
#pragma once

#include "foundation/base/Thread.h"
#include "render/Image.h"
#include "world/animation/AnimationTypes.h"

#include <optional>

struct DecodedSheet {
    AnimsUsed file;
    /// Nothing when the picture is damaged.
    std::optional<engine::Image> image;
};

class SheetDecoder {
public:
    void request(AnimsUsed file, Bytes encoded);

    /// The next picture, if it is ready. Only then is the one after it started, so that pictures never pile up.
    std::optional<DecodedSheet> takeResult();

private:
    struct Request {
        AnimsUsed file;
        Bytes encoded;
    };

    static void* run(void* thread);
    void decodeNext();

    c_safe_list<Request> requests_;
    c_safe_list<DecodedSheet> results_;
    /// Last, so that it starts after the lists exist and ends before they go.
    c_thread thread_{&SheetDecoder::run, nullptr, this};
};
