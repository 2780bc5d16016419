// The mailbox on the stand-in server: the mails of SampleMail.csv, and new ones that a test delivers.
#pragma once

#include "items/SampleInventory.h"
#include "trade/mail/MailMessages.h"

struct SampleMail {
    tagMailInfo info;
    std::string values;
    std::vector<tagEquip> attachments;
    int64_t silver = 0;
};

class MailAnswers : public Answers {
public:
    explicit MailAnswers(StandInServer& server);

    /// Puts a mail into the box and tells the client.
    void deliver(SampleMail mail);
    /// Null for a mail that is not in the box.
    SampleMail* find(MailId id);
    /// A mail with a plain title and text.
    SampleMail makeMail(MailId id, const std::string& title, const std::string& values = {});

    std::vector<SampleMail> mails;

private:
    void fill();
    void onList(const NET_SIC_get_own_mail& request);
    void onOne(const NET_SIC_get_one_mail& request);
    void onRead(const NET_SIC_read_mail& request);
    void onItems(const NET_SIC_get_mail_item& request);
    void onAccept(const NET_SIC_accept_accessory_mail& request);
    void onDelete(const NET_SIC_delete_mail& request);
    void sendItems(const SampleMail& mail);

    SampleInventory& inventory_;
};
