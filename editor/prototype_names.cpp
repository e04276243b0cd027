/*
 * Turns a prototype number into its long or short name. Both tables must keep the same order, and
 * callers must handle the null returned for an unknown number.
 */
#include "editor/prototype_names.h"

namespace trivo {
namespace {

const char* const kLongNames[kPrototypeCount] = {"Linkwitz-Riley", "Butterworth", "Bessel"};
const char* const kShortNames[kPrototypeCount] = {"L-RILEY", "BUTTW", "BESSEL"};

bool Known(int prototype) { return prototype >= 0 && prototype < kPrototypeCount; }

}  // namespace

const char* LongPrototypeName(int prototype) {
  return Known(prototype) ? kLongNames[prototype] : nullptr;
}

const char* ShortPrototypeName(int prototype) {
  return Known(prototype) ? kShortNames[prototype] : nullptr;
}

}  // namespace trivo
