// Forward real FFT of N = 2^order samples with packed output.
//
// X[k] = s * sum over n of x[n] e^(-2 pi i k n / N), where the scale s is
// 1/N for flag 1, 1 for flag 2 (the inverse would divide), 1/sqrt(N) for
// flag 4 and 1 for flag 8. The N output doubles are packed as
//   X[0], Re X[1], Im X[1], .., Re X[N/2-1], Im X[N/2-1], X[N/2]
// (N = 2: X[0], X[1]; N = 1: X[0]).
//
// An FftSpecReal holds every table, so a transform needs no trigonometry and,
// given a work buffer of FftGetBufferSize bytes, no allocation. One FftSpecReal
// may serve concurrent transforms if each has its own work buffer.
#pragma once

#include <cstdint>

namespace trivo {

struct FftSpecReal;  // opaque; created by FftInitReal, freed by FftFree

// Creates a spec for order 0..27 (else kStatusBadFftOrder) and flag 1, 2, 4
// or 8 (else kStatusBadFftFlag). The hint is kept and changes no result.
int FftInitReal(FftSpecReal** out, int order, int flag, int hint);
// Bytes of work buffer a transform needs: 0 if none, otherwise the need plus
// 64 bytes for alignment.
int FftGetBufferSize(const FftSpecReal* spec, int* size);
// Transforms N samples of src into N packed doubles in dst. A null buffer
// makes the call allocate its own (kStatusNoMemory if that fails).
int FftForwardReal(const double* src, double* dst, const FftSpecReal* spec, std::uint8_t* buffer);
// The same in place.
int FftForwardRealInPlace(double* srcDst, const FftSpecReal* spec, std::uint8_t* buffer);
// Frees a spec; kStatusWrongObject if the object is not one.
int FftFree(FftSpecReal* spec);

}  // namespace trivo
