/*
 * Checks the rules of the item model on hand-made records, with no server or screen. Items and
 * equipment are built from the plain structures tagItem and tagEquip, and then asked what may be
 * done with them, how a bag finds and counts its stacks, and what their amounts, attributes and
 * runes turn into for display.
 */
#include "items/cells/ItemNode.h"
#include "items/character/RoleUi.h"
#include "items/inventory/ItemContainer.h"
#include "items/tips/EquipTipData.h"

#include <gtest/gtest.h>

TEST(Item, BindingLimitsTradingAndSelling) {
    struct Case {
        uint8_t bindState;
        bool tradeable;
        bool vendible;
    };
    // Trading needs state 1 here, while selling is refused only for 2 and 3, so a state as high as
    // 255 can be sold but not traded.
    for (const Case c :
         {Case{1, true, true}, {2, false, false}, {3, false, false}, {4, false, true}, {255, false, true}}) {
        const f_item item(tagItem{.typeId = 8999999, .bindState = c.bindState});
        EXPECT_EQ(item.is_tradeable(), c.tradeable) << +c.bindState;
        EXPECT_EQ(item.is_vendible(), c.vendible) << +c.bindState;
        EXPECT_FALSE(item.is_wearable());
    }
}

TEST(Item, LocksDoNotNestAndAreNotCopied) {
    f_equipment equipment(tagEquip{.item = {.typeId = 9000000}});
    equipment.set_useable(false);
    equipment.lock();
    // The second lock adds nothing: the single unlock below is enough to make the equipment
    // wearable again.
    equipment.lock();
    EXPECT_FALSE(equipment.is_wearable());

    // The source is locked and not useable at this moment, yet the clone starts out free of both.
    const auto copy = equipment.clone();
    int16_t count = 0;
    EXPECT_TRUE(copy->asEquipment() && copy->is_wearable() && copy->is_useable());
    EXPECT_FALSE(copy->isLocked() || copy->is_stackable(count));

    equipment.unlock();
    EXPECT_TRUE(equipment.is_wearable());
    EXPECT_FALSE(equipment.is_useable());
}

TEST(ItemContainer, FindsTheFirstOfTheSmallestStacks) {
    ItemContainer bag;
    for (const tagItem& record :
         {tagItem{.typeId = 7, .count = 5, .bindState = 2, .cell = 0}, tagItem{.typeId = 7, .count = 2, .cell = 9},
          tagItem{.typeId = 7, .count = 2, .cell = 4}})
        bag.put(std::make_unique<f_item>(record));
    // Cells 9 and 4 both hold two, and the lower cell wins although it was filled later. With
    // `true` the only stack of bindState 2 is found, larger though it is.
    EXPECT_EQ(bag.smallestStack(7)->cell(), 4);
    EXPECT_EQ(bag.smallestStack(7, true)->cell(), 0);
    EXPECT_EQ(bag.countOf(7), 9);
}

TEST(ItemTexts, LargeAmountsAreShortened) {
    const std::pair<int, const char*> counts[] = {{9999, "9999"},    {10000, "10k"},     {12300, "12.3k"},
                                                  {10050, "10.05k"}, {12345, "12.345k"}, {10005, "10.005k"}};
    for (const auto& [count, text] : counts)
        EXPECT_EQ(ItemNode::countText(count), text);

    // Money is cut to one decimal, not rounded: 12399 gives 12.3k. Exactly 1000 and negative
    // amounts stay in full.
    const std::pair<int64_t, const char*> money[] = {
        {-5000, "-5000"}, {1000, "1000"}, {1001, "1.0k"}, {12399, "12.3k"}};
    for (const auto& [amount, text] : money)
        EXPECT_EQ(shortMoneyText(amount), text);
}

TEST(EquipTipData, StarsRaiseOnlyTheBaseAttributes) {
    using enum ERoleAttribute;
    tagEquip record{.item = {.typeId = 9000000}, .spec = {.starLevel = 15}};
    // The attack values add up to the main value, 100 + 200 = 300, across the None between them.
    // Hit is 0 and is left out, so Life alone remains in the base list.
    record.spec.attributes = {{{MinAttack, 100}, {None, 9}, {MaxAttack, 200}, {Hit, 0}, {Life, INT32_MAX}}};
    record.spec.attributes[10] = {Hit, 3};

    EquipTipData data;
    data.read(f_equipment(record));
    EXPECT_EQ(data.mainValue, 300);
    ASSERT_EQ(data.baseAttributes.size(), 1U);
    EXPECT_EQ(+data.baseAttributes[0].value, INT32_MAX);
    ASSERT_EQ(data.identifiedAttributes.size(), 1U);
    EXPECT_EQ(+data.identifiedAttributes[0].value, 3);

    EXPECT_EQ(starBonus(3, 5), 5);
    EXPECT_EQ(starBonus(1000, 10), 530);
    EXPECT_EQ(starBonus(1000, 0) + starBonus(1000, 16), 0);
}

TEST(EquipTipData, TheOrderOfRunesMakesTheKeyOfTheirSet) {
    EXPECT_EQ(runeSetKey({4001201, 4001001, 4001901}), 10310);
    EXPECT_EQ(runeSetKey({3000101, 4001001}), 10000);
    EXPECT_EQ(runeSetKey({3000101, 4001002, 4002001}), 0);
}
