// Speed of the signal primitives. Run:
//   build/<dir>/bench/primitives_bench --benchmark_filter=Fft
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/primitives/fft.h"
#include "engine/primitives/iir.h"
#include "engine/primitives/variants.h"
#include "alternating_calls.h"

namespace {

// Times the real forward FFT at several sizes, FFTW's plan of 8192 points for comparison, a
// fourth-order IIR filter and the vector add kernels. The two FFT classes own their plan and
// buffers, so set-up stays outside the timed loops and Run holds just the transform. Every
// benchmark feeds on TestSignal, which makes runs repeatable. Labels on our FFT benchmarks name
// the kernel set that was active.
constexpr int kFftOrder = 13;
constexpr int kFftSize = 1 << kFftOrder;

// Two sines with periods of about 628 and 36 samples; the values depend on the index alone, so
// both FFTs get identical input.
std::vector<double> TestSignal(int n) {
  std::vector<double> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = std::sin(0.01 * i) + 0.25 * std::cos(0.173 * i);
  return x;
}

// Our transform of one order (unscaled, as the analyser runs it) with its
// own work buffer.
class OurFft {
 public:
  explicit OurFft(int order) {
    trivo::FftInitReal(&spec_, order, 2, 0);
    int bytes = 0;
    // The size comes from the spec, so the spec must be initialised first.
    trivo::FftGetBufferSize(spec_, &bytes);
    work_.resize(static_cast<std::size_t>(bytes));
  }
  ~OurFft() { trivo::FftFree(spec_); }
  OurFft(const OurFft&) = delete;
  OurFft& operator=(const OurFft&) = delete;
  void Run(const std::vector<double>& x, std::vector<double>& y) {
    trivo::FftForwardReal(x.data(), y.data(), spec_, work_.data());
    // Together these make the compiler treat the output as read, so the transform cannot be
    // dropped or moved out of the loop.
    benchmark::DoNotOptimize(y.data());
    benchmark::ClobberMemory();
  }

 private:
  trivo::FftSpecReal* spec_ = nullptr;
  std::vector<std::uint8_t> work_;
};

// FFTW's measured r2c plan of 8192 points over the same signal.
class FftwMeasured {
 public:
  FftwMeasured()
      : in_(fftw_alloc_real(kFftSize)),
        out_(fftw_alloc_complex(kFftSize / 2 + 1)),
        plan_(fftw_plan_dft_r2c_1d(kFftSize, in_, out_, FFTW_MEASURE)) {
    // Filled after planning, because FFTW_MEASURE overwrites the arrays while it tries out plans.
    // An out-of-place r2c transform then leaves its input intact, so one fill serves every Run.
    const std::vector<double> x = TestSignal(kFftSize);
    for (int i = 0; i < kFftSize; ++i) in_[i] = x[static_cast<std::size_t>(i)];
  }
  ~FftwMeasured() {
    fftw_destroy_plan(plan_);
    fftw_free(out_);
    fftw_free(in_);
  }
  // A copy would destroy the plan and free both arrays a second time.
  FftwMeasured(const FftwMeasured&) = delete;
  FftwMeasured& operator=(const FftwMeasured&) = delete;
  void Run() {
    fftw_execute(plan_);
    benchmark::DoNotOptimize(out_);
    benchmark::ClobberMemory();
  }

 private:
  double* in_;
  fftw_complex* out_;
  fftw_plan plan_;
};

void BM_FftForwardReal8192(benchmark::State& state) {
  OurFft fft(kFftOrder);
  const std::vector<double> x = TestSignal(kFftSize);
  std::vector<double> y(kFftSize);
  for (auto _ : state) fft.Run(x, y);
  state.SetLabel(trivo::ActiveKernels().name);
}
BENCHMARK(BM_FftForwardReal8192);

// Other sizes, per order: where the passes leave the first-level cache.
void BM_FftForwardRealOrder(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const int n = 1 << order;
  OurFft fft(order);
  const std::vector<double> x = TestSignal(n);
  std::vector<double> y(static_cast<std::size_t>(n));
  for (auto _ : state) fft.Run(x, y);
  // Counts samples rather than transforms, so the reported rates can be compared across orders.
  state.SetItemsProcessed(state.iterations() * n);
  state.SetLabel(trivo::ActiveKernels().name);
}
// Orders 9 to 13 are 512 to 8192 points; order 17 is 131072 points, 1 MiB of doubles for the input
// alone.
BENCHMARK(BM_FftForwardRealOrder)->DenseRange(9, 13, 1)->Arg(17);

void BM_FftwR2c8192Measure(benchmark::State& state) {
  FftwMeasured fftw;
  for (auto _ : state) fftw.Run();
}
BENCHMARK(BM_FftwR2c8192Measure);

// Both transforms alternately, each call timed (alternating_calls.h): the
// ratio of their fastest tenths (ours / FFTW's, below 1 when ours is faster).
void BM_FftOursOverFftw8192(benchmark::State& state) {
  OurFft fft(kFftOrder);
  FftwMeasured fftw;
  const std::vector<double> x = TestSignal(kFftSize);
  std::vector<double> y(kFftSize);
  // Alternating the calls exposes both transforms to much the same clock speed and machine load,
  // which two separate benchmarks would not. The helper takes the state, so there is no loop here.
  const trivo::bench::FastestTenths t =
      trivo::bench::TimeAlternately(state, [&] { fft.Run(x, y); }, [&] { fftw.Run(); });
  state.counters["ours_p10_ns"] = t.firstNs;
  state.counters["fftw_p10_ns"] = t.secondNs;
  // For example, 9000 ns against 12000 ns gives 0.75; the guard avoids a division by zero.
  state.counters["ratio"] = t.secondNs > 0 ? t.firstNs / t.secondNs : 0.0;
  state.SetLabel(trivo::ActiveKernels().name);
}
BENCHMARK(BM_FftOursOverFftw8192);

// A fourth-order low pass (two cascaded Butterworth biquads multiplied out).
const double kSectionTaps[10] = {0.0004165992044065786, 0.0016663968176263144, 0.0024995952264394716,
                                 0.0016663968176263144, 0.0004165992044065786, 1.0,
                                 -3.180638548874721,    3.8611943489942133,   -2.112155355110971,
                                 0.43826514226197977};

void BM_IirFilterOrder4Block512(benchmark::State& state) {
  trivo::IirState* iir = nullptr;
  // Order 4 takes 2 * (4 + 1) = 10 taps: five feedforward, then five feedback starting with 1.0.
  // Both halves sum to about 0.0066656, so the gain at DC is 1.
  trivo::IirInit(&iir, kSectionTaps, 4, nullptr);
  std::vector<double> block = TestSignal(512);
  for (auto _ : state) {
    // The block is not refilled, so each iteration filters the previous one's output.
    trivo::IirFilterInPlace(block.data(), 512, iir);
    benchmark::DoNotOptimize(block.data());
  }
  trivo::IirFree(iir);
}
BENCHMARK(BM_IirFilterOrder4Block512);

// Vector kernels of each variant on one 8192-sample block.
void RunAdd(benchmark::State& state, const trivo::PrimitiveKernels& kernels) {
  const std::vector<double> a = TestSignal(kFftSize);
  std::vector<double> b = TestSignal(kFftSize);
  for (auto _ : state) {
    // b is passed as both operand and destination, so its values grow by a on each pass, slowly
    // enough to stay finite.
    kernels.vector.add(a.data(), b.data(), b.data(), kFftSize);
    benchmark::DoNotOptimize(b.data());
  }
}

void BM_VecAddPlain8192(benchmark::State& state) { RunAdd(state, trivo::PlainKernels()); }
BENCHMARK(BM_VecAddPlain8192);

void BM_VecAddAvx2_8192(benchmark::State& state) {
  // Two separate conditions: the kernels must exist in this build and the processor must support
  // them. Returning here also keeps the null pointer from being dereferenced below.
  if (trivo::Avx2Kernels() == nullptr || !trivo::ProcessorHasAvx2()) {
    state.SkipWithError("no AVX2");
    return;
  }
  RunAdd(state, *trivo::Avx2Kernels());
}
BENCHMARK(BM_VecAddAvx2_8192);

}  // namespace

BENCHMARK_MAIN();
