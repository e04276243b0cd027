// Resources found by module handle, type and id or name: the test module's
// embedded table, a second table under another handle, and withdrawal when
// the module is unloaded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/resources/module_resources.h"
#include "support/resource_test_module.h"
#include "test_art.h"

namespace {

using namespace platform;
using trivo::resource_test::ResourceBytes;
using trivo::resource_test::TestModule;

// Follows a resource from lookup to its bytes: FindResourceA turns a module, a name and a type
// into a handle, which the load, size and lock calls then take. Some tests use the table embedded
// in a TestModule, others register one under the address of a static variable. A resource handle
// works only with the module it came from, and only until that module's table is withdrawn, either
// by UnregisterModuleResources or by unloading the module.
TEST(ResourceLookup, FindsByIdNameAndTypeAndFailsForMissingOnes) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  ASSERT_NE(module.handle(), nullptr);
  struct Case {
    LPCSTR name;
    LPCSTR type;
    bool found;
  };
  const Case cases[] = {
      {MAKEINTRESOURCE(130), "PNG", true},
      {MAKEINTRESOURCE(130), "png", true},  // type names compare without case
      {"#130", "PNG", true},                // a number written as "#id"
      {MAKEINTRESOURCE(101), RT_BITMAP, true},
      {MAKEINTRESOURCE(5), RT_GROUP_ICON, true},
      {"GREETING", RT_RCDATA, true},
      {"greeting", RT_RCDATA, true},
      {MAKEINTRESOURCE(999), "PNG", false},        // missing id
      {MAKEINTRESOURCE(130), RT_BITMAP, false},    // id exists, type does not
      {MAKEINTRESOURCE(101), "PNG", false},
      {MAKEINTRESOURCE(130), "JPEG", false},       // unknown type
      {"GREETING", "PNG", false},
      {"#13x", "PNG", false},                      // not a number
      {nullptr, "PNG", false},
  };
  for (const Case& c : cases) {
    HRSRC resource = FindResourceA(module.handle(), c.name, c.type);
    // A name can be a small number held in a pointer, which must not be printed as a string; the
    // null name also takes this branch and prints 0.
    EXPECT_EQ(resource != nullptr, c.found)
        << (IS_INTRESOURCE(c.name) ? std::to_string(reinterpret_cast<std::uintptr_t>(c.name)) : c.name);
  }
  EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCE(130), "PNG"), nullptr) << "no module";
}

TEST(ResourceLookup, LoadsTheEmbeddedBytes) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  DWORD size = 0;
  const BYTE* bytes = ResourceBytes(module.handle(), "GREETING", RT_RCDATA, size);
  ASSERT_NE(bytes, nullptr);
  const std::string greeting = trivo::test_art::kGreeting;
  // Built from the reported size, so an extra terminator stored in the resource would make the
  // comparison fail.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), greeting);

  const BYTE* png = ResourceBytes(module.handle(), MAKEINTRESOURCE(130), "PNG", size);
  ASSERT_NE(png, nullptr);
  // Stops the test here if the resource is too short for the 8 byte comparison below.
  ASSERT_GE(size, 8u);
  EXPECT_EQ(std::memcmp(png, "\x89PNG\r\n\x1a\n", 8), 0);
}

TEST(ResourceLookup, EachModuleFindsItsOwnTable) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  static const BYTE kOther[] = {1, 2, 3};
  // Same type and id as a resource in the test module, so only the module handle can tell the two
  // apart.
  static const ResourceEntry kTable[] = {{0, "PNG", 130, nullptr, kOther, sizeof kOther}};
  static int anchor = 0;
  const HINSTANCE other = reinterpret_cast<HINSTANCE>(&anchor);
  ASSERT_EQ(RegisterModuleResources(other, kTable, 1), TRUE);

  DWORD size = 0;
  // Compares addresses, not contents: the registered bytes are handed out in place without a copy.
  EXPECT_EQ(ResourceBytes(other, MAKEINTRESOURCE(130), "PNG", size), kOther);
  EXPECT_EQ(size, 3u);
  const BYTE* in_module = ResourceBytes(module.handle(), MAKEINTRESOURCE(130), "PNG", size);
  EXPECT_NE(in_module, kOther);
  EXPECT_GT(size, 3u);
  EXPECT_EQ(FindResourceA(other, "GREETING", RT_RCDATA), nullptr);

  // Found while the table is still registered, so the same handle can be tried with the wrong
  // module now and again after withdrawal.
  HRSRC foreign = FindResourceA(other, MAKEINTRESOURCE(130), "PNG");
  EXPECT_EQ(LoadResource(module.handle(), foreign), nullptr) << "a handle of another module";
  EXPECT_EQ(SizeofResource(module.handle(), foreign), 0u);

  ASSERT_EQ(UnregisterModuleResources(other), TRUE);
  EXPECT_EQ(FindResourceA(other, MAKEINTRESOURCE(130), "PNG"), nullptr);
  EXPECT_EQ(LockResource(LoadResource(nullptr, foreign)), nullptr) << "withdrawn handles are stale";
  EXPECT_EQ(UnregisterModuleResources(other), FALSE);
}

TEST(ResourceLookup, UnloadingTheModuleWithdrawsItsResources) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  // Copied first, so that the old value can still be used once the module is unloaded.
  const HINSTANCE handle = module.handle();
  HRSRC resource = FindResourceA(handle, MAKEINTRESOURCE(130), "PNG");
  ASSERT_NE(resource, nullptr);
  module.Unload();
  EXPECT_EQ(FindResourceA(handle, MAKEINTRESOURCE(130), "PNG"), nullptr);
  EXPECT_EQ(LoadResource(handle, resource), nullptr);
  EXPECT_EQ(SizeofResource(handle, resource), 0u);
}

TEST(ResourceLookup, RefusesMalformedTables) {
  static const BYTE kByte[] = {0};
  static int anchor = 0;
  const HINSTANCE module = reinterpret_cast<HINSTANCE>(&anchor);
  // Each of these tables has a single defect: neither type id nor type name, neither name nor id,
  // or a size of 4 without any bytes.
  const ResourceEntry no_type[] = {{0, nullptr, 1, nullptr, kByte, 1}};
  const ResourceEntry no_name[] = {{2, nullptr, 0, nullptr, kByte, 1}};
  const ResourceEntry no_bytes[] = {{2, nullptr, 1, nullptr, nullptr, 4}};
  EXPECT_EQ(RegisterModuleResources(module, no_type, 1), FALSE);
  EXPECT_EQ(RegisterModuleResources(module, no_name, 1), FALSE);
  EXPECT_EQ(RegisterModuleResources(module, no_bytes, 1), FALSE);
  EXPECT_EQ(RegisterModuleResources(module, nullptr, 2), FALSE);
  // A null module is refused even with a count of 0, where no entry could be at fault.
  EXPECT_EQ(RegisterModuleResources(nullptr, no_type, 0), FALSE);
  // Type 2 is RT_BITMAP, so this would find an entry that a refused call had left behind.
  EXPECT_EQ(FindResourceA(module, MAKEINTRESOURCE(1), RT_BITMAP), nullptr);
}

TEST(ResourceLookup, ModuleOfAddressIsTheLoadAddressOfTheHoldingModule) {
  TestModule module;
  ASSERT_TRUE(module.loaded());
  static int in_program = 0;
  const HINSTANCE program = ModuleOfAddress(&in_program);
  EXPECT_NE(program, nullptr);
  EXPECT_NE(program, module.handle());
  // The address just past the variable is only passed on, never read through.
  EXPECT_EQ(ModuleOfAddress(&in_program + 1), program) << "same module, another address";
  EXPECT_EQ(ModuleOfAddress(nullptr), nullptr);
}

}  // namespace
