/*
 * Checks the Z85 codec against known byte–text pairs and its refusals, then checks that each
 * invoke key is Z85 text of the set length that decodes to the set byte count and differs between
 * two calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "src/shell/invoke_key.hpp"
#include "src/shell/z85.hpp"

namespace {

using namespace kadrelle::shell;

TEST(Z85, EncodesThePublishedTestVector) {
  const std::uint8_t bytes[] = {0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  // Eight bytes become ten characters: each four-byte block encodes as five characters.
  EXPECT_EQ(z85_encode(bytes, sizeof bytes), "HelloWorld");
  const auto back = z85_decode("HelloWorld");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, std::vector<std::uint8_t>(bytes, bytes + sizeof bytes));
}

TEST(Z85, RefusesLengthsThatAreNotWholeBlocks) {
  const std::uint8_t bytes[3] = {1, 2, 3};
  EXPECT_FALSE(z85_encode(bytes, sizeof bytes));
  EXPECT_FALSE(z85_decode("Hell"));
  EXPECT_FALSE(z85_decode("Hell~"));   // outside the alphabet
  // "%nSc0" encodes 0xFFFFFFFF, so "%nSc1" is one past the largest value a block holds.
  EXPECT_FALSE(z85_decode("%nSc1"));   // above 2^32 - 1
  const std::uint8_t ones[4] = {0xff, 0xff, 0xff, 0xff};
  EXPECT_EQ(z85_encode(ones, 4), "%nSc0");
}

TEST(InvokeKey, IsTwentyZ85CharactersAndNewAtEveryStart) {
  const std::string a = make_invoke_key(), b = make_invoke_key();
  for (const auto& key : {a, b}) {
    // Twenty characters decode to sixteen bytes at five characters per four bytes.
    EXPECT_EQ(key.size(), kInvokeKeyLength);
    EXPECT_EQ(key.find_first_not_of(kZ85Alphabet), std::string::npos) << key;
    const auto bytes = z85_decode(key);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), kInvokeKeyBytes);
  }
  EXPECT_NE(a, b);
}

}  // namespace
