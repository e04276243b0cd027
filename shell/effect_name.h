// The effect's name as the host shows it.
#pragma once

#include <cstddef>

namespace trivo {

constexpr std::size_t kEffectNameLength = 12;

// Copies "4way TRIVO" into the first 12 bytes of text, the rest zero-filled.
void CopyEffectName(char* text);

}  // namespace trivo
