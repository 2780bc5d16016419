// The tables of titles, vitality tasks and gifts.
#pragma once

#include <string>

struct xTitleProto {
    std::string icon;
};

class Attres {
public:
    static Attres* getInstance();

    void load();
    const xTitleProto* getTitleProto(int titleId) const;
};
