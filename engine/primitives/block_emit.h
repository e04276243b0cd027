// One run of a band's block on its way from the filter output to the pin, in
// one pass over the samples (engine/band_output.h puts the runs together):
//
//   v          = factor x io[i]        when multiply, else io[i]
//   v          = line[i], line[i] = v  when delay (v trades places with the
//                                      line's oldest sample)
//   history[i] = scale x v             when history (v itself unless scaled)
//   pin[i]     = v                     when pin (64-bit floats, any address)
//   io[i]      = v                     when writeBack
//
// line, history and pin are apart from each other and from io. Every variant
// computes each sample by these single IEEE operations in this order, so all
// give the same bytes.
//
// [audio thread] No allocation, no lock.
#pragma once

namespace trivo {

struct BlockEmitSteps {
  bool multiply;
  bool delay;
  bool history;
  bool scaled;
  bool pin;
  bool writeBack;
};

// Runs m >= 0 samples; pointers of steps not taken may be null.
using BlockEmitKernel = void (*)(double* io, double factor, double* line, double* history, double scale,
                                 unsigned char* pin, int m);

// The portable kernel for the steps; always available.
BlockEmitKernel PlainBlockEmit(const BlockEmitSteps& steps);
// The AVX2 kernel for the steps, or null when not built for this target.
BlockEmitKernel Avx2BlockEmit(const BlockEmitSteps& steps);
// The kernel of the variant chosen once at start-up by processor features.
BlockEmitKernel ChosenBlockEmit(const BlockEmitSteps& steps);

}  // namespace trivo
