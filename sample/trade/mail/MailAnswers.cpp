// A mail is read by asking for it: the server marks it and sends its text and its attachments. Taking the attachments
// empties the mail, which then goes.

#include "trade/mail/MailAnswers.h"

#include "foundation/db/Query.h"
#include "foundation/text/TextUtil.h"
#include "world/SampleWorld.h"

namespace {

// The column "items" lists the attachments as type and count. A text such as "500*3|700*1" splits
// at the bar into two pieces, and each piece splits at the star into type 500 with count 3 and
// type 700 with count 1.
constexpr char kItemSeparator = '|';
constexpr char kCountSeparator = '*';

} // namespace

MailAnswers::MailAnswers(StandInServer& server) : Answers(server), inventory_(feature<SampleInventory>()) {
    answer(&MailAnswers::onList, &MailAnswers::onOne, &MailAnswers::onRead, &MailAnswers::onItems,
           &MailAnswers::onAccept, &MailAnswers::onDelete);
    // The box is filled from the table again at each world entry, so mails delivered, read or
    // deleted before that entry are back to the table's state after it.
    feature<SampleWorld>().entered.connect([this] { fill(); });
}

// The mail gets no attachments and no silver, so onAccept ignores it until the caller adds one of
// them.
SampleMail MailAnswers::makeMail(MailId id, const std::string& title, const std::string& values) {
    SampleMail mail{.info = {.mailId = id}, .values = values};
    // The server fills the title's every unit, and then it has no terminator.
    mail.info.title = Utf16Field<tagMailInfo::kTitleUnits>(title, tagMailInfo::kTitleUnits);
    return mail;
}

void MailAnswers::fill() {
    mails.clear();
    for (const Row& row : Query("SELECT * FROM SampleMail")) {
        SampleMail mail = makeMail(row.unsignedInteger("id"), row.text("title"), row.text("mailValues"));
        mail.info.readFlag = row.unsignedInteger("readFlag");
        mail.info.amount = row.unsignedInteger("amount");
        mail.info.remainingSeconds = row.unsignedInteger("remainingSeconds");
        mail.silver = row.integer64("silver");
        // A piece that does not split into exactly two parts is skipped, so an empty column gives
        // a mail without attachments. Both parts must begin with a number, or std::stoul and
        // std::stoi throw.
        for (const std::string& piece : splitStr(row.text("items"), kItemSeparator)) {
            const std::vector<std::string> parts = splitStr(piece, kCountSeparator);
            if (parts.size() == 2)
                mail.attachments.push_back(inventory_.makeItem(std::stoul(parts[0]), std::stoi(parts[1])));
        }
        mails.push_back(std::move(mail));
    }
}

// The pointer leads into the vector itself. It must not be used after a mail is inserted or
// erased, or after fill has run.
SampleMail* MailAnswers::find(MailId id) {
    const auto found = std::ranges::find(mails, id, [](const SampleMail& mail) { return mail.info.mailId; });
    return found == mails.end() ? nullptr : &*found;
}

void MailAnswers::deliver(SampleMail mail) {
    // The id is read before the mail is moved away. Inserting at the front puts the newest mail
    // first in the list that onList sends.
    const MailId id = mail.info.mailId;
    mails.insert(mails.begin(), std::move(mail));
    send(NET_SIS_inform_new_mail{.mailId = id});
}

void MailAnswers::onList(const NET_SIC_get_own_mail&) {
    // The count in the head and the records after it both come from the box, so they agree, also
    // for an empty box.
    MessageWriter list(NET_SIS_get_own_mail{.mailCount = static_cast<int32_t>(mails.size())});
    for (const SampleMail& mail : mails)
        list.append(mail.info);
    send(list);
}

void MailAnswers::onOne(const NET_SIC_get_one_mail& request) {
    // An unknown id gets no answer here, while onRead answers it with a result of 1.
    if (const SampleMail* mail = find(request.mailId))
        send(NET_SIS_get_one_mail{.mail = mail->info});
}

void MailAnswers::sendItems(const SampleMail& mail) {
    MessageWriter items(
        NET_SIS_get_mail_item{.mailId = mail.info.mailId, .itemCount = static_cast<int32_t>(mail.attachments.size())});
    for (const tagEquip& stack : mail.attachments) {
        items.append(stack.item);
        // Only equipment is followed by its spec, so the records differ in length, and a reader
        // must test each item's type to know where the next one starts.
        if (isEquipType(stack.item.typeId))
            items.append(stack.spec);
    }
    send(items);
}

void MailAnswers::onRead(const NET_SIC_read_mail& request) {
    SampleMail* mail = find(request.mailId);
    if (!mail)
        return send(NET_SIS_read_mail{.mailId = request.mailId, .result = 1});
    // The flag is set in the box as well, so later answers of onList and onOne show the mail as
    // read.
    mail->info.readFlag = 1;
    send(NET_SIS_read_mail{.mailId = request.mailId});
    send(MessageWriter(NET_SIS_get_mail_content{.mailId = request.mailId}).appendTerminatedUtf16(mail->values));
    sendItems(*mail);
}

void MailAnswers::onItems(const NET_SIC_get_mail_item& request) {
    if (const SampleMail* mail = find(request.mailId))
        sendItems(*mail);
}

void MailAnswers::onAccept(const NET_SIC_accept_accessory_mail& request) {
    SampleMail* mail = find(request.mailId);
    // A mail with nothing to take stays in the box and gets no answer.
    if (!mail || (mail->attachments.empty() && mail->silver == 0))
        return;
    // Each attachment counts as one cell: three attachments with two free cells are refused, and
    // nothing is given. A mail that holds only silver passes with a full bag, as 0 is not less
    // than 0.
    if (inventory_.freeCells() < static_cast<int>(mail->attachments.size()))
        return send(NET_SIS_accept_mail{.result = AcceptMailResult::BagFull});
    for (const tagEquip& stack : mail->attachments)
        inventory_.give(stack, ObtainReason::Gift);
    if (mail->silver != 0)
        inventory_.changeMoney(Currency::Silver, mail->silver);
    send(NET_SIS_accept_mail{.result = AcceptMailResult::Ok});
    // The id is copied because the pointer leads into the vector that the next step erases from.
    const MailId id = mail->info.mailId;
    std::erase_if(mails, [id](const SampleMail& held) { return held.info.mailId == id; });
    send(NET_SIS_inform_delete_mail{.mailId = id});
}

void MailAnswers::onDelete(const NET_SIC_delete_mail& request) {
    // Attachments not yet taken go with the mail. An id that is not in the box is confirmed as
    // deleted all the same.
    std::erase_if(mails, [&](const SampleMail& mail) { return mail.info.mailId == request.mailId; });
    send(NET_SIS_inform_delete_mail{.mailId = request.mailId});
}

const RegisterAnswers<MailAnswers> registration;
