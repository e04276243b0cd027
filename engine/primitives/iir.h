// IIR filter objects of any order in transposed direct form II.
//
// Taps of order N are passed as 2(N + 1) doubles b0..bN, a0..aN:
//
//          b0 + b1 z^-1 + .. + bN z^-N
//   H(z) = ---------------------------
//          a0 + a1 z^-1 + .. + aN z^-N
//
// and stored divided by a0. With the delay line d[0..N-1], each input x gives
//
//   y        = b0 x + d[0]
//   d[i]     = b[i+1] x - a[i+1] y + d[i+1]     i = 0..N-2
//   d[N-1]   = b[N] x - a[N] y
//
// and the output y. The delay line carries over from call to call, so a block
// filtered in pieces gives the same samples as filtered whole.
#pragma once

namespace trivo {

struct IirState;  // opaque; created by IirInit, freed by IirFree

// Creates a filter of order N > 0 (else kStatusBadIirOrder) from 2(N + 1)
// taps; a0 = 0 gives kStatusDivisionByZero. delayLine gives the N initial
// delay values, or zeros when null. On failure no state is created and *out is
// left as it was. Allocates: not for the audio path.
int IirInit(IirState** out, const double* taps, int order, const double* delayLine);
// Replaces the taps (same layout, order fixed by the state); the delay line
// stays. a0 = 0 gives kStatusDivisionByZero and keeps the old taps.
int IirSetTaps(const double* taps, IirState* state);
// Copies N values into the delay line; a null src zeroes it.
int IirSetDelayLine(IirState* state, const double* src);
// Copies the N delay values out.
int IirGetDelayLine(const IirState* state, double* dst);
// Filters len samples in place. Never allocates.
int IirFilterInPlace(double* srcDst, int len, IirState* state);
// Frees a state created by IirInit; kStatusWrongObject if it is not one.
int IirFree(IirState* state);

}  // namespace trivo
