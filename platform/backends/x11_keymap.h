// Virtual key codes of X key symbols (the unshifted symbol of a key).
#pragma once

namespace kvwin {

int VirtualKeyOfKeysym(unsigned long keysym);

}  // namespace kvwin
