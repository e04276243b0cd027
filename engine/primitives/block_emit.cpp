// The plain block-emit kernels and the one-time choice among the variants.
#include "engine/primitives/block_emit.h"

#include "engine/primitives/block_emit_body.h"
#include "engine/primitives/variants.h"

namespace trivo {

namespace isa_avx2 {
// Hands out block-emit kernels by step set, portable or AVX2, and settles which of the two applies
// once, on the first choice.
BlockEmitKernel BlockEmitFor(const BlockEmitSteps& steps);
}  // namespace isa_avx2

BlockEmitKernel PlainBlockEmit(const BlockEmitSteps& steps) { return block_emit::KernelFor(steps); }

BlockEmitKernel Avx2BlockEmit(const BlockEmitSteps& steps) {
#if defined(__x86_64__) || defined(__i386__)
  return isa_avx2::BlockEmitFor(steps);
#else
  (void)steps;
  return nullptr;
#endif
}

BlockEmitKernel ChosenBlockEmit(const BlockEmitSteps& steps) {
  // The all-false step set only probes whether an AVX2 kernel exists; a null answer skips the
  // processor test.
  static const bool avx2 = Avx2BlockEmit(BlockEmitSteps{}) != nullptr && ProcessorHasAvx2();
  return avx2 ? Avx2BlockEmit(steps) : PlainBlockEmit(steps);
}

}  // namespace trivo
