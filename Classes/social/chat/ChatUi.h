// The chat window at the foot of the screen, which also carries the experience bar and the hint at the next feature.
#pragma once

#include "social/chat/ChatLine.h"
#include "ui/windows/Window.h"

#include <bitset>
#include <string>

class ChatUiLayer;

/// Only the filter's states change while the window is closed.
class ChatUi : public Window<kUiChat, ChatUiLayer> {
public:
    static constexpr int kFilterCount = 7;

    Ref<Node> openUi() override;
    void showUi(bool show) override;
    int getZorder() const override { return kZChat; }
    bool canClose() const override { return false; }

    void appendMsg(const s_receive_chat_info& line);
    void deleteMsg(const s_receive_chat_info& line);

    void setSendChannel(ESendChatChannel channel);
    /// Starts a private chat. The name shown is the name cache's.
    void sendMessageTo(RoleId roleId, const std::string& name);
    void appendFace(const std::string& faceName);
    /// Offers what can be done with a role: invite, inspect, befriend or whisper.
    void showOptionBtn(RoleId roleId, const std::string& name);

    /// Collapse, expand and toggle the list of lines.
    void resetShowState();
    void resetShowState_E();
    void slotChangeShowState();
    /// Puts the window back at the foot of the screen, whatever the argument.
    void set_LayerPosY(float);
    /// Brings back the other parts of the heads-up display.
    void hideChatUi();

    /// Shows which feature opens next for a role of this level.
    void set_OpenFunction(int level);
    /// Lights from 0 to 10 segments, the last one partly.
    void setPlayerExp(float segments);

    /// The filter's buttons count from 0, which stands for all channels and alone is on at first.
    bool filterState(int button) const;
    void setFilterState(int button, bool on);
    void resetFilterStates();
    static ESendChatChannel convertChannelTagToChannel(int button);

private:
    using FilterStates = std::bitset<kFilterCount>;
    static constexpr FilterStates kInitialFilter{1};

    void applyFilter() const;

    FilterStates filterStates_ = kInitialFilter;
};
