/*
 * Checks what RemoteRoleStateMgr keeps about another player, by feeding it server messages built
 * byte by byte and reading the record back. RawMessage writes fields at fixed offsets and hands
 * the bytes to the client's dispatcher, as if they had arrived from the server. The fixture puts
 * positions and prices into a database in memory, then names the player to inspect. The last test
 * plays in the simulated world instead, where the requests and the time between them matter.
 */
#include "world/roles/RolesFixture.h"

#include "foundation/db/DbManager.h"
#include "foundation/db/Query.h"
#include "foundation/net/TcpClient.h"
#include "items/ItemsHooks.h"
#include "items/inspect/RemoteRoleStateMgr.h"

namespace {

constexpr RoleId kInspected = 42;
constexpr ItemTypeId kRing = 9000001;
constexpr ItemTypeId kOneAndAHalfStars = 9000002;
constexpr ItemTypeId kRuneOfOnePoint = 11;
// Two of these come to 4,000,000,000, more than a signed 32-bit number holds.
constexpr ItemTypeId kPriceless = 12;

RemoteRoleStateMgr& inspection() {
    return *RemoteRoleStateMgr::getInstance();
}

/// A message of zeros with bytes written at offsets from its start.
class RawMessage {
public:
    RawMessage(std::string_view name, size_t size) : bytes_(size) { put(0, message_id_crc(name)); }

    template <class T>
    RawMessage& put(size_t offset, T value) {
        // Copying bytes allows any offset, even an odd one such as 41. The bounds check covers the
        // first byte only, so the whole value has to fit before the end.
        std::memcpy(&bytes_.at(offset), &value, sizeof value);
        return *this;
    }
    void deliver() const { c_tcp_client::getSingleton()->dispatch(bytes_); }

private:
    Bytes bytes_;
};

class InspectTest : public testing::Test {
protected:
    InspectTest() {
        c_db_manager::getSingleton()->create_a_connection(":memory:", "");
        for (const char* sql :
             {"CREATE TABLE EquipData (typeId, PosIndex)", "INSERT INTO EquipData VALUES (9000001, 9), (9000002, 0)",
              "CREATE TABLE PackageData (TypeId, value)",
              "INSERT INTO PackageData VALUES (9000002, 15492), (11, 1), (12, 2000000000)"}) {
            Query statement(sql);
            statement.next();
        }
        // The worth of the equipment comes from the item table through the items' hooks.
        fillItemsHooks(hooks_);
        inspection().init();
        inspection().RefreshRemoteRoleAllInfo(kInspected);
    }

    static RawMessage equipmentOf(RoleId id, std::initializer_list<ItemTypeId> types) {
        // A head of 210 bytes, with the player at 8, the number of pieces at 12 and the guild at
        // 156, is followed by 162 bytes for each piece.
        RawMessage message("NET_SIS_get_remote_role_equip_info", 210 + 162 * types.size());
        message.put(8, id).put(12, static_cast<int32_t>(types.size())).put(156, kNoId);
        uint8_t index = 0;
        for (const ItemTypeId type : types) {
            // The byte at 8 within a piece is its star level. Giving it the index shows later
            // which piece took which position.
            message.put(210 + 162 * index, type).put(218 + 162 * index, index);
            ++index;
        }
        return message;
    }

    LogCapture log;
    HookConnections hooks_;
};

TEST_F(InspectTest, TheAnswerFillsTheRecordAndPairedEquipmentTakesBothPositions) {
    // Type 5 has no row in EquipData and takes no position. The rings at indices 0 and 2 fill the
    // two ring positions, and the one at index 3 displaces neither.
    equipmentOf(kInspected, {kRing, 5, kRing, kRing})
        .put(16, 60)
        .put(20 + 4 * 33, 333)
        .put(160, 2)
        .put(164, uint8_t{3})
        .put(178, 777)
        .put(182, 55)
        .put(186, uint8_t{2})
        .put(190, 66)
        .put(194, uint8_t{3})
        .deliver();
    const tagRoleInfo& role = inspection().getRoleInfo();
    EXPECT_EQ(std::tie(role.level, role.rebirthLevel, role.roleClass, role.extraValue), std::tuple(60, 2, 3, 777));
    EXPECT_THAT(role.look, testing::ElementsAre(0, 0, 55));
    EXPECT_EQ(inspection().GetRoleSignalDataInfo(33), 333);
    // The values are 32-bit numbers from offset 20. Number 33 lies at 152 and the guild follows at
    // 156, so 34 is out of range.
    EXPECT_EQ(inspection().GetRoleSignalDataInfo(34), -1);
    EXPECT_EQ(+inspection().GetEquipInfoByIndex(kEquipFirstRing)->starLevel, 0);
    EXPECT_EQ(+inspection().GetEquipInfoByIndex(kEquipSecondRing)->starLevel, 2);
    EXPECT_EQ(inspection().GetEquipInfoByIndex(kEquipLastTrinket), nullptr);

    // The message claims two pieces but has the length of one. It is refused with one logged
    // error, and the record stays as it was.
    equipmentOf(7, {kRing}).put(12, 2).deliver();
    EXPECT_EQ(role.id, kInspected);
    EXPECT_THAT(log.errors(), testing::SizeIs(1));
}

TEST_F(InspectTest, NamesFollowAndDoNotOutliveTheirPlayer) {
    equipmentOf(kInspected, {}).put(156, 9).deliver();
    // The names come in messages of their own and are matched by id: the player's at 16, and at 8
    // the guild's, which the equipment answer has just given as 9.
    RawMessage("NET_SIS_role_get_some_name", 84).put(12, 1).put(16, kInspected).put(20, u'侠').deliver();
    RawMessage("NET_SIS_get_guild_name", 16).put(8, 9).put(12, u'盟').deliver();
    EXPECT_EQ(inspection().getRoleInfo().name, "侠");
    EXPECT_EQ(inspection().getProfile().guildName, "盟");

    inspection().RefreshRemoteRoleAllInfo(7);
    equipmentOf(7, {}).deliver();
    EXPECT_EQ(inspection().getRoleInfo().name, "");
    EXPECT_EQ(inspection().getProfile().guildName, "");
}

TEST_F(InspectTest, OnlyTheInspectedPlayersCardAndStateAreTaken) {
    // Player 7 comes last, so if his messages were taken they would show: constellation 7 instead
    // of 42 % 12 = 6, and 70 health instead of 420.
    for (const RoleId id : {kInspected, 7U}) {
        RawMessage card("NET_SIS_get_role_card", 156);
        card.put(12, id).put(40, static_cast<uint8_t>(id % 12)).put(41, u'京').put(55, uint8_t{100});
        // Fills the text to the end with 50 letters and no terminator; the card keeps 31 of them.
        for (size_t offset = 56; offset < 156; offset += 2)
            card.put(offset, u'a');
        card.deliver();
        RawMessage("NET_SIS_get_remote_role_state", 282).put(8, id).put(12, id).put(116, id * 10).deliver();
    }
    EXPECT_EQ(+inspection().getCard().constellation, 6);
    EXPECT_EQ(inspection().getCard().address.str(), "京");
    EXPECT_EQ(inspection().getCard().signature.str(), std::string(31, 'a'));
    EXPECT_EQ(inspection().getRoleInfo().level, 42);
    EXPECT_EQ(inspection().GetRoleSignalDataInfo(kRemoteHp), 420);
}

TEST_F(InspectTest, StarsRoundHalvesDownAndKeepTheirFirstCount) {
    std::vector<int> stars;
    const ScopedConnection listening =
        inspection().equipStarSignal.connect([&](RoleId, int count) { stars.push_back(count); });
    // The signal comes for players who are not being inspected too. No equipment still gives one
    // star.
    equipmentOf(1, {}).deliver();
    equipmentOf(2, {kOneAndAHalfStars}).deliver();
    // One point more than the half is enough to round up to two.
    equipmentOf(3, {kOneAndAHalfStars}).put(210 + 152, kRuneOfOnePoint).deliver();
    equipmentOf(4, {kOneAndAHalfStars}).put(210 + 136, kPriceless).put(210 + 140, kPriceless).deliver();
    // Player 4 now wears nothing, but the ten stars counted first are announced again.
    equipmentOf(4, {}).deliver();
    EXPECT_THAT(stars, testing::ElementsAre(1, 1, 2, 10, 10));
}

using InspectJourney = RolesFixture;

TEST_F(InspectJourney, TheSamePlayerIsAskedForOnceInFifteenSeconds) {
    world().add({.id = kOther, .level = 33, .name = "过客"});
    inspection().RefreshRemoteRoleAllInfo(kOther);
    EXPECT_EQ(expectBody("NET_SIC_get_remote_role_equip_info"), words({kOther}));
    EXPECT_EQ(expectBody("NET_SIC_get_role_card"), words({kOther}));
    wait(10);
    EXPECT_EQ(inspection().getRoleInfo().name, "过客");
    inspection().RefreshRemoteRoleAllInfo(kOther);
    expectNoRequest<NET_SIC_get_remote_role_equip_info>();
    EXPECT_EQ(inspection().getRoleInfo().level, 33);

    // This makes fifteen seconds since the first request. The refused attempt after ten did not
    // start the period afresh.
    wait(5);
    inspection().RefreshRemoteRoleAllInfo(kOther);
    expectRequest<NET_SIC_get_remote_role_equip_info>();
    inspection().RefreshRemoteRoleAllInfo(999);
    waitText("对方不在线");
}

} // namespace
