#include <gtest/gtest.h>
#include "context/package.hpp"

TEST(Package, NamesTheProduct) {
  EXPECT_EQ(kadrelle::context::kProductName, "KADRELLE");
  EXPECT_EQ(kadrelle::context::kVersionText, "1.7.3");
}
