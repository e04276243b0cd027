#include "engine/band_response.h"

namespace trivo {

std::complex<double> BandChainResponse(const BandFilterDesign& design, double f, double fs) {
  return CascadeResponse(design.currentChain, f, fs);
}

}  // namespace trivo
