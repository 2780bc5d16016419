// The inventory on the wire: what it asks, and what it makes of answers, refusals and nonsense.
#include "journeys/ItemsJourney.h"

#include "items/inventory/ForgingMessages.h"
#include "items/inventory/ItemMessages.h"
#include "items/inventory/MoneyMessages.h"
#include "ui/windows/UiMgr.h"
#include "world/roles/LocalPlayer.h"
#include "world/roles/RoleRegistry.h"

using InventoryJourney = ItemsJourney;

namespace {

/// A message written field by field, without its record.
template <class... Fields>
MessageWriter literal(std::string_view name, Fields... fields) {
    // The id made from the name comes first, then the fold over the comma appends the fields from
    // left to right. The type of an argument sets its width on the wire, which is why callers
    // write int16_t{36} and not 36.
    MessageWriter message(message_id_crc(name));
    (message.append(fields), ...);
    return message;
}

// Packs plain values without padding, to compare with a request byte for byte. The types count as
// much as the values: an int32_t, a uint16_t and eight int16_t make 4 + 2 + 16 = 22 bytes. The + 0
// keeps the sum valid when there are no fields.
template <class... Fields>
Bytes body(Fields... fields) {
    Bytes bytes((sizeof(Fields) + ... + 0));
    uint8_t* next = bytes.data();
    ((std::memcpy(next, &fields, sizeof(Fields)), next += sizeof(Fields)), ...);
    return bytes;
}

// expectRequestBytes returns empty bytes for a request that never came. Those give an empty body
// here, so the comparison fails in the normal way instead of starting past the end.
Bytes withoutHeader(const Bytes& request) {
    return request.size() < sizeof(s_net_cmd) ? Bytes() : Bytes(request.begin() + sizeof(s_net_cmd), request.end());
}

// A short record of 8 + 4 + 2 + 15 + 4 + 2 + 50 = 85 bytes, with zeros in the parts the tests
// leave open. It changes the writer it is given, so a caller who still needs the old list must
// pass a copy.
MessageWriter& appendItem(MessageWriter& message, int64_t serial, uint32_t typeId, int16_t count, int16_t cell) {
    return message.append(serial)
        .append(typeId)
        .append(count)
        .appendBytes(Bytes(15))
        .append<uint32_t>(1)
        .append(cell)
        .appendBytes(Bytes(50));
}

} // namespace

// The list opens with 36 bag cells, 25 storage cells and 3 records. Type 8999999 comes as a short
// record, while 9000000 is followed by 176 more bytes, so the type decides the length; a wrong
// choice would shift whatever follows.
TEST_F(InventoryJourney, TheFirstListMixesShortAndLongRecordsAndIsTakenWholeOrNotAtAll) {
    enterWithNothing();
    auto list = literal("NET_SIS_get_role_init_state_item", int16_t{36}, int16_t{25}, int32_t{3});
    appendItem(list, 71, 8999999, 4, 2);
    Bytes spec(176);
    spec[149] = 3;
    spec[155] = 7;
    appendItem(list, 72, 9000000, 1, 5).appendBytes(spec);

    // The third record gets 84 of its 85 bytes, and the two complete ones before it must be
    // dropped with it. The error is announced beforehand because an unexpected error line fails
    // the test in TearDown.
    expectError("NET_SIS_get_role_init_state_item");
    send(MessageWriter(list).appendBytes(Bytes(84)));
    EXPECT_EQ(contents(), "");

    // The cut message was built from a copy, so the list still holds two records and now gets its
    // third. Cell 35 is the last of 36, and three filled cells leave 33 blank.
    send(appendItem(list, 73, kPotion, 9, 35));
    EXPECT_EQ(contents(), "2:8999999*4 5:9000000*1 35:1100013*9");
    EXPECT_EQ(client().getBlankCount(EICT_Bag), 33);
    EXPECT_EQ(client().getCapacity(EICT_Storage), 25);
    ASSERT_TRUE(client().getEquipment(72));
    EXPECT_EQ(client().getEquipment(72)->get_item_quality(), 3);
    EXPECT_EQ(client().getEquipment(72)->spec().starLevel, 7);
    expectRequest<NET_SIC_key_info>();
}

// A notice tells the gain, not the total: two pelts on top of five silent ones are announced as
// *2, though the stack then holds 7. The half second gives a wrong notice time to appear.
TEST_F(InventoryJourney, GainsAreAnnouncedUnlessTheyAreSilent) {
    enterWithNothing();
    inventory().give(kPelt, 5, ObtainReason::Silent);
    wait(0.5F);
    EXPECT_FALSE(hasText("您获得物品"));

    inventory().give(kPelt, 2);
    waitText("您获得物品狼皮*2");
    world().dropItem(kPotion, 3, world().player().position);
    waitText("您获得物品小金创药*3");
    EXPECT_EQ(contents(), "0:1600003*7 1:1100013*3");
}

TEST_F(InventoryJourney, MoneyIsKeptAndShown) {
    enterWorld();
    openCharacterWindow();
    waitText("20.0k");

    send(literal("NET_SIS_get_role_init_state_money", int32_t{-7}, int64_t{999}, Padding<16>{}, int32_t{4321}));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"-7", "999", "4321"}));
    // With 1 in its last field the message must leave the silver at 999. The next one brings 12345
    // and announces 12345 - 999 = 11346, so the gain is worked out from the silver held before,
    // not from the second field, which says 1.
    send(literal("NET_SIS_bag_silver", int64_t{5}, int64_t{5}, int32_t{1}));
    EXPECT_EQ(client().silver(), 999);
    send(literal("NET_SIS_bag_silver", int64_t{12345}, int64_t{1}, int32_t{0}));
    waitText("12.3k");
    waitText("获得银两11346");

    send(NET_SIS_baibao_yuanbao{.gold = 60, .change = 50});
    send(NET_SIS_baibao_yuanbao{.gold = 70, .change = 10, .notRecharged = 1});
    EXPECT_EQ(client().totalChargeYuanBao(), 50);
    send(NET_SIS_exploits{.exploits = 88, .change = -2});
    EXPECT_EQ(localPlayer()->getAttribute(kAttrHonour), 88);

    // Having spent 500 is enough for step 1 but not for step 2. The value 0b10 has just bit 1 set,
    // so reward 1 is taken and reward 0 is not; reward 9 must count as taken although its bit is
    // clear.
    send(NET_SIS_totalconsume_yuanbao{.totalSpent = 500});
    send(NET_SIS_update_role_script_data{.roleId = world().player().id, .index = 13, .value = 0b10});
    EXPECT_TRUE(client().IsConsumeEnoughYB(1) && !client().IsConsumeEnoughYB(2));
    EXPECT_TRUE(client().IsGetRewardAlready(1) && !client().IsGetRewardAlready(0) && client().IsGetRewardAlready(9));
}

TEST_F(InventoryJourney, AMoveLocksUntilItsAnswer) {
    enterWithNothing();
    const ItemSerial pelts = put(kPelt, 5, 0);
    const ItemSerial potions = put(kPotion, 2, 1);
    // Keeps the move pending, so that the locks can be seen; otherwise the answer could release
    // them before contents() is read.
    server().holdAnswer<NET_SIC_item_position_change>();

    client().changeItemPosition(EICT_Bag, 0, 0, 0);
    client().changeItemPosition(EICT_Bag, 0, 40, 0);
    expectNoRequest<NET_SIC_item_position_change>();

    client().changeItemPosition(EICT_Bag, 0, 1, 0);
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_item_position_change")),
              body(uint32_t{1}, pelts, int16_t{0}, int16_t{1}, int32_t{-1}));
    EXPECT_EQ(contents(), "0:1600003*5! 1:1100013*2!");

    send(literal("NET_SIS_item_position_change", uint32_t{1}, pelts, potions, int16_t{1}, int16_t{0}, int16_t{5},
                 int16_t{2}, uint32_t{0}));
    EXPECT_EQ(contents(), "0:1100013*2 1:1600003*5");
}

TEST_F(InventoryJourney, AnswersThatDoNotFitLoseNothing) {
    enterWithNothing();
    const ItemSerial pelts = put(kPelt, 5, 0);
    const ItemSerial potions = put(kPotion, 2, 1);
    const std::string before = contents();
    // The pelts get a count of 3 here while the stack holds 5, so an answer that is applied even
    // in part shows up in contents().
    const auto move = [&](ItemSerial second, ItemCell cell1, ItemCell cell2, uint32_t split) {
        return NET_SIS_item_position_change{{}, EICT_Bag, pelts, second, cell1, cell2, 3, 2, split};
    };
    const auto between = [&](EItemConType target, ItemSerial second) {
        return NET_SIS_item_position_change_extend{{}, EICT_Bag, EICT_Storage, target, EICT_Bag, 0,
                                                   0,  pelts,    second,       5,      1};
    };
    const auto sorted = [](std::vector<ItemCell> cells, int16_t count) {
        return MessageWriter(NET_SIS_item_reorder{.container = EICT_Bag}).append(count).appendList(cells);
    };

    expectError("NET_SIS_item_position_change");
    expectError("NET_SIS_item_reorder");
    expectError("NET_SIS_item_reorder_extend");
    // With pelts in cell 0 and potions in cell 1, these answers clash with the bag: unknown or
    // absent serials, two stacks sent to one cell, a stack paired with itself, splits into a
    // serial or cell already taken, orders that repeat a cell, name an empty one, leave a stack
    // out or announce 300 cells but carry two, a move to cell 40, a removal with the wrong cell,
    // and equipment changes for a plain item.
    const MessageWriter answers[] = {
        move(999, 1, 0, 0),
        move(kNoSerial, 1, 0, 0),
        move(potions, 4, 4, 0),
        move(pelts, 2, 3, 0),
        move(potions, 0, 7, 1),
        move(999, 0, 1, 1),
        between(EICT_Storage, 9),
        between(EICT_DropTarget, kNoSerial),
        sorted({1, 1}, 2),
        sorted({7, 0}, 2),
        sorted({1}, 1),
        sorted({1, 0}, 300),
        MessageWriter(NET_SIS_item_reorder_extend{.container = EICT_Bag}).append(int16_t{1}).append(CellMove{0, 40}),
        NET_SIS_item_remove{.container = EICT_Bag, .serial = potions, .cell = 0},
        NET_SIS_equip_change{.serial = pelts},
        NET_SIS_newess_change{.serial = 999, .wear = 1},
        NET_SIS_newess_change{.serial = pelts, .wear = 1},
        NET_SIS_shengxing{.serial = pelts},
    };
    // The answers share one bag, as none of them may change it. The pointer difference gives the
    // index of the answer that failed; failures after the first may only be its consequences.
    for (const MessageWriter& answer : answers) {
        send(answer);
        EXPECT_EQ(contents(), before) << "answer " << &answer - answers;
    }

    EXPECT_EQ(client().getItem(pelts)->record().wear, 0) << "a plain item has no wear";

    // A serial the client already has arrives as a new item in cell 6. The known stack has to move
    // there, without a second copy left in cell 0.
    tagItem again = client().getItem(pelts)->record();
    again.cell = 6;
    again.reason = ObtainReason::Silent;
    send(NET_SIS_new_item_add{.item = again});
    EXPECT_EQ(contents(), "1:1100013*2 6:1600003*5");
}

// At first the stack named second falls to 0 and stays as an empty stack. Then the moved stack,
// named first, falls to 0 and disappears. The last answer is a split: the remaining stack gives
// all 7 to the new serial 500 in cell 9 and is used up by it.
TEST_F(InventoryJourney, OnlyTheMovedItemCanBeUsedUpByAMove) {
    enterWithNothing();
    const ItemSerial first = put(kPelt, 5, 0);
    const ItemSerial second = put(kPelt, 2, 1);
    send(NET_SIS_item_position_change{{}, EICT_Bag, first, second, 1, 0, 5, 0, 0});
    EXPECT_EQ(contents(), "0:1600003*0 1:1600003*5");
    send(NET_SIS_item_position_change{{}, EICT_Bag, first, second, 1, 0, 0, 7, 0});
    EXPECT_EQ(contents(), "0:1600003*7");
    send(NET_SIS_item_position_change{{}, EICT_Bag, second, 500, 0, 9, 0, 7, 1});
    EXPECT_EQ(contents(), "9:1600003*7");
}

TEST_F(InventoryJourney, TidyingAsksInTheShorterFormAndAlwaysUnlocks) {
    enterWithNothing();
    // The gap at cells 6 and 7 is closed by four pairs: 8 to 6, 9 to 7, 10 to 8, 11 to 9. The
    // order matters, as cell 8 must be free before 10 goes there. At two bytes a cell the pairs
    // take 16 bytes, against 20 for listing all ten cells.
    for (const ItemCell cell : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11})
        put(kSword, 1, cell);
    client().reorderPackage(EICT_Bag);
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_item_reorder_extend")),
              body(int32_t{-1}, uint16_t{4}, std::array<int16_t, 8>{8, 6, 9, 7, 10, 8, 11, 9}));
    expectAgreement();

    // The bag is in order now, so nothing is sent and no answer will come to release a lock. The
    // tidying has to leave the items unlocked by itself.
    client().reorderPackage(EICT_Bag);
    expectAgreement();
    expectNoRequest<NET_SIC_item_reorder_extend>();
    expectNoRequest<NET_SIC_item_reorder>();

    // For two stacks that change places the plain list is shorter: two cells take 4 bytes, two
    // pairs would take 8. The server refuses, and the locks must go although nothing has moved.
    inventory().takeAll();
    put(kPelt, 1, 0);
    put(kPotion, 1, 1);
    server().replaceAnswer<NET_SIC_item_reorder>(
        [&](const NET_SIC_item_reorder&) { server().send(NET_SIS_item_reorder{.error = 1, .container = EICT_Bag}); });
    client().reorderPackage(EICT_Bag);
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_item_reorder")),
              body(int32_t{-1}, uint8_t{0}, uint16_t{2}, int16_t{1}, int16_t{0}));
    expectAgreement();
}

TEST_F(InventoryJourney, APotionCoolsDownItsWholeGroupAndUsesGoOneAtATime) {
    enterWithNothing();
    const ItemSerial small = put(kPotion, 3, 0);
    const ItemSerial large = put(kPotion + 1, 1, 1);
    const ItemSerial mana = put(kManaPotion, 1, 2);
    world().setHp(world().player().id, 10);

    // The second use comes while the first is unanswered and is dropped, not queued. Cooling is
    // not the reason, since the mana potion's time is still 0 afterwards: it does not share the
    // group of the small and large potions.
    client().useBagItem(small);
    client().useBagItem(mana);
    const Vec2 place = localPlayer()->getPosition();
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_use_item")),
              body(place.x, 0.0F, place.y, world().player().id, small, uint32_t{0}));
    expectNoRequest<NET_SIC_use_item>();
    EXPECT_GE(localPlayer()->getAttribute(kAttrHp), 160);
    EXPECT_EQ(client().getXiaoPingTime(kManaPotion), 0);

    client().useBagItem(large);
    waitText("物品还在冷却中");
    wait(3);
    client().useBagItem(large);
    EXPECT_EQ(expectRequest<NET_SIC_use_item>().serial, large);

    send(literal("NET_SIS_use_item", Padding<28>{}, int32_t{34}));
    waitText("等级不足，无法使用");
}

TEST_F(InventoryJourney, EachKindOfItemHasItsOwnUse) {
    enterWithNothing();
    // Callers run this in a statement before asked(), because the order in which the arguments of
    // one call are evaluated is not fixed, and the item must be used before its request is
    // awaited.
    const auto use = [&](ItemTypeId typeId) {
        const ItemSerial serial = put(typeId, 1, client().getBlankSpace(EICT_Bag));
        client().useBagItem(serial);
        return serial;
    };
    const auto asked = [&](const char* name) { return withoutHeader(expectRequestBytes(name)); };

    Bytes expected = body(use(1400101), int32_t{0});
    EXPECT_EQ(asked("NET_SIC_bag_extend"), expected);
    expected = body(uint32_t{6000101}, int32_t{-1}, use(1400102));
    EXPECT_EQ(asked("NET_SIC_learn_skill"), expected);
    waitText("学会了技能：吐纳心法");
    expected = body(use(1400103));
    EXPECT_EQ(asked("NET_SIC_abrase_stone"), expected);
    expected = body(use(5001001));
    EXPECT_EQ(asked("NET_SIC_use_pet_egg"), expected);

    // Without a weapon the oil is turned down but kept, so the same serial works once a sword is
    // worn. Luck rises from 6 to 7, which is the limit, and the next oil is turned down again.
    const ItemSerial oil = use(1400104);
    waitText("请先装备武器");
    tagEquip weapon = inventory().makeItem(kSword);
    weapon.spec.luck = 6;
    put(weapon, kEquipWeapon, EICT_Equipment);
    client().useBagItem(oil);
    waitText("武器的幸运提升到了7");
    use(1400104);
    waitText("武器的幸运已达上限");

    use(1500148);
    tapText("确定");
    waitText("达到60级才能转生");
    use(1400105);
    waitText("请输入新角色名");
}

TEST_F(InventoryJourney, RefusalsUnlockWhatTheRequestLocked) {
    enterWithNothing();
    put(kSword, 1, kEquipWeapon, EICT_Equipment);
    const ItemSerial staff = put(9201001, 1, 0);
    client().putonEquip(staff);
    // The lock covers the staff and the worn sword it would replace, so a refusal has two items to
    // release.
    EXPECT_EQ(contents() + contents(EICT_Equipment), "0:9201001*1!0:9101001*1!");
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_equip")), body(int32_t{0}, staff));
    waitText("职业不符，无法装备");
    expectAgreement();

    server().replaceAnswer<NET_SIC_role_putdown_item>([&](const NET_SIC_role_putdown_item& request) {
        server().send(NET_SIS_role_putdown_item{.serial = request.serial, .error = 5});
    });
    client().deleteItem(staff);
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_role_putdown_item")), body(staff, uint8_t{0}, uint32_t{0}));
    expectAgreement();

    const ItemSerial horse = put(9600001, 1, 1);
    // The sample's cloak has come some way already; a mount wants a cloak of the first grade at least.
    localPlayer()->setRideLv(0);
    client().putonEquip(horse);
    waitText("披风达到1阶才能骑乘");
    localPlayer()->setRideLv(1);
    // This answer carries nothing from the request, not even the serial of the horse, and still
    // has to release the lock.
    server().replaceAnswer<NET_SIC_Equip_ride>([&](const NET_SIC_Equip_ride&) { server().send(NET_SIS_Equip_ride{}); });
    client().putonEquip(horse);
    EXPECT_TRUE(client().getItem(horse)->isLocked());
    expectAgreement();

    const ItemSerial ridden = put(9600001, 1, kEquipMount, EICT_Equipment);
    server().replaceAnswer<NET_SIC_UnEquip_ride>(
        [&](const NET_SIC_UnEquip_ride&) { server().send(NET_SIS_UnEquip_ride{}); });
    client().unEquipRide(ridden);
    client().unEquipRide(ridden);
    EXPECT_EQ(expectRequest<NET_SIC_UnEquip_ride>().serial, ridden);
    expectAgreement();
    EXPECT_EQ(server().requests<NET_SIC_UnEquip_ride>().size(), 1U) << "a locked mount is not asked for twice";
}

TEST_F(InventoryJourney, KungfuBooksGoOnAndOffAndRefusalsUnlockThem) {
    enterWithNothing();
    const ItemSerial book = put(kBook, 1, 0);
    client().changeItemPosition(EICT_Bag, EICT_KungfuEquipment, 0, 1);
    EXPECT_EQ(contents(), "0:9500101*1!");
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_equip_kungfu")), body(int32_t{1}, book));
    expectAgreement();
    EXPECT_EQ(contents(EICT_KungfuEquipment) + " " + contents(), "1:9500101*1 ");

    client().changeItemPosition(EICT_KungfuEquipment, EICT_Bag, 1, 5);
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_unequip_kungfu")), body(int16_t{5}, int16_t{0}, book));
    expectAgreement();
    EXPECT_EQ(contents(EICT_KungfuEquipment) + " " + contents(), " 5:9500101*1");

    // The stand-in has four places for books, and the bag forty cells.
    client().changeItemPosition(EICT_Bag, EICT_KungfuEquipment, 5, 7);
    // Slot 7 and bag cell 45 lie outside the containers, yet the client asks and leaves the
    // refusal to the server. A move within the bag differs: there cell 40 is not even asked for.
    // Both books must end up unlocked and where they were.
    EXPECT_EQ(expectRequest<NET_SIC_equip_kungfu>().slot, 7);
    expectAgreement();
    put(kFineBook, 1, 2, EICT_KungfuEquipment);
    client().changeItemPosition(EICT_KungfuEquipment, EICT_Bag, 2, 45);
    EXPECT_EQ(expectRequest<NET_SIC_unequip_kungfu>().bagCell, 45);
    expectAgreement();
    EXPECT_EQ(contents(EICT_KungfuEquipment) + " " + contents(), "2:9500201*1 5:9500101*1");
}

TEST_F(InventoryJourney, ARingTakesTheFreeHandFirst) {
    enterWithNothing();
    // Slot 9 is filled first, then 10. With both taken, the third ring goes to 10, over the fine
    // one, and the fourth to 9. Each round waits for agreement, as the next choice depends on what
    // is worn.
    for (const auto& [typeId, slot] : {std::pair{kRing, 9}, {kFineRing, 10}, {kRing, 10}, {kRing, 9}}) {
        client().putonEquip(put(typeId, 1, client().getBlankSpace(EICT_Bag)));
        EXPECT_EQ(expectRequest<NET_SIC_equip>().slot, slot);
        expectAgreement();
    }
}

TEST_F(InventoryJourney, BooksMergeAfterAQuestionWhoseRemovalCancels) {
    enterWithNothing();
    const ItemSerial plain = put(kBook, 1, 0);
    const ItemSerial fine = put(kFineBook, 1, 1);

    client().changeItemPosition(EICT_Bag, 1, 0, 0);
    waitText("确定要融合吗");
    // Removing the window leaves the question unanswered, which has to count as a no: both books
    // are unlocked and nothing is sent.
    UiMgr::getInstance()->closeAllOpendUi();
    expectAgreement();
    expectNoRequest<NET_SIC_Kungfu_Exp_Up>();

    client().changeItemPosition(EICT_Bag, 1, 0, 0);
    tapText("确定");
    // Between two books of the bag the dragged one is named first and the last byte is 0. When a
    // book is dragged onto a worn one, as below, the worn one is named first and the byte is 2.
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_Kungfu_Exp_Up")), body(fine, plain, uint8_t{0}));
    expectAgreement();

    const ItemSerial worn = put(kBook, 1, 0, EICT_KungfuEquipment);
    client().toSignleMergeTIp(true);
    client().changeItemPosition(EICT_Bag, EICT_KungfuEquipment, 1, 0);
    EXPECT_EQ(withoutHeader(expectRequestBytes("NET_SIC_Kungfu_Exp_Up")), body(worn, fine, uint8_t{2}));
    expectAgreement();
}

TEST_F(InventoryJourney, ForgingRequestsAndAnswers) {
    enterWithNothing();
    const ItemSerial sword = put(kSword, 1, kEquipWeapon, EICT_Equipment);
    const auto asked = [&](const char* name) { return withoutHeader(expectRequestBytes(name)); };

    client().strengthenEquip(sword, true);
    EXPECT_EQ(asked("NET_SIC_shengxing"), body(sword, uint32_t{0}, uint32_t{1400015}, uint64_t{1}));
    client().inlayEquip(sword, {3000101, 77, -1, -1, -1});
    EXPECT_EQ(asked("NET_SIC_inlay"), body(sword, std::array<int64_t, 5>{3000101, 77, -1, -1, -1}));
    client().unbesetEquip(sword, 2);
    EXPECT_EQ(asked("NET_SIC_unbeset"), body(sword, uint32_t{0}, uint8_t{2}));
    client().indentifyEquip(sword, 77);
    EXPECT_EQ(asked("NET_SIC_identify_equip"), body(int64_t{77}, sword));
    client().equipLevelUp2(sword, 5, kNoId);
    EXPECT_EQ(asked("NET_SIC_equip_type_change"), body(sword, uint32_t{5}, int32_t{-1}, uint32_t{0}));
    client().equipTurn(sword, 77);
    EXPECT_EQ(asked("NET_SIC_equip_inherit"), body(int64_t{77}, sword));

    // Success adds one node to the scene, and it has to remove itself: after 3.2 seconds the count
    // is back to where it began.
    const size_t childCount = UiMgr::getCurScene()->children().size();
    send(NET_SIS_shengxing{.serial = sword});
    EXPECT_EQ(UiMgr::getCurScene()->children().size(), childCount + 1);
    wait(3.2F);
    EXPECT_EQ(UiMgr::getCurScene()->children().size(), childCount);

    // The place of the serial varies: NET_SIS_identify_equip has it after the code, others before.
    // The last answer reports wear, not a refusal. The tip of the fine sword shows 900 of wear as
    // 58/60, so 450 make a point and 54 * 450 = 24300 stands for 54 points lost.
    const std::pair<MessageWriter, const char*> refusals[] = {
        {literal("NET_SIS_shengxing", sword, int32_t{203}), "强化失败!"},
        {literal("NET_SIS_identify_equip", int32_t{135}, sword), "鉴定材料的等级不足"},
        {literal("NET_SIS_chisel", int32_t{151}), "孔数已达上限"},
        {literal("NET_SIS_inlay", int32_t{84}), "没有空余的宝石孔"},
        {literal("NET_SIS_equip_type_change", sword, int32_t{28}), "请清理后再进行装备升级"},
        {literal("NET_SIS_equip_inherit", sword, int32_t{1}), "继承失败"},
        {literal("NET_SIS_newess_change", sword, int32_t{54 * 450}), "青铜剑快要损坏了"},
    };
    for (const auto& [answer, text] : refusals) {
        send(answer);
        waitText(text);
    }
}

TEST_F(InventoryJourney, HintsAndPickersFollowTheBag) {
    enterWithNothing();
    const ItemSerial sword = put(kSword, 1, kEquipWeapon, EICT_Equipment);
    EXPECT_FALSE(client().isEquipmentQiangHuaNum() || client().isEquipmentShengJiNum());
    put(kTypeStrengtheningStone, 3, 0);
    put(1300011, 2, 1);
    EXPECT_TRUE(client().isEquipmentQiangHuaNum() && client().isEquipmentShengJiNum());
    EXPECT_EQ(client().getConsolidData(sword).stuffCount, 2);

    put(kHelmet, 1, 4, EICT_Equipment);
    const ItemSerial spare = put(kRing, 1, 2);
    put(kRing, 1, 3);
    EXPECT_FALSE(client().isEquipmentJianDingNum());
    put(kRing, 1, 4);
    EXPECT_TRUE(client().isEquipmentJianDingNum());

    client().appendTempItemCon(client().getItemTypeData(kTypeStrengtheningStone).kind, false);
    client().appendTempItemCon(client().getItemTypeData(kRing).kind, true);
    client().updatr_Temp_Equip_Con_Bag();
    EXPECT_EQ(client().getTempItemPos(kHelmet), 4);
    EXPECT_EQ(client().getTempItemPos(kRing), 18);
    EXPECT_EQ(client().getEquipItemConBagItem(0), client().getItem(spare));

    // The pickers were filled while the rings were in the bag. Once the items are gone they must
    // return null, not a pointer to a removed item.
    inventory().takeAll();
    step();
    EXPECT_EQ(client().getEquipItemConBagItem(0), nullptr);
    EXPECT_EQ(client().getTempItemConItem(18), nullptr);
}
