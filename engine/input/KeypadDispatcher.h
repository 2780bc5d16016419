// The back key and those who wait for it.
#pragma once

#include <vector>

namespace engine {

/// Listening ends with the delegate.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate();

    void listenForBackKey();
    void stopListeningForBackKey();

    virtual void onBackKey() = 0;
};

class KeypadDispatcher {
public:
    void add(KeypadDelegate* delegate);
    void remove(KeypadDelegate* delegate);

    /// Tells every delegate, in the order of adding.
    void dispatchBackKey();

private:
    std::vector<KeypadDelegate*> delegates_;
};

} // namespace engine
