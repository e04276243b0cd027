// The vector operations on small arrays with known answers, and their special
// values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "engine/primitives/status.h"
#include "engine/primitives/vector.h"
#include "support/guarded.h"

namespace {

using trivo_test::GuardedArray;

// Runs the vector primitives on short arrays whose answers are known beforehand. Results whose
// zero sign or NaN payload matters go through Bits, which compares bit patterns, while the other
// tests compare values. The table tests give each case its own copy of the input, call the
// primitive, and check both the returned status and the array or sum it wrote.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Copying the bytes with memcpy is defined behaviour, where reading the double through an integer
// pointer would not be. Comparing the patterns tells -0.0 from 0.0 and lets a NaN equal itself; ==
// on doubles does neither.
std::uint64_t Bits(double v) {
  std::uint64_t b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

TEST(VectorOps, EachOperationGivesItsElementwiseResult) {
  // The values are picked for their rounding: 1e300 * 1e10 passes the largest double, about
  // 1.8e308, and becomes infinity, 1e300 + 1e10 stays 1e300, and 7.0 + -7.0 gives +0.0, not -0.0.
  const std::vector<double> a = {1.5, -2.0, 0.25, 1e300, -0.0, 7.0, 3.0};
  const std::vector<double> b = {2.0, 0.5, -4.0, 1e10, 5.0, -7.0, 0.1};
  struct Case {
    const char* name;
    std::function<int(double* dst, int len)> run;  // dst starts as a copy of b
    std::vector<double> want;
  };
  // The wanted numbers must match to the last bit, so they are the rounded results: 3.0 * 0.1 is
  // 0.30000000000000004, not 0.3. Lambdas with a separate source capture a by reference, which
  // holds because a outlives the table.
  const Case cases[] = {
      {"VecSet", [](double* d, int n) { return trivo::VecSet(-3.25, d, n); }, {-3.25, -3.25, -3.25, -3.25, -3.25, -3.25, -3.25}},
      {"VecMulConstInPlace", [](double* d, int n) { return trivo::VecMulConstInPlace(-2.0, d, n); },
       {-4.0, -1.0, 8.0, -2e10, -10.0, 14.0, -0.2}},
      {"VecMulConst", [&](double* d, int n) { return trivo::VecMulConst(a.data(), 4.0, d, n); },
       {6.0, -8.0, 1.0, 4e300, -0.0, 28.0, 12.0}},
      {"VecAddConstInPlace", [](double* d, int n) { return trivo::VecAddConstInPlace(0.5, d, n); },
       {2.5, 1.0, -3.5, 1e10 + 0.5, 5.5, -6.5, 0.6}},
      {"VecAddInPlace", [&](double* d, int n) { return trivo::VecAddInPlace(a.data(), d, n); },
       {3.5, -1.5, -3.75, 1e300, 5.0, 0.0, 3.1}},
      {"VecAdd", [&](double* d, int n) { return trivo::VecAdd(a.data(), a.data(), d, n); },
       {3.0, -4.0, 0.5, 2e300, -0.0, 14.0, 6.0}},
      {"VecMulInPlace", [&](double* d, int n) { return trivo::VecMulInPlace(a.data(), d, n); },
       {3.0, -1.0, -1.0, kInf, -0.0, -49.0, 0.30000000000000004}},
  };
  for (const Case& c : cases) {
    GuardedArray dst(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) dst[i] = b[i];
    // A bad status ends the whole test, since the output would mean nothing; a wrong element below
    // is only recorded, so the remaining ones are still reported.
    ASSERT_EQ(c.run(dst.data(), static_cast<int>(b.size())), trivo::kStatusOk) << c.name;
    for (std::size_t i = 0; i < b.size(); ++i) {
      EXPECT_EQ(Bits(dst[i]), Bits(c.want[i])) << c.name << " element " << i << " = " << dst[i];
    }
    // Correct elements do not show that the operation stopped at len, so the memory around the
    // array is checked as well.
    EXPECT_TRUE(dst.GuardsIntact()) << c.name;
  }
}

TEST(VectorOps, VecAddWritesIntoEitherSource) {
  std::vector<double> x = {1, 2, 3}, y = {10, 20, 30};
  ASSERT_EQ(trivo::VecAdd(x.data(), y.data(), x.data(), 3), trivo::kStatusOk);
  EXPECT_EQ(x, (std::vector<double>{11, 22, 33}));
  // This call builds on the one before: x already holds {11, 22, 33}, so the first element becomes
  // 11 + 10 = 21.
  ASSERT_EQ(trivo::VecAdd(x.data(), y.data(), y.data(), 3), trivo::kStatusOk);
  EXPECT_EQ(y, (std::vector<double>{21, 42, 63}));
}

TEST(VectorOps, ExactOneAndZeroConstantsAreSpecialCases) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Multiplying by 0 writes zeros, even over infinities and NaNs.
  std::vector<double> x = {kInf, -kInf, nan, 2.0};
  // Plain multiplication would turn the infinities and the NaN into NaN, so these zeros need a
  // branch of their own for the constant 0.
  ASSERT_EQ(trivo::VecMulConstInPlace(0.0, x.data(), 4), trivo::kStatusOk);
  for (double v : x) EXPECT_EQ(Bits(v), Bits(0.0));
  std::vector<double> copy(4, 1.0);
  // The -1.0 matters too: -1.0 * 0.0 is -0.0 in plain arithmetic, while the bit comparison below
  // accepts only +0.0.
  const std::vector<double> src = {kInf, nan, -1.0, 3.0};
  ASSERT_EQ(trivo::VecMulConst(src.data(), 0.0, copy.data(), 4), trivo::kStatusOk);
  for (double v : copy) EXPECT_EQ(Bits(v), Bits(0.0));
  // Multiplying by 1 copies bit for bit, NaN payloads included.
  std::vector<double> payload = {-0.0, 0.0, 0.0};
  // The exponent bits are all ones and the top fraction bit is clear, which makes this a
  // signalling NaN. Arithmetic normally sets that top bit, so the pattern survives only a real
  // copy.
  const std::uint64_t signalling = 0x7ff0000000000123ULL;
  std::memcpy(&payload[1], &signalling, sizeof signalling);
  std::vector<double> out(3);
  ASSERT_EQ(trivo::VecMulConst(payload.data(), 1.0, out.data(), 3), trivo::kStatusOk);
  EXPECT_EQ(Bits(out[0]), Bits(-0.0));
  EXPECT_EQ(Bits(out[1]), signalling);
  ASSERT_EQ(trivo::VecMulConstInPlace(1.0, payload.data(), 3), trivo::kStatusOk);
  EXPECT_EQ(Bits(payload[1]), signalling);
  // Adding 0 leaves the array untouched: -0.0 stays -0.0 (x + 0 would not).
  std::vector<double> negZero = {-0.0};
  ASSERT_EQ(trivo::VecAddConstInPlace(0.0, negZero.data(), 1), trivo::kStatusOk);
  EXPECT_EQ(Bits(negZero[0]), Bits(-0.0));
}

TEST(VectorOps, VecSetInt32AndVecSumInIndexOrder) {
  std::vector<int> ints(5, 0);
  ASSERT_EQ(trivo::VecSetInt32(-7, ints.data(), 5), trivo::kStatusOk);
  EXPECT_EQ(ints, (std::vector<int>{-7, -7, -7, -7, -7}));
  struct Case {
    std::vector<double> x;
    double want;
  };
  // From 2^53 upwards doubles lie 2 apart, so adding 1.0 twice to 2^53 changes nothing, while 1.0
  // + 1.0 first makes 2.0, which then adds exactly. The two orders of the same numbers therefore
  // tell a reordered sum apart.
  const Case cases[] = {
      {{1, 2, 3, 4}, 10},
      {{0.1, 0.2, 0.3}, (0.1 + 0.2) + 0.3},
      // Index order: 1 + 2^53 rounds back to 2^53 before the last term.
      {{9007199254740992.0, 1.0, 1.0}, 9007199254740992.0},
      {{1.0, 1.0, 9007199254740992.0}, 9007199254740994.0},
  };
  for (const Case& c : cases) {
    // No case wants -1, so a sum that is never written fails the comparison.
    double sum = -1;
    ASSERT_EQ(trivo::VecSum(c.x.data(), static_cast<int>(c.x.size()), &sum), trivo::kStatusOk);
    EXPECT_EQ(sum, c.want);
  }
}

TEST(VectorLn, SpecialCasesAndFirstWarning) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    std::vector<double> x;
    std::vector<double> want;  // NaN compares by isnan
    int status;
  };
  // The status belongs to the first offending element, not the worst: {1, 0, -1} reports the zero
  // and {-1, 0} the negative. Later elements are still converted after a warning. A -0.0 counts as
  // negative and gives NaN, although std::log(-0.0) is minus infinity.
  const Case cases[] = {
      {"one, zero, minus one", {1.0, 0.0, -1.0}, {0.0, -kInf, nan}, trivo::kWarningLogOfZero},
      {"negative first", {-1.0, 0.0}, {nan, -kInf}, trivo::kWarningLogOfNegative},
      {"minus zero", {-0.0}, {nan}, trivo::kWarningLogOfNegative},
      {"minus infinity", {-kInf}, {nan}, trivo::kWarningLogOfNegative},
      {"NaN stays NaN without warning", {nan, std::exp(2.0)}, {nan, 2.0}, trivo::kStatusOk},
      {"plain values", {std::exp(1.0), 0.5, kInf}, {1.0, std::log(0.5), kInf}, trivo::kStatusOk},
  };
  for (const Case& c : cases) {
    std::vector<double> x = c.x;
    EXPECT_EQ(trivo::VecLnInPlace(x.data(), static_cast<int>(x.size())), c.status) << c.name;
    for (std::size_t i = 0; i < x.size(); ++i) {
      // A NaN never equals itself, so it needs its own check. The other results may differ by a
      // few units in the last place, because exp and log both round.
      if (std::isnan(c.want[i])) {
        EXPECT_TRUE(std::isnan(x[i])) << c.name << " element " << i;
      } else {
        EXPECT_DOUBLE_EQ(x[i], c.want[i]) << c.name << " element " << i;
      }
    }
  }
}

}  // namespace
