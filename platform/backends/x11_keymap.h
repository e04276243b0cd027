// Virtual key codes of X key symbols (the unshifted symbol of a key).
#pragma once

namespace platform {

int VirtualKeyOfKeysym(unsigned long keysym);

}  // namespace platform
