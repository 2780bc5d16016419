// The mailbox.
#pragma once

class MailManager {
public:
    static MailManager* getInstance();

    void init();
    void destory();
    bool hasMail() const;
    void getMailList();
};
