// The messages of the mailbox.
#pragma once

#include "foundation/net/Message.h"

using MailId = uint32_t;

/// One mail as the server lists it.
struct [[gnu::packed]] tagMailInfo {
    static constexpr size_t kTitleUnits = 19;

    /// A system mail's key into "MailContent", or a plain title. It need not be terminated.
    Utf16Field<kTitleUnits> title;
    MailId mailId;
    Padding<4> unused42;
    uint32_t readFlag; ///< Non-zero once read.
    Padding<8> unused50;
    uint32_t amount;
    uint8_t kept62;
    Padding<4> unused63;
    uint32_t remainingSeconds;
};
static_assert(offsetof(tagMailInfo, mailId) == 38 && offsetof(tagMailInfo, amount) == 58);
static_assert(offsetof(tagMailInfo, remainingSeconds) == 67 && sizeof(tagMailInfo) == 71);

struct [[gnu::packed]] NET_SIC_get_own_mail : s_net_cmd {};

struct [[gnu::packed]] NET_SIC_get_one_mail : s_net_cmd {
    MailId mailId;
};
static_assert(sizeof(NET_SIC_get_one_mail) == 12);

struct [[gnu::packed]] NET_SIC_get_mail_item : s_net_cmd {
    MailId mailId;
};
static_assert(sizeof(NET_SIC_get_mail_item) == 12);

struct [[gnu::packed]] NET_SIC_accept_accessory_mail : s_net_cmd {
    MailId mailId;
    Padding<4> unused;
};
static_assert(sizeof(NET_SIC_accept_accessory_mail) == 16);

struct [[gnu::packed]] NET_SIC_delete_mail : s_net_cmd {
    MailId mailId;
};
static_assert(sizeof(NET_SIC_delete_mail) == 12);

struct [[gnu::packed]] NET_SIC_read_mail : s_net_cmd {
    MailId mailId;
};
static_assert(sizeof(NET_SIC_read_mail) == 12);

/// So many tagMailInfo follow.
struct [[gnu::packed]] NET_SIS_get_own_mail : s_net_cmd {
    int32_t mailCount;
};
static_assert(sizeof(NET_SIS_get_own_mail) == 12);

struct [[gnu::packed]] NET_SIS_inform_new_mail : s_net_cmd {
    MailId mailId;
};
static_assert(sizeof(NET_SIS_inform_new_mail) == 12);

struct [[gnu::packed]] NET_SIS_get_one_mail : s_net_cmd {
    tagMailInfo mail;
};
static_assert(sizeof(NET_SIS_get_one_mail) == 79);

enum class AcceptMailResult : uint32_t { Ok = 0, Refused = 4, BagFull = 11 };

struct [[gnu::packed]] NET_SIS_accept_mail : s_net_cmd {
    Padding<4> unused;
    AcceptMailResult result;
};
static_assert(sizeof(NET_SIS_accept_mail) == 16);

/// So many attachments follow: a tagItem, or a tagEquip for a type of equipment.
struct [[gnu::packed]] NET_SIS_get_mail_item : s_net_cmd {
    MailId mailId;
    Padding<4> unused;
    int32_t itemCount;
};
static_assert(sizeof(NET_SIS_get_mail_item) == 20);

struct [[gnu::packed]] NET_SIS_inform_delete_mail : s_net_cmd {
    MailId mailId;
};
static_assert(sizeof(NET_SIS_inform_delete_mail) == 12);

/// The mail's values follow, as UTF-16 up to a zero unit or the end of the message.
struct [[gnu::packed]] NET_SIS_get_mail_content : s_net_cmd {
    MailId mailId;
};
static_assert(sizeof(NET_SIS_get_mail_content) == 12);

struct [[gnu::packed]] NET_SIS_read_mail : s_net_cmd {
    MailId mailId;
    uint32_t result;
};
static_assert(sizeof(NET_SIS_read_mail) == 16);
