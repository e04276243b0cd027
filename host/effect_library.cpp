/*
 * Turns a path into a usable effect library, or into an error code plus a sentence for the user.
 * Open reads the file's ELF header, then loads the file, then looks up the exports, and stops at
 * the first step that fails. The resulting object owns the dlopen handle and calls the library
 * through the function pointers found at opening. Those pointers are valid only while the object
 * lives, so an instance has to be unloaded before its library is destroyed.
 */
#include "host/effect_library.h"

#include <dlfcn.h>

#include <cstring>
#include <fstream>

namespace trivo {
namespace {

// The identification bytes come first in the header, so the 16-bit type sits at offset 16 and the
// machine at 18, in 32-bit and 64-bit files alike.
constexpr int kElfIdentSize = 16;
[[maybe_unused]] constexpr unsigned char kElfClass32 = 1;
[[maybe_unused]] constexpr unsigned char kElfClass64 = 2;
constexpr std::uint16_t kElfMachine386 = 3;
constexpr std::uint16_t kElfMachineX8664 = 62;
constexpr std::uint16_t kElfTypeShared = 3;

#if defined(__i386__)
constexpr unsigned char kOwnClass = kElfClass32;
constexpr std::uint16_t kOwnMachine = kElfMachine386;
#else
constexpr unsigned char kOwnClass = kElfClass64;
constexpr std::uint16_t kOwnMachine = kElfMachineX8664;
#endif

const char* MachineName(unsigned char elfClass, std::uint16_t machine) {
  if (machine == kElfMachine386) return "i386";
  if (machine == kElfMachineX8664) return "x86_64";
  return elfClass == kElfClass64 ? "another 64-bit machine" : "another machine";
}

// Puts the value together byte by byte, which needs no alignment: the bytes 3E 00 give 62, the
// x86_64 machine.
std::uint16_t ReadLittle16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

const char* LibraryErrorText(LibraryError error) {
  switch (error) {
    case LibraryError::kNone: return "ok";
    case LibraryError::kMissingFile: return "no such file";
    case LibraryError::kNotSharedLibrary: return "not a shared library";
    case LibraryError::kWrongArchitecture: return "wrong architecture";
    case LibraryError::kNotAnEffect: return "not an effect library";
    case LibraryError::kLoadFailed: return "cannot be loaded";
  }
  return "unknown error";
}

LibraryError CheckLibraryFile(const std::string& path, std::string* message) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    *message = LibraryErrorText(LibraryError::kMissingFile);
    return LibraryError::kMissingFile;
  }
  // Twenty bytes reach just to the end of the machine field (16 + 2 + 2); a shorter file fails the
  // gcount test below and counts as no ELF file.
  unsigned char header[20] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  const bool isElf = file.gcount() == sizeof header && header[0] == 0x7f && header[1] == 'E' &&
                     header[2] == 'L' && header[3] == 'F';
  if (!isElf) {
    *message = "not a shared library (no ELF header)";
    return LibraryError::kNotSharedLibrary;
  }
  const unsigned char elfClass = header[4];
  const std::uint16_t type = ReadLittle16(header + kElfIdentSize);
  const std::uint16_t machine = ReadLittle16(header + kElfIdentSize + 2);
  if (elfClass != kOwnClass || machine != kOwnMachine) {
    *message = std::string("wrong architecture: built for ") + MachineName(elfClass, machine) +
               ", this host is " + MachineName(kOwnClass, kOwnMachine);
    return LibraryError::kWrongArchitecture;
  }
  if (type != kElfTypeShared) {
    *message = "not a shared library (ELF file of another type)";
    return LibraryError::kNotSharedLibrary;
  }
  // Success leaves *message as it was; Open clears it once the exports are found too.
  return LibraryError::kNone;
}

std::unique_ptr<EffectLibrary> EffectLibrary::Open(const std::string& path, LibraryError* error,
                                                   std::string* message) {
  *error = CheckLibraryFile(path, message);
  if (*error != LibraryError::kNone) return nullptr;

  // RTLD_NOW resolves the function references here, so a missing one fails the opening and not
  // some later call. RTLD_LOCAL keeps the library's symbols out of the lookup for libraries loaded
  // afterwards.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    // dlerror hands out its text once and then forgets it, so the result is kept for both the null
    // test and the message.
    const char* reason = dlerror();
    *error = LibraryError::kLoadFailed;
    *message = std::string("cannot be loaded: ") + (reason != nullptr ? reason : "dlopen failed");
    return nullptr;
  }
  auto load = reinterpret_cast<LoadEffectFn>(dlsym(handle, "LoadEffect"));
  auto unload = reinterpret_cast<UnLoadEffectFn>(dlsym(handle, "UnLoadEffect"));
  auto props = reinterpret_cast<KVZOLTDefPropsFn>(dlsym(handle, "KVZOLTDefProps"));
  const char* missing = load == nullptr     ? "LoadEffect"
                        : unload == nullptr ? "UnLoadEffect"
                        : props == nullptr  ? "KVZOLTDefProps"
                                            : nullptr;
  if (missing != nullptr) {
    // No object owns the handle yet, so it is closed here. `missing` points at a literal of the
    // host and stays usable after the library is gone.
    dlclose(handle);
    *error = LibraryError::kNotAnEffect;
    *message = std::string("not an effect library (no export ") + missing + ")";
    return nullptr;
  }
  *error = LibraryError::kNone;
  message->clear();
  return std::unique_ptr<EffectLibrary>(new EffectLibrary(path, handle, load, unload, props));
}

EffectLibrary::EffectLibrary(std::string path, void* handle, LoadEffectFn load,
                             UnLoadEffectFn unload, KVZOLTDefPropsFn props)
    : path_(std::move(path)), handle_(handle), load_(load), unload_(unload), props_(props) {}

EffectLibrary::~EffectLibrary() { dlclose(handle_); }

EffectProps EffectLibrary::Props() const {
  // The name is limited to 12 bytes; one more keeps it terminated whatever
  // the library writes. Word 2 of the record is not written by the effect.
  char name[13] = {};
  std::int32_t value = 0;
  std::int32_t record[8] = {};
  props_(name, &value, record);
  name[12] = '\0';
  EffectProps p;
  p.name = name;
  p.value = value;
  // The pin counts are passed on as reported; HostSession clamps its own copy before sizing
  // anything by them.
  p.inputPins = record[kv::kDefPropsInputPins];
  p.outputPins = record[kv::kDefPropsOutputPins];
  p.word3 = record[kv::kDefPropsWord3];
  p.word4 = record[kv::kDefPropsWord4];
  return p;
}

kv::KVEffect* EffectLibrary::Load(kv::HostCallback callback, std::int32_t hostValue,
                                  kv::WindowHandle parent) const {
  return load_(callback, hostValue, parent);
}

std::int32_t EffectLibrary::Unload(kv::KVEffect* effect) const { return unload_(effect); }

}  // namespace trivo
