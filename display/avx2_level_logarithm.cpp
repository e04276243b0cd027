// The AVX2 variant of the levels' logarithm (four lanes; built with -mavx2,
// no FMA, so it computes the plain variant's bits).
#include "display/level_logarithm.h"
#include "display/level_logarithm_kernel.h"

namespace trivo::avx2 {

void LnOfNormals(double* values, int count) { level_logarithm::LnOfNormals(values, count); }

}  // namespace trivo::avx2
