// The built effect library as the host sees it: its dynamic symbol table and
// its exports reached through dlopen.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "support/recording_host.h"

#ifndef TRIVO4WAY_LIBRARY_PATH
#error "TRIVO4WAY_LIBRARY_PATH names the built libtrivo4way.so"
#endif

namespace shell_test {
namespace {

// Collects the command's standard output. The status is the raw value from pclose, where 0 means a
// normal exit with code 0, or -1 when the pipe could not be opened.
std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    status = -1;
    return output;
  }
  // A line longer than the buffer arrives in pieces, which the appending joins again.
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  status = pclose(pipe);
  return output;
}

TEST(LibrarySymbols, DefinesOnlyTheThreeExports) {
  int status = 0;
  const std::string listing =
      RunCommand(std::string("nm -D --defined-only '") + TRIVO4WAY_LIBRARY_PATH + "'", status);
  ASSERT_EQ(status, 0) << listing;

  std::set<std::string> names;
  std::istringstream lines(listing);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, type, name;
    fields >> address >> type >> name;
    // A line with fewer than three fields leaves the name empty and adds nothing.
    if (!name.empty()) names.insert(name);
  }
  const std::set<std::string> expected = {"KVZOLTDefProps", "LoadEffect", "UnLoadEffect"};
  // Compares whole sets, so a missing export fails just as an additional one does.
  EXPECT_EQ(names, expected) << listing;
}

TEST(LibrarySymbols, NeedsNoLibraryOfOursAtRunTime) {
  int status = 0;
  // Keeps only the NEEDED entries, since other dynamic entries, such as the library's own name,
  // may contain "trivo" rightly.
  const std::string listing =
      RunCommand(std::string("readelf -d '") + TRIVO4WAY_LIBRARY_PATH + "' | grep NEEDED", status);
  EXPECT_EQ(listing.find("trivo"), std::string::npos) << listing;
}

class LoadedLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW binds all symbols at once, so an unresolved function fails here and not at its
    // first call.
    handle = dlopen(TRIVO4WAY_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when the handle is still null.
    if (handle != nullptr) dlclose(handle);
  }
  // Gives null for a name that isn't found, so callers check before calling. The pointers are
  // valid only until TearDown closes the library.
  template <class Fn>
  Fn Resolve(const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
  }
  void* handle = nullptr;
};

TEST_F(LoadedLibrary, ExportsWorkThroughTheDynamicLoader) {
  auto defProps = Resolve<KVZOLTDefPropsFn>("KVZOLTDefProps");
  auto load = Resolve<LoadEffectFn>("LoadEffect");
  auto unload = Resolve<UnLoadEffectFn>("UnLoadEffect");
  ASSERT_NE(defProps, nullptr);
  ASSERT_NE(load, nullptr);
  ASSERT_NE(unload, nullptr);

  char name[12] = {};
  std::int32_t value = 0;
  defProps(name, &value, nullptr);
  EXPECT_STREQ(name, "4way TRIVO");

  RecordingHost host;
  kv::KVEffect* effect = load(&TestCallback, 5, nullptr);
  ASSERT_NE(effect, nullptr);
  char pin[32] = {};
  // Output pins run through the left bands first: index 6 is 4 left pins plus 2, the third right
  // band.
  EXPECT_EQ(effect->GetPinName(6, 1, pin), 1);
  EXPECT_STREQ(pin, "Right Ch Band [3]");
  // The effect has to go before TearDown, as its code lives in the library being closed.
  EXPECT_EQ(unload(effect), 1);
  EXPECT_EQ(unload(nullptr), 1);
}

}  // namespace
}  // namespace shell_test
