/*
 * Checks how the Director passes the back key and typed text on to its delegates. The delegates
 * record what reaches them, and each test compares that record with a fixed string. Both tests
 * work on the one shared Director, so their delegates are locals that go away with the test.
 */
#include "scene/Director.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct BackKeyListener : KeypadDelegate {
    explicit BackKeyListener(std::function<void()> handler) : handler(std::move(handler)) { listenForBackKey(); }
    void onBackKey() override { handler(); }

    std::function<void()> handler;
};

struct Field : TextInputDelegate {
    bool canAttachWithIME() override { return willing; }
    bool canDetachWithIME() override { return willing; }
    void insertText(std::string_view typed) override { text += typed; }
    void deleteBackward() override { text.pop_back(); }
    std::string getContentText() const override { return text; }

    bool willing = true;
    std::string text;
};

TEST(BackKey, ReachesEachLivingDelegateOnce) {
    std::string trace;
    std::unique_ptr<BackKeyListener> second;
    BackKeyListener first([&] {
        trace += "1";
        // Destroys a listener while the key is still being handed round: "2" must not appear, and
        // the third must still get its turn.
        second.reset();
    });
    // The constructor has already registered it, so this second call must not add another "1".
    first.listenForBackKey();
    second = std::make_unique<BackKeyListener>([&] { trace += "2"; });
    const BackKeyListener third([&] { trace += "3"; });

    Director::instance().handleBackKey();
    EXPECT_EQ(trace, "13");
}

TEST(TextInput, GoesToTheOneAttachedFieldWhichEitherSideMayRefuseToChange) {
    Director& director = Director::instance();
    Field first;
    auto second = std::make_unique<Field>();
    ASSERT_TRUE(first.attachWithIME());
    director.handleText("你a");
    // Takes away the one-byte "a" and leaves the three bytes of "你" whole.
    director.handleDeleteBackward();

    first.willing = false;
    EXPECT_FALSE(first.detachWithIME());
    EXPECT_FALSE(second->attachWithIME());
    first.willing = true;
    second->willing = false;
    EXPECT_FALSE(second->attachWithIME());
    director.handleText("\n");

    second->willing = true;
    EXPECT_TRUE(second->attachWithIME());
    // The second field holds the input now, so the first has nothing to detach, however willing it
    // is.
    EXPECT_FALSE(first.detachWithIME());
    second.reset();
    director.handleText("lost");
    EXPECT_EQ(first.text, "你\n");
}

} // namespace
} // namespace engine
