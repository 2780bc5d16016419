// The banners that scroll across the screen.
#pragma once

class SystemMsg {
public:
    static SystemMsg* getInstance();

    void clear();
};
