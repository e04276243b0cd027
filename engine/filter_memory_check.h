// Recovery of a band whose filter memories were poisoned by a NaN or an
// infinity (from the input or from an unstable design): recursive sections
// would otherwise carry it forever.
//
// [audio thread] Reads the chain's memories; no allocation.
#pragma once

#include "engine/settings.h"

namespace trivo {

// When any memory of the band's current chain is not finite, zeroes all of
// them. Returns whether it did.
bool ResetNonFiniteFilterMemories(BandFilterDesign& design);

}  // namespace trivo
