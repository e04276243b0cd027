// One effect library opened with dlopen: its three exports and the properties
// that KVZOLTDefProps reports without an instance. Failures to open are told
// apart so that the program can name the reason.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/kv_effect.h"

namespace trivo {

enum class LibraryError {
  kNone,
  kMissingFile,        // no file at the path
  kNotSharedLibrary,   // the file is not an ELF shared object
  kWrongArchitecture,  // an ELF file for another word size or machine
  kNotAnEffect,        // loads, but one of the three exports is missing
  kLoadFailed,         // dlopen refused it for another reason (e.g. missing dependency)
};

// What KVZOLTDefProps reports: name, value and the words of its record.
struct EffectProps {
  std::string name;
  std::int32_t value = 0;
  std::int32_t inputPins = 0;
  std::int32_t outputPins = 0;
  std::int32_t word3 = 0;
  std::int32_t word4 = 0;
};

class EffectLibrary {
 public:
  // Opens the library at path; null with *error (and the reason as text in
  // *message) when it cannot be used.
  static std::unique_ptr<EffectLibrary> Open(const std::string& path, LibraryError* error,
                                             std::string* message);
  ~EffectLibrary();
  EffectLibrary(const EffectLibrary&) = delete;
  EffectLibrary& operator=(const EffectLibrary&) = delete;

  const std::string& path() const { return path_; }
  // Asks KVZOLTDefProps for the name, the value and the pin counts.
  EffectProps Props() const;
  kv::KVEffect* Load(kv::HostCallback callback, std::int32_t hostValue,
                     kv::WindowHandle parent) const;
  std::int32_t Unload(kv::KVEffect* effect) const;

 private:
  EffectLibrary(std::string path, void* handle, LoadEffectFn load, UnLoadEffectFn unload,
                KVZOLTDefPropsFn props);

  std::string path_;
  void* handle_;
  LoadEffectFn load_;
  UnLoadEffectFn unload_;
  KVZOLTDefPropsFn props_;
};

// Checks the ELF identification of the file against this process (word size
// and machine) before dlopen, which would only report a terse error.
LibraryError CheckLibraryFile(const std::string& path, std::string* message);

// The one-line reason for an error code.
const char* LibraryErrorText(LibraryError error);

}  // namespace trivo
