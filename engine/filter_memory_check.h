// Recovery of a band whose filter memories were poisoned by a NaN or an
// infinity (from the input or from an unstable design), and the clearing of a
// tail decayed far below hearing: recursive sections would otherwise carry
// either forever.
//
// [audio thread] Reads the chain's memories; no allocation.
#pragma once

#include "engine/settings.h"

namespace trivo {

// When any memory of the band's current chain is not finite, zeroes all of
// them, and likewise the outgoing chain's of a pending fade. Returns whether
// it zeroed the current chain's.
bool ResetNonFiniteFilterMemories(BandFilterDesign& design);

// When every memory of the band's current chain is below `level` in
// magnitude (a tail decayed far below hearing, which recursive sections can
// keep circulating near the smallest doubles for as long as silence lasts),
// zeroes the memories of both chains, so that zeros in give exact zeros out.
// Returns whether it did.
bool ClearDecayedFilterMemories(BandFilterDesign& design, double level);

}  // namespace trivo
