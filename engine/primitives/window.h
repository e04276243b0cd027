// Hann window applied in place.
#pragma once

namespace trivo {

// srcDst[n] *= 0.5 - 0.5 cos(2 pi n / (len - 1)), n = 0..len-1. The window is
// exactly symmetric and zero at both ends. len < 3 gives kStatusBadLength.
int WindowHannInPlace(double* srcDst, int len);

}  // namespace trivo
