// The IIR objects against a direct form I reference computed here in long
// double, and the behaviour of their delay lines and taps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/primitives/iir.h"
#include "engine/primitives/status.h"
#include "support/guarded.h"

namespace {

using trivo::IirState;
using trivo_test::PseudoRandom;
using trivo_test::SameBytes;

// Runs the IIR calls on seeded pseudo-random input and compares the output with a long double
// reference or with another run of the same calls. Each test holds its filter states in IirOwner,
// which creates a state on construction and frees it at scope exit. A state carries its delay line
// from one filter call to the next, so every independent run gets an owner of its own. The
// reference comparison allows a small tolerance, while the comparisons between runs demand
// identical bytes.
struct IirOwner {
  IirState* state = nullptr;
  // EXPECT is used because the ASSERT macros return from the function, which a constructor does
  // not allow. taps must hold 2 * (order + 1) values, and a null delay starts the filter from
  // rest.
  IirOwner(const std::vector<double>& taps, int order, const double* delay = nullptr) {
    EXPECT_EQ(trivo::IirInit(&state, taps.data(), order, delay), trivo::kStatusOk);
  }
  ~IirOwner() {
    // state stays null if IirInit stored nothing, and then there is nothing to free.
    if (state != nullptr) trivo::IirFree(state);
  }
};

// a0 y[n] = sum b[i] x[n-i] - sum_{i>=1} a[i] y[n-i], from rest.
std::vector<double> DirectFormOne(const std::vector<double>& taps, int order, const std::vector<double>& x) {
  const std::size_t n = static_cast<std::size_t>(order);
  std::vector<long double> y(x.size());
  // The i <= t bounds treat samples before the start as zero. With taps {0.2, 0, 2, -1.6} and
  // input 1, 0, 0 the output is 0.2 / 2 = 0.1, then 1.6 * 0.1 / 2 = 0.08, then 0.064.
  for (std::size_t t = 0; t < x.size(); ++t) {
    long double acc = 0;
    for (std::size_t i = 0; i <= n && i <= t; ++i) acc += static_cast<long double>(taps[i]) * x[t - i];
    // The a taps follow the n + 1 b taps, so a[i] sits at n + 1 + i. The sum starts at 1 because
    // a0 is the divisor below.
    for (std::size_t i = 1; i <= n && i <= t; ++i) acc -= static_cast<long double>(taps[n + 1 + i]) * y[t - i];
    y[t] = acc / taps[n + 1];
  }
  // Rounding to double waits until here, so the feedback above uses the unrounded long double
  // outputs.
  return std::vector<double>(y.begin(), y.end());
}

struct Design {
  const char* name;
  int order;
  std::vector<double> taps;  // b0..bN, a0..aN, a0 not 1
};

// Stable filters of several orders, given unnormalised.
const std::vector<Design>& Designs() {
  // Built once, on the first call, so references into it stay valid. Tests pick entries 2 and 3 by
  // position and rely on their orders 3 and 4, so new designs belong at the end.
  static const std::vector<Design> designs = {
      {"one pole", 1, {0.2, 0.0, 2.0, -1.6}},
      {"biquad low pass", 2, {0.5, 1.0, 0.5, 4.0, -2.2, 1.0}},
      {"third order", 3, {1.0, -0.5, 0.25, 0.125, 2.0, -1.2, 0.5, -0.08}},
      {"fourth order low pass", 4,
       {0.0004165992044065786, 0.0016663968176263144, 0.0024995952264394716, 0.0016663968176263144,
        0.0004165992044065786, 1.0, -3.180638548874721, 3.8611943489942133, -2.112155355110971,
        0.43826514226197977}},
      {"sixth order", 6, {3, 1, 0, -1, 0, 2, 1, 6, -1.2, 0.9, -0.3, 0.12, -0.03, 0.006}},
  };
  return designs;
}

TEST(IirFilter, MatchesDirectFormReferenceForEachOrder) {
  const std::vector<double> x = PseudoRandom(700, 11u);
  for (const Design& d : Designs()) {
    IirOwner iir(d.taps, d.order);
    std::vector<double> y = x;
    ASSERT_EQ(trivo::IirFilterInPlace(y.data(), static_cast<int>(y.size()), iir.state), trivo::kStatusOk);
    const std::vector<double> want = DirectFormOne(d.taps, d.order, x);
    for (std::size_t i = 0; i < y.size(); ++i) {
      // The bound is absolute near zero and relative for large values: 1e-12 at want = 0, 4e-12 at
      // want = 3.
      ASSERT_NEAR(y[i], want[i], 1e-12 * (1.0 + std::fabs(want[i]))) << d.name << " sample " << i;
    }
  }
}

TEST(IirFilter, PiecesOfOneOrTwoSamplesGiveTheSameBytesAsOneBlock) {
  // The odd length makes the run in pairs end with a single sample: at i = 300, len is min(2, 1) =
  // 1.
  const std::vector<double> x = PseudoRandom(301, 12u);
  for (const Design& d : Designs()) {
    IirOwner whole(d.taps, d.order);
    std::vector<double> once = x;
    trivo::IirFilterInPlace(once.data(), static_cast<int>(once.size()), whole.state);
    for (int piece : {1, 2}) {
      // A fresh state for each piece size, or the second run would start from the delay line the
      // first one left.
      IirOwner pieces(d.taps, d.order);
      std::vector<double> split = x;
      for (std::size_t i = 0; i < split.size(); i += static_cast<std::size_t>(piece)) {
        const int len = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(piece), split.size() - i));
        trivo::IirFilterInPlace(split.data() + i, len, pieces.state);
      }
      EXPECT_TRUE(SameBytes(split.data(), once.data(), x.size())) << d.name << " in pieces of " << piece;
    }
  }
}

TEST(IirDelayLine, CopiedLineContinuesAnotherFilterAndInitialLineIsUsed) {
  const Design& d = Designs()[3];
  const std::vector<double> x = PseudoRandom(400, 13u);
  IirOwner reference(d.taps, 4);
  std::vector<double> whole = x;
  trivo::IirFilterInPlace(whole.data(), 400, reference.state);

  IirOwner first(d.taps, 4);
  std::vector<double> y = x;
  // Only the first 150 samples are filtered; the remaining 250 in y are still raw input for the
  // second and third filters.
  trivo::IirFilterInPlace(y.data(), 150, first.state);
  double line[4];
  ASSERT_EQ(trivo::IirGetDelayLine(first.state, line), trivo::kStatusOk);

  // Through IirSetDelayLine into a fresh state...
  IirOwner second(d.taps, 4);
  ASSERT_EQ(trivo::IirSetDelayLine(second.state, line), trivo::kStatusOk);
  std::vector<double> rest = y;
  trivo::IirFilterInPlace(rest.data() + 150, 250, second.state);
  EXPECT_TRUE(SameBytes(rest.data(), whole.data(), 400));

  // ...and as the initial delay line of IirInit.
  IirOwner third(d.taps, 4, line);
  // Copied from y again, because the tail of rest already holds filtered output.
  std::vector<double> rest2 = y;
  trivo::IirFilterInPlace(rest2.data() + 150, 250, third.state);
  EXPECT_TRUE(SameBytes(rest2.data(), whole.data(), 400));
}

TEST(IirDelayLine, NullSourceResetsToRest) {
  const Design& d = Designs()[2];
  const std::vector<double> x = PseudoRandom(64, 14u);
  IirOwner fresh(d.taps, d.order);
  std::vector<double> fromRest = x;
  trivo::IirFilterInPlace(fromRest.data(), 64, fresh.state);

  IirOwner used(d.taps, d.order);
  std::vector<double> warmUp = PseudoRandom(32, 15u);
  // Leaves history in the delay line, so that the reset has something to clear.
  trivo::IirFilterInPlace(warmUp.data(), 32, used.state);
  ASSERT_EQ(trivo::IirSetDelayLine(used.state, nullptr), trivo::kStatusOk);
  // Starts at ones, so the zeros checked below must come from IirGetDelayLine.
  double line[3] = {1, 1, 1};
  trivo::IirGetDelayLine(used.state, line);
  EXPECT_EQ(line[0], 0.0);
  EXPECT_EQ(line[2], 0.0);
  std::vector<double> y = x;
  trivo::IirFilterInPlace(y.data(), 64, used.state);
  EXPECT_TRUE(SameBytes(y.data(), fromRest.data(), 64));
}

TEST(IirTaps, IdentityPassesInputUnchangedAndZeroA0KeepsOldTaps) {
  const std::vector<double> identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0};
  const std::vector<double> x = PseudoRandom(128, 16u);
  IirOwner pass(identity, 4);
  std::vector<double> y = x;
  trivo::IirFilterInPlace(y.data(), 128, pass.state);
  EXPECT_TRUE(SameBytes(y.data(), x.data(), 128));

  // Replacing the taps keeps the delay line: switch to the low pass midway.
  const Design& lowPass = Designs()[3];
  IirOwner switched(identity, 4);
  std::vector<double> z = x;
  trivo::IirFilterInPlace(z.data(), 64, switched.state);
  ASSERT_EQ(trivo::IirSetTaps(lowPass.taps.data(), switched.state), trivo::kStatusOk);
  std::vector<double> badTaps = lowPass.taps;
  badTaps[5] = 0.0;  // a0
  // A changed b0 as well: had the refused call stored part of these taps, the second half of z
  // would differ from the low pass.
  badTaps[0] = 1e6;
  EXPECT_EQ(trivo::IirSetTaps(badTaps.data(), switched.state), trivo::kStatusDivisionByZero);
  trivo::IirFilterInPlace(z.data() + 64, 64, switched.state);
  // The identity leaves a zero delay line, so the second half is the low
  // pass from rest.
  IirOwner lowFromRest(lowPass.taps, 4);
  std::vector<double> tail(x.begin() + 64, x.end());
  trivo::IirFilterInPlace(tail.data(), 64, lowFromRest.state);
  EXPECT_TRUE(SameBytes(z.data() + 64, tail.data(), 64));
}

}  // namespace
