// Shortening a line of text to a width with an ellipsis ("..."), either at a
// word boundary or at any character.
#pragma once

#include <functional>
#include <string>

namespace platform {

// measure gives the width of a Latin-1 string. Returns the line unchanged when
// it fits; otherwise the longest prefix ending at a word boundary (wordBoundary)
// or at any character, followed by "...", that fits; "..." when none does.
std::string FitWithEllipsis(const std::string& line, int maxWidth, bool wordBoundary,
                            const std::function<int(const std::string&)>& measure);

}  // namespace platform
