// Font family names to installed families, through fontconfig. The faces the
// widgets name resolve to installed metric-alike families ("Palatino" to URW
// P052, "Verdana" to DejaVu Sans, "Arial" to Liberation Sans); any other name
// is found when a family of that name is installed or fontconfig binds it to
// an installed metric-compatible family. Internal to the layer.
#pragma once

#include <string>

namespace platform {

// The installed family that draws `name`; false when there is none.
bool ResolveFontFamily(const std::string& name, std::string& installed);

// The installed family fontconfig chooses for a generic name
// ("sans-serif", "serif", "monospace").
std::string GenericFontFamily(const char* generic);

}  // namespace platform
