// A gift code typed into the serial dialog goes to the server as it stands, cut to its field.
#include "journeys/LiteralBytes.h"
#include "journeys/WorldJourney.h"
#include "ui/dialogs/InputSerialUi.h"

using GiftCodeJourney = WorldJourney;

namespace {

TEST_F(GiftCodeJourney, ACodeIsSentCutToItsFieldAndAnEmptyOneIsNot) {
    enterWorld();
    InputSerialUi& dialog = *InputSerialUi::getInstace();
    for (const std::string& code : {std::string("VIP2024"), std::string(40, 'x')}) {
        dialog.open();
        dialog.setDefaultText(code);
        press("onOkBtnPressed");
        LiteralBytes request("NET_SIC_receive_serial_reward", 40);
        request.text(8, code.substr(0, 31));
        EXPECT_EQ(expectRequestBytes("NET_SIC_receive_serial_reward"), request.bytes());
        EXPECT_FALSE(dialog.isOpen());
    }

    dialog.open();
    press("onOkBtnPressed");
    step();
    EXPECT_FALSE(dialog.isOpen());
    expectNoRequest("NET_SIC_receive_serial_reward");
}

} // namespace
