#include "trade/mail/MailManager.h"

#include "foundation/EngineNames.h"

MailManager* MailManager::getInstance() {
    return &singleton<MailManager>();
}

// TODO(mail): the mails, handlers and requests.
void MailManager::init() {}
void MailManager::destory() {}
bool MailManager::hasMail() const {
    return false;
}
void MailManager::getMailList() {}
