// The block-emit kernels four samples to a 256-bit register; AVX2 without FMA.
#include "engine/primitives/block_emit_body.h"

namespace trivo {
namespace isa_avx2 {

BlockEmitKernel BlockEmitFor(const BlockEmitSteps& steps) { return block_emit::KernelFor(steps); }

}  // namespace isa_avx2
}  // namespace trivo
