/*
 * Fills a fixed 12-byte name field: ten characters, two zeros.
 */
#include "shell/effect_name.h"

#include <cstring>

namespace trivo {

void CopyEffectName(char* text) {
  if (text == nullptr) return;
  std::strncpy(text, "4way TRIVO", kEffectNameLength);
}

}  // namespace trivo
