// The mailbox's window: four mails a page, the chosen one's text and attachments, and the buttons that act on them.
#pragma once

#include "ui/windows/Window.h"

struct MailData;
class MailUiLayer;

class MailUi : public Window<kUiMail, MailUiLayer> {
public:
    Ref<Node> openUi() override;

    // Each does nothing while the window is closed.
    void onMailInit();
    void updateMailList();
    void appendListItem(const MailData& mail);
    void updateMailInfo(const MailData& mail);

    /// For the guide, in the world; empty while the window is closed.
    Rect getAcceptBtnRect() const;
    /// Of a row of the page that is shown; empty for one that does not exist.
    Rect getItemRect(int row) const;
};
