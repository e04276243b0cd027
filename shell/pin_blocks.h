// The host's pin records for one block turned into the engine's SampleBlocks.
// [audio] No allocation; the blocks live on the caller's stack.
#pragma once

#include "engine/sample_block.h"
#include "shell/kv_effect.h"

namespace trivo {

// inputs holds 2 pin addresses, outputs 8; either array may be null, and so
// may any address in them. A missing pin becomes a block without data (an
// input reads as zeros, an output is skipped) whose sample count is that of
// the first pin present, the host giving all pins the same count. Returns
// false, with nothing to process, when no pin is present at all.
bool AdaptPins(kv::PinBuffer* const* inputs, kv::PinBuffer* const* outputs,
               SampleBlock inputBlocks[2], SampleBlock outputBlocks[8]);

}  // namespace trivo
