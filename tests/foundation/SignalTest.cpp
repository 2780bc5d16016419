#include "foundation/Signal.h"

#include <gtest/gtest.h>

namespace {

struct Listener {
    std::string& calls;
    char letter;

    void hear() { calls += letter; }
    void shout() { calls += '!'; }
};

struct Widget : engine::Object {
    explicit Widget(int& counter) : total(counter) {}
    void add(int amount) { total += amount; }

    int& total;
};

TEST(Signal, CallsInConnectionOrderAndDisconnectsTheFirstEqualPair) {
    std::string calls;
    Listener a{calls, 'A'};
    Listener b{calls, 'B'};
    c_signal<void, Nill, Nill, Nill> signal;
    for (Listener* listener : {&a, &b, &a})
        signal.connect(listener, &Listener::hear);
    c_signal<void> copy = signal;

    signal.disconnect(&b, &Listener::shout);
    signal.emit();
    EXPECT_EQ(std::exchange(calls, {}), "ABA");
    signal.disconnect(&a, &Listener::hear);
    signal.emit();
    EXPECT_EQ(std::exchange(calls, {}), "BA");
    copy.emit();
    EXPECT_EQ(calls, "ABA");
}

TEST(Signal, CallbacksMayChangeTheListDuringAnEmit) {
    std::string calls;
    c_signal<void> signal;
    Connection first;
    Connection second;
    first = signal.connect([&] {
        first.disconnect();
        second.disconnect();
        signal.connect([&] { calls += '4'; });
        calls += '1';
    });
    second = signal.connect([&] { calls += '2'; });
    signal.connect([&] { calls += '3'; });
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, "13434");
}

TEST(Signal, DestroyingTheSignalEndsTheEmit) {
    std::string calls;
    auto signal = std::make_unique<c_signal<void>>();
    signal->connect([&, word = std::string(40, 'x')] {
        signal.reset();
        calls += word.front();
    });
    ScopedConnection outliving = signal->connect([&] { calls += 'y'; });
    signal->emit();
    EXPECT_EQ(calls, "x");
    EXPECT_FALSE(outliving.isConnected());
}

TEST(Signal, ConnectionsEndWithTheirObjectOrScope) {
    int total = 0;
    c_signal<void, int> signal;
    {
        const auto widget = engine::make<Widget>(total);
        signal.connect(widget.get(), &Widget::add);
        signal.connect(widget, [&](int amount) { total += 10 * amount; });
        ScopedConnection scoped = signal.connect([&](int) { total += 1000; });
        scoped = signal.connect([&](int amount) { total += 100 * amount; });
        signal.emit(1);
    }
    signal.emit(2);
    EXPECT_EQ(total, 111);
    EXPECT_TRUE(signal.empty());
}

TEST(Signal, EachCallbackGetsItsOwnCopyOfAText) {
    c_signal<void, bool, std::string> signal;
    std::vector<std::string> heard;
    for (int count = 0; count < 2; ++count)
        signal.connect([&](bool, std::string text) { heard.push_back(std::move(text)); });
    signal.emit(true, "hello");
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "hello"}));
}

} // namespace
