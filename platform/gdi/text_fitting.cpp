/*
 * Shortens a line by trying ever shorter prefixes, longest first, and measuring each one together
 * with its dots through the caller's callback.
 */
#include "platform/gdi/text_fitting.h"

namespace platform {

std::string FitWithEllipsis(const std::string& line, int maxWidth, bool wordBoundary,
                            const std::function<int(const std::string&)>& measure) {
  static const std::string kEllipsis = "...";
  if (measure(line) <= maxWidth) return line;
  auto trimmed = [](std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  if (wordBoundary) {
    for (std::size_t end = line.size(); end > 0; --end) {
      // True just after a word: "one two three" tries "one two..." and then "one...". If neither
      // fits, the loop below cuts at any character.
      if (line[end - 1] != ' ' && end < line.size() && line[end] == ' ') {
        const std::string candidate = trimmed(line.substr(0, end)) + kEllipsis;
        if (measure(candidate) <= maxWidth) return candidate;
      }
    }
  }
  for (std::size_t end = line.size(); end > 0; --end) {
    const std::string candidate = trimmed(line.substr(0, end - 1)) + kEllipsis;
    if (end - 1 > 0 && measure(candidate) <= maxWidth) return candidate;
  }
  return kEllipsis;
}

}  // namespace platform
