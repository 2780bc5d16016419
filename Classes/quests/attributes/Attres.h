// The tables of titles, vitality tasks and gifts.
#pragma once

#include <string>
#include <vector>

struct xTitleProto {
    std::string icon;
};

/// A gift for activity points.
struct xHuoYueProto {
    int id = 0;
    int index = 0; ///< The points that it takes.
    int item = 0;
};

class Attres {
public:
    static Attres* getInstance();

    void load();
    const xTitleProto* getTitleProto(int titleId) const;
    const std::vector<xHuoYueProto>& getHuoYueGifts() const { return huoYueGifts_; }

private:
    std::vector<xHuoYueProto> huoYueGifts_;
};
