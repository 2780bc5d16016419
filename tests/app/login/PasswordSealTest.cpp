/*
 * Checks that a sealed password opens only with its own secret and its exact sealed text, and that
 * every refusal is an empty string.
 */
#include "app/login/PasswordSeal.h"

#include <gtest/gtest.h>

namespace {

const engine::Bytes kSecret(32, 7);

} // namespace

TEST(PasswordSeal, OpensOnlyUnderItsOwnSecret) {
    const std::string sealed = sealPassword("芝麻_开门", kSecret);
    EXPECT_EQ(sealed.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Sealing the same password twice gives different texts, so comparing sealed texts does not
    // tell whether the passwords are equal.
    EXPECT_NE(sealed, sealPassword("芝麻_开门", kSecret));
    EXPECT_EQ(unsealPassword(sealed, kSecret), "芝麻_开门");
    EXPECT_EQ(unsealPassword(sealed, engine::Bytes(32, 8)), "");
    EXPECT_EQ(unsealPassword(sealed, {}), "");
}

TEST(PasswordSeal, NoticesAnyDamage) {
    const std::string sealed = sealPassword("secret", kSecret);
    for (size_t index = 0; index < sealed.size(); ++index) {
        std::string changed = sealed;
        // The new character always differs and is still a hex digit, so the refusal comes from the
        // change and not from a wrong alphabet.
        changed[index] = changed[index] == '0' ? '1' : '0';
        EXPECT_EQ(unsealPassword(changed, kSecret), "") << index;
        EXPECT_EQ(unsealPassword(sealed.substr(0, index), kSecret), "") << index;
    }
    EXPECT_EQ(unsealPassword(sealed + "0", kSecret), "");
    EXPECT_EQ(unsealPassword(std::string(sealed.size(), 'x'), kSecret), "");
}

TEST(PasswordSeal, StoresNothingWithoutAPasswordOrASecret) {
    EXPECT_EQ(sealPassword("", kSecret), "");
    EXPECT_EQ(sealPassword("secret", {}), "");
}
