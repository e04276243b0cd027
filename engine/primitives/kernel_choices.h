// Every kernel variant that is chosen once by processor features (the vector
// primitives, the band lanes, the warm-start lanes, the block emit) chosen
// now. Each choice is a function-local static: made on first use behind the
// compiler's one-time guard, which would make the first block after loading
// wait while another thread makes the same choice. The effect makes them all
// when it is created, before any block.
//
// [any thread; call before the audio thread starts]
#pragma once

namespace trivo {

void MakeKernelChoices();

}  // namespace trivo
