// The screen that greets a new character.
#pragma once

class WelcomeUi {
public:
    static void openWelcomeUi();
    static bool isOpenWelcomeUi();
};
