/*
 * Taps and types its way through the login, server and role screens, waiting for a text of each
 * before it goes on.
 */
#include "journeys/AccountJourney.h"

#include "app/JavaBridge.h"
#include "app/login/AccountForm.h"

void AccountJourney::reachServerList() {
    if (java().platformType == kPlatformOwnAccounts && !hasText("选择服务器")) {
        waitText("立即注册");
        // An empty field shows its hint. A remembered account or password hides it and is left
        // alone.
        if (hasText(kHintAccount))
            fillIn(kHintAccount, kAccount);
        if (hasText(kHintPassword))
            fillIn(kHintPassword, kPassword);
        // The button learns of the texts within a fifth of a second.
        wait(0.25F);
        press("loginPressed");
    }
    waitText("选择服务器");
}

void AccountJourney::reachRoleList() {
    reachServerList();
    press("onJinRuYouXibtn");
    waitText(account().roles.empty() ? "选择职业" : "选择角色");
}

void AccountJourney::fillIn(std::string_view hint, std::string_view text) {
    tapText(hint);
    type(text);
}
