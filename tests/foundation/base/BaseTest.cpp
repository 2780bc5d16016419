#include "foundation/base/Md5.h"
#include "foundation/base/Thread.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5, GivesThePublishedDigests) {
    unsigned char digest[16] = {};
    EXPECT_EQ(c_md5_creator().make(nullptr, 0, digest), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(c_md5_creator().make("a", digest), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(digest[0], 0x0C);
    EXPECT_EQ(digest[15], 0x61);
}

TEST(Thread, DestroyingItStopsAndAwaitsTheRoutine) {
    static constexpr auto count = [](void* argument) {
        auto* thread = static_cast<c_thread*>(argument);
        ++*static_cast<int*>(thread->lock_user_data());
        thread->unlock_user_data();
    };
    const auto run = [](void* argument) -> void* {
        while (static_cast<c_thread*>(argument)->is_running())
            c_thread::yield();
        count(argument);
        return nullptr;
    };
    int routinesEnded = 0;
    std::optional<c_thread> thread(std::in_place, run, count, &routinesEnded);
    thread.reset();
    EXPECT_EQ(routinesEnded, 2);
}

} // namespace
