// Natural logarithms of whole arrays of levels, as the display's curves need
// them (thousands a tick): an exponent and mantissa split and a series in
// plain double arithmetic that the compiler runs in vector lanes, within a
// few units in the last place of std::log. Arrays holding anything but
// positive normal numbers (zero, negatives, subnormals, infinities, NaN) go
// through VecLnInPlace instead, element by element as before.
#pragma once

namespace trivo {

// values[i] = ln(values[i]) for i in 0..count-1. The AVX2 variant runs where
// the processor has AVX2; both give the same bits.
void LnLevelsInPlace(double* values, int count);

namespace avx2 {
// values[i] = ln(values[i]), every value positive and normal.
void LnOfNormals(double* values, int count);
}  // namespace avx2

}  // namespace trivo
