/*
 * Evaluates the current chain alone, so while a crossfade is pending the response is already that
 * of the incoming design.
 */
#include "engine/band_response.h"

namespace trivo {

std::complex<double> BandChainResponse(const BandFilterDesign& design, double f, double fs) {
  return CascadeResponse(design.currentChain, f, fs);
}

std::complex<double> BandChainResponseAt(const BandFilterDesign& design, std::complex<double> oneMinusZInverse) {
  return CascadeResponseAt(design.currentChain, oneMinusZInverse);
}

}  // namespace trivo
