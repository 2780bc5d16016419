/*
 * Answers the client's calls into Java on a machine that has none. call() first reports the call
 * as a line and then picks the reply by method name. Where a reply is due, it goes back through
 * JavaNatives on the same stack, before call() returns. An account request arrives as one text,
 * which AccountRequest splits both for the masked report and for the answer.
 */
#include "desktop/StandInJava.h"

#include "app/JavaBridge.h"
#include "app/JavaNatives.h"
#include "app/StartupFiles.h"

#include <charconv>

namespace {

constexpr auto kAccountMethod = "loginAcountJniRilku";
constexpr std::string_view kRegister = "1";
constexpr int kDone = 0;

/// "kind_account_password". All that follows the second underscore is the password, so none of it is ever printed.
struct AccountRequest {
    // The fields are filled in the order of their declaration, and takeField shortens the text
    // each time, so that order must stay. "1_ann_p_w" gives the kind "1", the account "ann" and
    // the password "p_w".
    explicit AccountRequest(std::string_view text) : kind(takeField(text)), account(takeField(text)), password(text) {}

    std::string kind;
    std::string account;
    std::string password;

private:
    static std::string_view takeField(std::string_view& text) {
        const std::string_view field = text.substr(0, text.find('_'));
        // Without an underscore the field is the whole text. The minimum then keeps the cut inside
        // the text, and the fields that follow are empty.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        return field;
    }
};

std::string textOf(const engine::JavaArgument& argument) {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, argument);
}

std::string describe(const engine::JavaCall& call) {
    std::string line = call.method;
    for (const engine::JavaArgument& argument : call.arguments) {
        if (call.method == kAccountMethod) {
            const AccountRequest request(textOf(argument));
            line += fmt::format(" {}_{}_***", request.kind, request.account);
        } else {
            line += ' ' + textOf(argument);
        }
    }
    return line;
}

} // namespace

int StandInJava::call(const engine::JavaCall& call) {
    if (onCall)
        onCall(describe(call));

    if (call.method == "getPlatformType")
        return platformType;
    // With kPlatformOwnAccounts this call gets no login, and it still returns kDone.
    if (call.method == "loginAcount" && platformType != kPlatformOwnAccounts && answersLogins)
        logIn(kChannelAccount);
    else if (call.method == kAccountMethod && answersLogins)
        answerAccountRequest(textOf(call.arguments.at(0)));
    else if (call.method == "pay" || call.method == "pay2")
        pay(call);
    else if (call.method == "switchAccount")
        JavaNatives::getInstance()->GotoServerList();
    else if (call.method == "downloadServerList")
        copyFile(kServerListFile, /*force=*/true);
    return kDone;
}

void StandInJava::logIn(const std::string& account) const {
    JavaNatives::getInstance()->loginCallback(true, account, kTicket);
    JavaNatives::getInstance()->openServerList();
}

void StandInJava::pay(const engine::JavaCall& call) const {
    if (call.arguments.empty() || !onPay)
        return;
    // "pay" gives the amount as a number, "pay2" as decimal text before the order.
    int rmb = 0;
    // from_chars stops at the first character that is not a digit, so "30x" pays 30. Text without
    // a leading number, or a number too large for an int, pays nothing.
    if (const int* number = std::get_if<int>(&call.arguments[0]))
        rmb = *number;
    else if (const std::string& text = std::get<std::string>(call.arguments[0]);
             std::from_chars(text.data(), text.data() + text.size(), rmb).ec != std::errc())
        return;
    // Zero and negative amounts never reach the payment provider.
    if (rmb > 0)
        onPay(rmb);
}

void StandInJava::answerAccountRequest(std::string_view text) const {
    const AccountRequest request(text);
    if (request.kind == kRegister)
        JavaNatives::getInstance()->returnCreateMamer(true, request.account, request.password);
    else
        logIn(request.account);
}
