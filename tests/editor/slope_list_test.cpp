/*
 * Checks the slope rows offered for a filter prototype and the mapping from a row back to its
 * order. The parameterized suite goes through prototypes 0 to 2, and the last test takes numbers
 * outside that range.
 */
#include "editor/slope_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/prototype_names.h"

namespace {

// The position in orders is the row number, so {2, 4, 6, 8} expects order 6 at row 2.
struct PrototypeRows {
  int prototype;
  std::vector<int> orders;
};

class SlopeRowsTest : public ::testing::TestWithParam<PrototypeRows> {};

// Each row's text names 6 dB/oct per order of the row, and the row maps to
// that order.
TEST_P(SlopeRowsTest, RowsNameTheirOrdersSlopes) {
  const PrototypeRows& expected = GetParam();
  const trivo::SlopeRows rows = trivo::SlopeRowsOf(expected.prototype);
  // Fatal because the loop indexes orders up to rows.count; a larger count would read past its
  // end.
  ASSERT_EQ(rows.count, static_cast<int>(expected.orders.size()));
  for (int row = 0; row < rows.count; ++row) {
    const int order = expected.orders[row];
    EXPECT_EQ(rows.rows[row].order, order);
    EXPECT_EQ(std::string(rows.rows[row].text), std::to_string(6 * order) + " dB/oct");
    EXPECT_EQ(trivo::SlopeOrderOfRow(expected.prototype, row), order);
  }
  // The rows just before the first and just after the last must give -1.
  EXPECT_EQ(trivo::SlopeOrderOfRow(expected.prototype, -1), -1);
  EXPECT_EQ(trivo::SlopeOrderOfRow(expected.prototype, rows.count), -1);
}

INSTANTIATE_TEST_SUITE_P(Prototypes, SlopeRowsTest,
                         ::testing::Values(PrototypeRows{0, {2, 4, 6, 8}},
                                           PrototypeRows{1, {1, 2, 3, 4, 6, 8}},
                                           PrototypeRows{2, {2, 3, 4}}),
                         [](const ::testing::TestParamInfo<PrototypeRows>& info) {
                           return std::string("Prototype") + std::to_string(info.param.prototype);
                         });

TEST(SlopeRows, PrototypesOutsideTheEnumerationOfferNoRows) {
  // -1 and 3 lie directly beside the valid range.
  for (int prototype : {-1, 3, 100}) {
    EXPECT_EQ(trivo::SlopeRowsOf(prototype).count, 0) << prototype;
    EXPECT_EQ(trivo::SlopeOrderOfRow(prototype, 0), -1) << prototype;
    EXPECT_EQ(trivo::ShortPrototypeName(prototype), nullptr) << prototype;
  }
}

}  // namespace
