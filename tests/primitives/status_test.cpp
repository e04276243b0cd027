// Every status code of the primitives, and that a failing call leaves its
// outputs as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/primitives/convolve.h"
#include "engine/primitives/fft.h"
#include "engine/primitives/iir.h"
#include "engine/primitives/status.h"
#include "engine/primitives/vector.h"
#include "engine/primitives/window.h"

namespace {

using namespace trivo;

// Calls the primitives with good and bad arguments and checks the status code of each call.
// Objects supplies a live filter, a live FFT spec, inputs, and outputs preset to known markers.
// The test lists its calls as lambdas in a table, then runs them in order on one shared Objects
// and looks at the markers after each, so a stray write shows up at the row that made it. At the
// end both live objects are used once more, to show that the refused calls left them working.
constexpr double kSentinel = 1234.5;

// Fixture for the whole table. The member initialisers run before the constructor body, so taps is
// filled by the time IirInit reads it. The destructor frees both objects, so no row may really
// free either of them.
struct Objects {
  IirState* iir = nullptr;
  FftSpecReal* fft = nullptr;
  // Written with parentheses to get 64 copies of the marker; braces around the same two values
  // would make a vector of two elements.
  std::vector<double> out = std::vector<double>(64, kSentinel);
  std::vector<int> outInt = std::vector<int>(8, 77);
  // Not covered by OutputsUntouched, which lets the succeeding VecSet row write its four values
  // here.
  std::vector<double> in = std::vector<double>(64, 0.5);
  // Address 1 is only a marker to compare with and must not be dereferenced. Unlike a null start
  // value, it also reveals a failing init that stores null.
  IirState* outIir = reinterpret_cast<IirState*>(std::uintptr_t{0x1});
  FftSpecReal* outFft = reinterpret_cast<FftSpecReal*>(std::uintptr_t{0x1});
  // Order 4 layout: b0 to b4 in the first five places, then a0 = 2 at index 5 and a1 to a4.
  const double taps[10] = {1, 0.5, 0.25, 0, 0, 2, 0.1, 0, 0, 0};
  // The same taps with a0 set to zero, so that a0 alone is the reason for refusal.
  const double zeroA0[10] = {1, 0.5, 0.25, 0, 0, 0, 0.1, 0, 0, 0};

  Objects() {
    IirInit(&iir, taps, 4, nullptr);
    FftInitReal(&fft, 4, 8, 0);
  }
  ~Objects() {
    IirFree(iir);
    FftFree(fft);
  }
  // The cast changes only the pointer type. The called function still receives the address of a
  // live IirState and has to recognise the wrong kind from that, answering kStatusWrongObject.
  FftSpecReal* IirAsFft() { return reinterpret_cast<FftSpecReal*>(iir); }
  IirState* FftAsIir() { return reinterpret_cast<IirState*>(fft); }
  bool OutputsUntouched() const {
    for (double v : out) {
      // An exact comparison is right here, since the marker was copied in and never computed.
      if (v != kSentinel) return false;
    }
    for (int v : outInt) {
      if (v != 77) return false;
    }
    return outIir == reinterpret_cast<IirState*>(std::uintptr_t{0x1}) &&
           outFft == reinterpret_cast<FftSpecReal*>(std::uintptr_t{0x1});
  }
};

TEST(Status, EveryCodeFromItsCause) {
  Objects o;
  // These raw pointers stay valid for the whole test because the vectors are not resized.
  double* out = o.out.data();
  const double* in = o.in.data();
  // sum and size are outputs that live outside Objects, so the loop below checks them separately.
  double sum = kSentinel;
  int size = 77;
  // std::function gives lambdas of different types one common type, so they can share an array.
  struct Case {
    const char* name;
    std::function<int()> call;
    int want;
  };
  // The lambdas capture by reference and run only in the loop below, so o, sum and size must
  // outlive the table. Rows for null pointers pass usable lengths and orders, and rows for bad
  // lengths pass real pointers, so a single cause decides the code. A new row must leave the
  // marked outputs alone even when it succeeds, which is why the VecLn warning rows work on arrays
  // of their own.
  const Case cases[] = {
      // Success and warnings.
      {"VecSet ok", [&] { return VecSet(1, o.in.data(), 4); }, kStatusOk},
      {"VecLn zero", [&] { double x[] = {0.0}; return VecLnInPlace(x, 1); }, kWarningLogOfZero},
      {"VecLn negative", [&] { double x[] = {-2.0}; return VecLnInPlace(x, 1); }, kWarningLogOfNegative},
      // Null pointers.
      {"VecSet null", [&] { return VecSet(1, nullptr, 4); }, kStatusNullPointer},
      {"VecSetInt32 null", [&] { return VecSetInt32(1, nullptr, 4); }, kStatusNullPointer},
      {"VecMulConst null src", [&] { return VecMulConst(nullptr, 2, out, 4); }, kStatusNullPointer},
      {"VecMulConst null dst", [&] { return VecMulConst(in, 2, nullptr, 4); }, kStatusNullPointer},
      {"VecMulConstInPlace null", [&] { return VecMulConstInPlace(2, nullptr, 4); }, kStatusNullPointer},
      {"VecAddConstInPlace null", [&] { return VecAddConstInPlace(2, nullptr, 4); }, kStatusNullPointer},
      {"VecAddInPlace null src", [&] { return VecAddInPlace(nullptr, out, 4); }, kStatusNullPointer},
      {"VecAdd null src1", [&] { return VecAdd(nullptr, in, out, 4); }, kStatusNullPointer},
      {"VecAdd null src2", [&] { return VecAdd(in, nullptr, out, 4); }, kStatusNullPointer},
      {"VecAdd null dst", [&] { return VecAdd(in, in, nullptr, 4); }, kStatusNullPointer},
      {"VecMulInPlace null srcDst", [&] { return VecMulInPlace(in, nullptr, 4); }, kStatusNullPointer},
      {"VecSum null sum", [&] { return VecSum(in, 4, nullptr); }, kStatusNullPointer},
      {"VecSum null src", [&] { return VecSum(nullptr, 4, &sum); }, kStatusNullPointer},
      {"VecLn null", [&] { return VecLnInPlace(nullptr, 4); }, kStatusNullPointer},
      {"Hann null", [&] { return WindowHannInPlace(nullptr, 8); }, kStatusNullPointer},
      {"Convolve null dst", [&] { return Convolve(in, 4, in, 4, nullptr); }, kStatusNullPointer},
      {"Convolve null src2", [&] { return Convolve(in, 4, nullptr, 4, out); }, kStatusNullPointer},
      {"FftInitReal null out", [&] { return FftInitReal(nullptr, 4, 8, 0); }, kStatusNullPointer},
      {"FftGetBufferSize null size", [&] { return FftGetBufferSize(o.fft, nullptr); }, kStatusNullPointer},
      {"FftForwardReal null dst", [&] { return FftForwardReal(in, nullptr, o.fft, nullptr); }, kStatusNullPointer},
      {"FftForwardReal null spec", [&] { return FftForwardReal(in, out, nullptr, nullptr); }, kStatusNullPointer},
      {"FftForwardRealInPlace null", [&] { return FftForwardRealInPlace(nullptr, o.fft, nullptr); }, kStatusNullPointer},
      {"FftFree null", [&] { return FftFree(nullptr); }, kStatusNullPointer},
      {"IirInit null taps", [&] { return IirInit(&o.outIir, nullptr, 4, nullptr); }, kStatusNullPointer},
      {"IirInit null out", [&] { return IirInit(nullptr, o.taps, 4, nullptr); }, kStatusNullPointer},
      {"IirSetTaps null taps", [&] { return IirSetTaps(nullptr, o.iir); }, kStatusNullPointer},
      {"IirSetDelayLine null state", [&] { return IirSetDelayLine(nullptr, in); }, kStatusNullPointer},
      {"IirGetDelayLine null dst", [&] { return IirGetDelayLine(o.iir, nullptr); }, kStatusNullPointer},
      {"IirFilterInPlace null state", [&] { return IirFilterInPlace(out, 4, nullptr); }, kStatusNullPointer},
      {"IirFree null", [&] { return IirFree(nullptr); }, kStatusNullPointer},
      // Lengths.
      {"VecSet length 0", [&] { return VecSet(1, out, 0); }, kStatusBadLength},
      {"VecSetInt32 length -1", [&] { return VecSetInt32(1, o.outInt.data(), -1); }, kStatusBadLength},
      {"VecMulConst length 0", [&] { return VecMulConst(in, 0, out, 0); }, kStatusBadLength},
      {"VecMulConstInPlace length 0", [&] { return VecMulConstInPlace(0, out, 0); }, kStatusBadLength},
      {"VecAdd length -5", [&] { return VecAdd(in, in, out, -5); }, kStatusBadLength},
      {"VecSum length 0", [&] { return VecSum(in, 0, &sum); }, kStatusBadLength},
      {"VecLn length 0", [&] { return VecLnInPlace(out, 0); }, kStatusBadLength},
      {"Hann length 2", [&] { return WindowHannInPlace(out, 2); }, kStatusBadLength},
      {"Convolve len1 0", [&] { return Convolve(in, 0, in, 4, out); }, kStatusBadLength},
      {"Convolve len2 -1", [&] { return Convolve(in, 4, in, -1, out); }, kStatusBadLength},
      {"IirFilterInPlace length 0", [&] { return IirFilterInPlace(out, 0, o.iir); }, kStatusBadLength},
      // FFT order and flag.
      {"FftInitReal order 28", [&] { return FftInitReal(&o.outFft, 28, 8, 0); }, kStatusBadFftOrder},
      {"FftInitReal order -1", [&] { return FftInitReal(&o.outFft, -1, 8, 0); }, kStatusBadFftOrder},
      {"FftInitReal flag 3", [&] { return FftInitReal(&o.outFft, 4, 3, 0); }, kStatusBadFftFlag},
      {"FftInitReal flag 0", [&] { return FftInitReal(&o.outFft, 4, 0, 0); }, kStatusBadFftFlag},
      // IIR order and a0.
      {"IirInit order 0", [&] { return IirInit(&o.outIir, o.taps, 0, nullptr); }, kStatusBadIirOrder},
      {"IirInit order -3", [&] { return IirInit(&o.outIir, o.taps, -3, nullptr); }, kStatusBadIirOrder},
      {"IirInit a0 zero", [&] { return IirInit(&o.outIir, o.zeroA0, 4, nullptr); }, kStatusDivisionByZero},
      {"IirSetTaps a0 zero", [&] { return IirSetTaps(o.zeroA0, o.iir); }, kStatusDivisionByZero},
      // Objects of the wrong kind.
      {"FftFree of an IirState", [&] { return FftFree(o.IirAsFft()); }, kStatusWrongObject},
      {"FftGetBufferSize of an IirState", [&] { return FftGetBufferSize(o.IirAsFft(), &size); }, kStatusWrongObject},
      {"FftForwardReal with an IirState", [&] { return FftForwardReal(in, out, o.IirAsFft(), nullptr); }, kStatusWrongObject},
      {"FftForwardRealInPlace with an IirState", [&] { return FftForwardRealInPlace(out, o.IirAsFft(), nullptr); }, kStatusWrongObject},
      {"IirFree of a spec", [&] { return IirFree(o.FftAsIir()); }, kStatusWrongObject},
      {"IirFilterInPlace with a spec", [&] { return IirFilterInPlace(out, 4, o.FftAsIir()); }, kStatusWrongObject},
      {"IirSetTaps on a spec", [&] { return IirSetTaps(o.taps, o.FftAsIir()); }, kStatusWrongObject},
      {"IirSetDelayLine on a spec", [&] { return IirSetDelayLine(o.FftAsIir(), nullptr); }, kStatusWrongObject},
      {"IirGetDelayLine of a spec", [&] { return IirGetDelayLine(o.FftAsIir(), out); }, kStatusWrongObject},
  };
  for (const Case& c : cases) {
    // EXPECT lets the remaining rows run after a mismatch, and the name tells which row it was.
    // Since the rows share one fixture, a row that spoils a marker makes the later rows fail too,
    // so the first failure reported is the one to look at.
    EXPECT_EQ(c.call(), c.want) << c.name;
    EXPECT_TRUE(o.OutputsUntouched()) << c.name;
    EXPECT_EQ(sum, kSentinel) << c.name;
    // Still 77 after the whole table; only the successful FftGetBufferSize call after the loop may
    // change it.
    EXPECT_EQ(size, 77) << c.name;
  }
  // The objects passed under the wrong kind are still intact and usable.
  EXPECT_EQ(FftGetBufferSize(o.fft, &size), kStatusOk);
  // This filter was handed to FftFree and the other FFT calls above. Had one of them released it,
  // this call and the destructor would work on freed memory. Writing into o.in is fine here, as
  // the marker checks are over.
  EXPECT_EQ(IirFilterInPlace(o.in.data(), 4, o.iir), kStatusOk);
}

}  // namespace
