// Process runs with flush-to-zero and denormals-are-zero and gives the
// caller's MXCSR back.
#include <xmmintrin.h>

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/denormal_guard.h"
#include "support/process_rig.h"

namespace trivo::test {
namespace {

constexpr unsigned kDefaultMxcsr = 0x1F80;  // all exceptions masked, round to nearest
constexpr unsigned kFlushBits = 0x8040;
constexpr int kBlock = 128;

class MxcsrRestorer {
 public:
  MxcsrRestorer() : saved_(_mm_getcsr()) {}
  ~MxcsrRestorer() { _mm_setcsr(saved_); }

 private:
  unsigned saved_;
};

// y[i] = x[i] + 0.5 y[i-1]: a tail that halves every sample.
const SectionList kHalvingTail = {Section({1.0}, {1.0, -0.5})};

class ProcessDenormalTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(ProcessDenormalTest, TailFlushesToZeroInsideAndCallersMxcsrComesBack) {
  const unsigned callers = GetParam();
  MxcsrRestorer restorer;
  ProcessRig rig;
  rig.Allocate(kBlock);
  rig.InstallCurrent(0, 0, kHalvingTail);
  PinBank pins(kBlock);
  pins.SetOutputCount(kBlock);
  std::vector<double> impulse(kBlock, 0.0);
  impulse[0] = 1e-300;  // 1e-300 * 2^-30 is below the smallest normal double
  pins.SetInput(0, impulse);

  _mm_setcsr(callers);
  Process(rig, pins);
  const unsigned after = _mm_getcsr();
  _mm_setcsr(kDefaultMxcsr);

  EXPECT_EQ(after & ~0x3Fu, callers & ~0x3Fu);  // the exception flags (bits 0-5) are sticky status
  const std::vector<double> out = pins.Output(0, kBlock);
  for (int i = 0; i < kBlock; ++i) {
    const double exact = std::ldexp(1e-300, -i);
    const bool normal = exact >= std::numeric_limits<double>::min();
    // Round to nearest or toward zero both give the exact halvings while normal.
    EXPECT_EQ(out[static_cast<std::size_t>(i)], normal ? exact : 0.0) << i;
  }
  // Outside the guard the same filter keeps the denormal tail.
  std::vector<double> free = FilterThrough(kHalvingTail, impulse);
  EXPECT_GT(free[40], 0.0);
  EXPECT_LT(free[40], std::numeric_limits<double>::min());
}

INSTANTIATE_TEST_SUITE_P(CallerStates, ProcessDenormalTest,
                         ::testing::Values(kDefaultMxcsr,            // the usual caller
                                           kDefaultMxcsr | 0x6000,   // rounding toward zero kept
                                           kDefaultMxcsr | kFlushBits,  // already flushing: stays so
                                           kDefaultMxcsr | 0x4000));   // rounding upward kept

TEST(ProcessDenormalInputTest, DenormalInputsReadAsZero) {
  MxcsrRestorer restorer;
  _mm_setcsr(kDefaultMxcsr);
  ProcessRig rig;
  rig.Allocate(4);
  // 2x is a multiplication of the input inside the filter: a denormal input
  // read as zero gives exactly zero.
  rig.InstallCurrent(1, 2, {Section({2.0}, {1.0})});
  PinBank pins(4);
  pins.SetOutputCount(4);
  const double tiny = std::numeric_limits<double>::denorm_min() * 1000;
  pins.SetInput(1, {tiny, 1.0, -tiny, 0.25});
  Process(rig, pins);
  EXPECT_EQ(pins.Output(6, 4), (std::vector<double>{0.0, 2.0, 0.0, 0.5}));
  EXPECT_EQ(_mm_getcsr() & ~0x3Fu, kDefaultMxcsr);
}

TEST(DenormalGuardTest, SetsBothBitsAndRestoresOnScopeExit) {
  MxcsrRestorer restorer;
  _mm_setcsr(kDefaultMxcsr | 0x2000);
  {
    DenormalGuard guard;
    EXPECT_EQ(_mm_getcsr() & ~0x3Fu, kDefaultMxcsr | 0x2000 | kFlushBits);
  }
  EXPECT_EQ(_mm_getcsr() & ~0x3Fu, kDefaultMxcsr | 0x2000);
}

}  // namespace
}  // namespace trivo::test
