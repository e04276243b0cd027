// The filter prototypes' names as the editor shows them: the long names in
// the prototype list, the short names in each band's name line.
#pragma once

namespace trivo {

constexpr int kPrototypeCount = 3;

// "Linkwitz-Riley", "Butterworth", "Bessel"; null outside 0..2.
const char* LongPrototypeName(int prototype);
// "L-RILEY", "BUTTW", "BESSEL"; null outside 0..2.
const char* ShortPrototypeName(int prototype);

}  // namespace trivo
