// The mailbox: the mails that the server reports, what each carries, and the requests to read, empty and delete them.
#pragma once

#include "foundation/net/MessageHandlers.h"
#include "items/model/Item.h"
#include "trade/mail/MailMessages.h"

#include <memory>
#include <string>
#include <vector>

/// One mail. A system mail's title and content come from the table "MailContent".
struct MailData {
    MailId mailId = kNoId;
    std::string titleKey;
    std::string title;
    std::string content;
    uint32_t amount = 0;
    uint8_t kept = 0;
    std::vector<std::unique_ptr<f_item>> attachments;
    uint32_t remainingSeconds = 0;
    bool attachmentsReceived = false;
    bool read = false;
};

/// Hears the server between init() and destory(). The mini map's mail button lights up for every mail that comes.
class MailManager {
public:
    /// Registers the handlers again when destory() has removed them.
    static MailManager* getInstance();

    MailManager() = default;
    MailManager(const MailManager&) = delete;
    MailManager& operator=(const MailManager&) = delete;

    void init();
    void destory();

    void getMailList();
    void getMailInfo(unsigned long id);
    void getMailItemInfo(unsigned long id);
    void acceptMailItem(unsigned long id);
    void delectMail(unsigned long id);
    void readMail(unsigned long id);

    /// Null for a mail that is not held.
    MailData* getMailData(unsigned long id) const;
    void deleteMailData(unsigned long id);
    void clearMailData();
    void appendMailInfo(const tagMailInfo& info, bool atFront);

    /// The title that "MailContent" gives a key, or the key itself.
    void getMailTitle(const std::string& key, std::string& out) const;
    /// A system mail's text from its template and the values that the server sent, separated by "_".
    void getMailContent(const std::string& key, const std::string& values, std::string& out) const;

    /// Newest first, for mails announced one by one; in the server's order for the first list.
    const std::vector<std::unique_ptr<MailData>>& mails() const { return mails_; }
    bool hasMail() const { return !mails_.empty(); }
    bool isListReceived() const { return listReceived_; }

private:
    unsigned onGetMailList(const NET_SIS_get_own_mail& msg, MessageReader& tail);
    unsigned onGetNewMail(const NET_SIS_inform_new_mail& msg);
    unsigned onGetMailInfo(const NET_SIS_get_one_mail& msg);
    unsigned onAcceptMailItem(const NET_SIS_accept_mail& msg);
    unsigned onGetMailItemInfo(const NET_SIS_get_mail_item& msg, MessageReader& tail);
    unsigned onDeleteMail(const NET_SIS_inform_delete_mail& msg);
    unsigned onGetMailContent(const NET_SIS_get_mail_content& msg, MessageReader& tail);
    unsigned onMailRead(const NET_SIS_read_mail& msg);

    std::vector<std::unique_ptr<MailData>> mails_;
    bool listReceived_ = false;
    bool registered_ = false;
    MessageHandlers handlers_;
};
