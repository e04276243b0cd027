/*
 * Maps requested font names to installed families through fontconfig and remembers the answers for
 * the life of the process. A named lookup tries the substitute table first and then fontconfig's
 * own strong bindings; a generic lookup takes fontconfig's best match. Both share one cache under
 * one mutex, which stays held during the fontconfig queries, so threads asking for the same name
 * at once cause one query, not several.
 */
#include "platform/gdiplus/font_resolution.h"

#include "platform/imports/fontconfig_imports.h"
#include <strings.h>

#include <map>
#include <mutex>

namespace platform {
namespace {

struct Substitute {
  const char* face;
  const char* family;
};

// Faces the widgets use, and the installed fonts drawn for them.
constexpr Substitute kSubstitutes[] = {
    {"Palatino", "P052"},
    {"Verdana", "DejaVu Sans"},
    {"Arial", "Liberation Sans"},
};

// Lists fonts by family alone, with no substitution applied, so an alias or a fallback does not
// count as installed.
bool FamilyInstalled(const char* family) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return found;
}

// The name itself, or a family fontconfig binds to it as strongly as the
// name (its metric aliases), when installed. Weakly bound defaults (the
// generic fallbacks every name gets) do not count.
bool ResolveThroughFontconfig(const std::string& name, std::string& installed) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  bool found = false;
  FcValue value;
  FcValueBinding binding;
  for (int i = 0; !found && FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
    if (value.type != FcTypeString || binding == FcValueBindingWeak) continue;
    const char* family = reinterpret_cast<const char*>(value.u.s);
    if (FamilyInstalled(family)) {
      // The string belongs to the pattern, so it is copied before the pattern is destroyed.
      installed = family;
      found = true;
    }
  }
  FcPatternDestroy(pattern);
  return found;
}

struct Cache {
  std::mutex mutex;
  std::map<std::string, std::pair<bool, std::string>> families;
  std::map<std::string, std::string> generics;
};

// Allocated on first use and never deleted, so lookups made while statics are being destroyed
// still find a live cache.
Cache& TheCache() {
  static Cache* cache = new Cache;
  return *cache;
}

// Changes ASCII letters only, whatever the locale; the bytes of multi-byte UTF-8 characters pass
// through untouched.
std::string Lowered(const std::string& text) {
  std::string out = text;
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

bool ResolveFontFamily(const std::string& name, std::string& installed) {
  if (name.empty()) return false;
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  const std::string key = Lowered(name);
  auto it = cache.families.find(key);
  if (it == cache.families.end()) {
    std::pair<bool, std::string> result{false, {}};
    for (const Substitute& substitute : kSubstitutes) {
      if (strcasecmp(substitute.face, name.c_str()) == 0 && FamilyInstalled(substitute.family)) {
        result = {true, substitute.family};
      }
    }
    if (!result.first) result.first = ResolveThroughFontconfig(name, result.second);
    // Failures are cached as well, so a font installed later is not found by a name that has
    // already failed in this process.
    it = cache.families.emplace(key, result).first;
  }
  if (it->second.first) installed = it->second.second;
  return it->second.first;
}

std::string GenericFontFamily(const char* generic) {
  Cache& cache = TheCache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  const auto it = cache.generics.find(generic);
  if (it != cache.generics.end()) return it->second;
  // Stays the answer, and is cached, when fontconfig finds no match.
  std::string family = generic;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(generic));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  // FcFontMatch expects a pattern that has been through both substitution steps.
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* name = nullptr;
  if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name) {
    // The name belongs to the match and must be copied before that is destroyed.
    family = reinterpret_cast<const char*>(name);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  cache.generics.emplace(generic, family);
  return family;
}

}  // namespace platform
