/*
 * Keeps the mails that the server has reported and carries the mailbox's traffic both ways. The
 * request methods only send a message; the answers come to the on... handlers, which change mails_
 * first and then tell MailUi, since the window reads its mails back from here. A mail is built up
 * in steps: its heading comes with the list or one by one, and its content and attachments arrive
 * later in messages of their own, matched by id. Titles and contents pass through the table
 * "MailContent", which turns a key and raw values into text.
 */
#include "trade/mail/MailManager.h"

#include "foundation/EngineNames.h"
#include "foundation/db/Query.h"
#include "foundation/text/CutText.h"
#include "foundation/text/TextUtil.h"
#include "items/inventory/PackageManager.h"
#include "trade/mail/MailTexts.h"
#include "trade/mail/MailUi.h"
#include "ui/UiSounds.h"
#include "ui/helpers/Quality.h"
#include "ui/tips/Tips.h"
#include "ui/windows/UiMgr.h"
#include "world/World.h"
#include "world/display/HudHooks.h"

#include <charconv>

namespace {

/// Titles and values are held in buffers of 256 bytes, their terminator included.
constexpr size_t kMostTextBytes = 255;
constexpr char kValueSeparator = '_';
constexpr auto kItemField = "itemid";
constexpr auto kQualityField = "quality";
constexpr int kLowestQuality = -1;
constexpr int kHighestQuality = 5;

constexpr auto kSoundNewMail = "UISound/mail";

void lightMailButton(bool lit) {
    HudHooks::MiniMap& miniMap = hudHooks().miniMap;
    lit ? miniMap.runMailEffect() : miniMap.stopMailEffect();
}

/// Nothing for a text that is not a whole decimal number.
std::optional<int> numberIn(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character that does not fit, so the end is checked
    // too: "12a" yields 12 with "a" left over and counts as no number, while "-1" passes.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// What a mail's template shows for one of its values.
std::string shownValue(const std::string& field, const std::string& value) {
    const std::optional<int> number = numberIn(value);
    // An item value that is no number is looked up as type 0. A quality outside -1 to 5, or one
    // that is no number, falls through and is shown as it was sent.
    if (field == kItemField)
        return PackageManager::getInstance()->getItemTypeData(static_cast<ItemTypeId>(number.value_or(0))).name;
    if (field == kQualityField && number && *number >= kLowestQuality && *number <= kHighestQuality)
        return converQualityToString(*number);
    return value;
}

/// A bracketed piece such as "[1]" becomes that value; one that names no value is left out.
std::string fillTemplate(const std::string& text, const std::vector<std::string>& values) {
    std::string filled;
    // With the values "50" and "Sword", the text "[1] sold for [0]" becomes "Sword sold for 50"; a
    // "[2]" would add nothing, as only 0 and 1 exist.
    for (const StringCell& piece : splitStr(text, '[', ']')) {
        if (!piece.marked) {
            filled += piece.text;
            continue;
        }
        // A marked piece still has its brackets, so the first and last characters are cut off
        // before the number is read.
        const std::optional<int> index = numberIn(std::string_view(piece.text).substr(1, piece.text.size() - 2));
        if (index && *index >= 0 && *index < std::ssize(values))
            filled += values[static_cast<size_t>(*index)];
    }
    return filled;
}

} // namespace

MailManager* MailManager::getInstance() {
    MailManager* manager = &singleton<MailManager>();
    manager->init();
    return manager;
}

void MailManager::init() {
    // getInstance() comes through here on each call, so the flag keeps the handlers from being
    // added twice.
    if (registered_)
        return;
    registered_ = true;
    handlers_.add(this, &MailManager::onGetMailList, &MailManager::onGetNewMail, &MailManager::onGetMailInfo,
                  &MailManager::onAcceptMailItem, &MailManager::onGetMailItemInfo, &MailManager::onDeleteMail,
                  &MailManager::onGetMailContent, &MailManager::onMailRead);
}

void MailManager::destory() {
    if (!registered_)
        return;
    // This also resets listReceived_, so the next window to open asks the server for the list
    // again.
    clearMailData();
    handlers_.clear();
    registered_ = false;
}

void MailManager::getMailList() {
    sendMessage(NET_SIC_get_own_mail{});
}

void MailManager::getMailInfo(unsigned long id) {
    sendMessage(NET_SIC_get_one_mail{.mailId = static_cast<MailId>(id)});
}

void MailManager::getMailItemInfo(unsigned long id) {
    sendMessage(NET_SIC_get_mail_item{.mailId = static_cast<MailId>(id)});
}

void MailManager::acceptMailItem(unsigned long id) {
    sendMessage(NET_SIC_accept_accessory_mail{.mailId = static_cast<MailId>(id)});
}

void MailManager::delectMail(unsigned long id) {
    sendMessage(NET_SIC_delete_mail{.mailId = static_cast<MailId>(id)});
}

void MailManager::readMail(unsigned long id) {
    sendMessage(NET_SIC_read_mail{.mailId = static_cast<MailId>(id)});
}

// The mail stays owned by mails_. Each one has its own allocation, so the pointer survives changes
// to other mails, but not the removal of this one or the arrival of a new list.
MailData* MailManager::getMailData(unsigned long id) const {
    const auto found = std::ranges::find(mails_, id, [](const auto& mail) { return mail->mailId; });
    return found == mails_.end() ? nullptr : found->get();
}

void MailManager::deleteMailData(unsigned long id) {
    const auto found = std::ranges::find(mails_, id, [](const auto& mail) { return mail->mailId; });
    if (found != mails_.end())
        mails_.erase(found);
}

void MailManager::clearMailData() {
    mails_.clear();
    listReceived_ = false;
}

// Fills in the heading only: content and attachments stay empty until their own messages come.
// titleKey is kept beside the shown title because getMailContent() later finds the template by it.
void MailManager::appendMailInfo(const tagMailInfo& info, bool atFront) {
    auto mail = std::make_unique<MailData>();
    mail->mailId = info.mailId;
    mail->amount = info.amount;
    mail->kept = info.kept62;
    mail->read = info.readFlag != 0;
    mail->remainingSeconds = info.remainingSeconds;
    mail->titleKey = cutToBytes(info.title.str(), kMostTextBytes);
    getMailTitle(mail->titleKey, mail->title);
    mails_.insert(atFront ? mails_.begin() : mails_.end(), std::move(mail));
    lightMailButton(true);
}

void MailManager::getMailTitle(const std::string& key, std::string& out) const {
    // Set first, so that a plain title, which has no row in the table, stays as it is.
    out = key;
    for (const Row& row : Query("SELECT * FROM MailContent WHERE title = ?1", key))
        out = row.text("titleStr");
}

void MailManager::getMailContent(const std::string& key, const std::string& values, std::string& out) const {
    // The raw values are the answer unless a template fits them, which also lets ordinary text
    // through unchanged.
    out = values;
    std::vector<std::string> fields;
    std::string text;
    bool found = false;
    for (const Row& row : Query("SELECT * FROM MailContent WHERE title = ?1", key)) {
        fields = splitStr(row.text("content"), kValueSeparator);
        text = row.text("contentStr");
        found = true;
    }
    std::vector<std::string> given = splitStr(values, kValueSeparator);
    // Each value is read by the field at the same place, so the counts must agree. Fields
    // "itemid_quality" with values "1001_3" pair 1001 with the item's name and 3 with the
    // quality's; "1001" alone stays raw.
    if (!found || given.size() != fields.size())
        return;
    for (size_t i = 0; i < given.size(); ++i)
        given[i] = shownValue(fields[i], given[i]);
    out = fillTemplate(text, given);
}

unsigned MailManager::onGetMailList(const NET_SIS_get_own_mail& msg, MessageReader& tail) {
    // A negative count is read as an empty list. The records are read in full before mails_ is
    // touched, so a broken message leaves the old list standing.
    const auto infos = tail.readList<tagMailInfo>(std::max(msg.mailCount, 0));
    if (!tail.ok())
        return 0;
    mails_.clear();
    for (const tagMailInfo& info : infos)
        appendMailInfo(info, false);
    // Must be set before the window is told, because MailUiLayer::updateMailList() insists on it.
    // An empty mailbox counts as received too.
    listReceived_ = true;
    notifyUi(&MailUi::onMailInit);
    return 0;
}

unsigned MailManager::onGetNewMail(const NET_SIS_inform_new_mail& msg) {
    // The notice carries only an id; the mail itself is added by onGetMailInfo() when the answer
    // comes.
    getMailInfo(msg.mailId);
    playSound(kSoundNewMail);
    lightMailButton(true);
    return 0;
}

unsigned MailManager::onGetMailInfo(const NET_SIS_get_one_mail& msg) {
    appendMailInfo(msg.mail, true);
    if (const MailData* mail = getMailData(msg.mail.mailId))
        notifyUi(&MailUi::appendListItem, *mail);
    return 0;
}

unsigned MailManager::onAcceptMailItem(const NET_SIS_accept_mail& msg) {
    if (msg.result == AcceptMailResult::Refused)
        showTipText(mail_texts::kTakingRefused);
    else if (msg.result == AcceptMailResult::BagFull)
        showTipText(mail_texts::kBagFull);
    return 0;
}

unsigned MailManager::onGetMailItemInfo(const NET_SIS_get_mail_item& msg, MessageReader& tail) {
    MailData* mail = getMailData(msg.mailId);
    if (!mail || !tail.expect(msg.itemCount, sizeof(tagItem)))
        return 0;
    // Gathered aside and handed to the mail only once the whole tail has been read well, so a
    // message that breaks off adds no part of its items.
    std::vector<std::unique_ptr<f_item>> items;
    for (int32_t i = 0; i < msg.itemCount; ++i)
        items.push_back(readItem(tail));
    if (!tail.ok())
        return 0;
    std::ranges::move(items, std::back_inserter(mail->attachments));
    // Set even for a mail without items: it tells the window that the mail can be shown from here
    // without asking again.
    mail->attachmentsReceived = true;
    notifyUi(&MailUi::updateMailInfo, *mail);
    return 0;
}

unsigned MailManager::onDeleteMail(const NET_SIS_inform_delete_mail& msg) {
    // Removed before the window is told, since it rebuilds its page from mails().
    deleteMailData(msg.mailId);
    notifyUi(&MailUi::updateMailList);
    if (mails_.empty())
        lightMailButton(false);
    return 0;
}

unsigned MailManager::onGetMailContent(const NET_SIS_get_mail_content& msg, MessageReader& tail) {
    MailData* mail = getMailData(msg.mailId);
    if (!mail)
        return 0;
    // The values are cut to size before they are split and filled in, so the finished text may be
    // longer than the limit.
    getMailContent(mail->titleKey, cutToBytes(tail.readTerminatedUtf16(), kMostTextBytes), mail->content);
    notifyUi(&MailUi::updateMailInfo, *mail);
    return 0;
}

unsigned MailManager::onMailRead(const NET_SIS_read_mail& msg) {
    if (msg.result != 0)
        return 0;
    MailData* mail = getMailData(msg.mailId);
    // A mail already marked as read changes nothing, so the window is not redrawn for it.
    if (!mail || mail->read)
        return 0;
    mail->read = true;
    notifyUi(&MailUi::updateMailInfo, *mail);
    return 0;
}
