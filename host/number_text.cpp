/*
 * Formats a double through a 40-byte buffer, ample for the 24 characters 17 digits can need.
 */
#include "host/number_text.h"

#include <cmath>
#include <cstdio>

namespace trivo {

std::string NumberText(double value, int digits) {
  if (std::isnan(value)) return "nan";  // never "-nan"
  char text[40];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

}  // namespace trivo
