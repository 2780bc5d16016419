#include "app/NewsBackOff.h"

NewsBackOff* NewsBackOff::getInstance() {
    return &singleton<NewsBackOff>();
}

void NewsBackOff::newsUpdate(float seconds) {
    // The due calls leave the list before any runs, since a call may add further ones.
    std::vector<DelayedCall> due;
    for (DelayedCall& call : calls_) {
        call.remainingSeconds -= seconds;
        if (call.remainingSeconds <= 0)
            due.push_back(call);
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return call.remainingSeconds <= 0; });

    for (const DelayedCall& call : due) {
        if (call.target)
            call.run();
    }
}
