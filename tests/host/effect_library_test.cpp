// Opening effect libraries: the three exports of a good one, and a named
// reason for each way a file can fail to be one.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "host/effect_library.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

using testing::ScratchDirectory;

// The first 20 bytes of an ELF header: identification, type, machine.
void WriteElfHeader(const std::string& path, unsigned char elfClass, std::uint16_t type,
                    std::uint16_t machine) {
  unsigned char header[64] = {0x7f, 'E', 'L', 'F', elfClass, 1, 1};
  header[16] = static_cast<unsigned char>(type);
  header[17] = static_cast<unsigned char>(type >> 8);
  header[18] = static_cast<unsigned char>(machine);
  header[19] = static_cast<unsigned char>(machine >> 8);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<char*>(header), sizeof header);
}

TEST(EffectLibrary, OpensAnEffectAndReadsItsProperties) {
  LibraryError error;
  std::string message;
  auto library = EffectLibrary::Open(testing::kFakeEffectPath, &error, &message);
  ASSERT_NE(library, nullptr) << message;
  EXPECT_EQ(error, LibraryError::kNone);
  const EffectProps props = library->Props();
  EXPECT_EQ(props.name, "FakeFX");
  EXPECT_EQ(props.value, 42);
  EXPECT_EQ(props.inputPins, 2);
  EXPECT_EQ(props.outputPins, 8);
  EXPECT_EQ(props.word3, 7);
  EXPECT_EQ(props.word4, 1);
}

TEST(EffectLibrary, NamesTheReasonAFileIsNoEffect) {
  ScratchDirectory dir;
  const bool is32 = sizeof(void*) == 4;
  // An ELF shared object of the other target, of the own class but another
  // machine, an ELF executable, and a text file.
  WriteElfHeader(dir.File("other.so"), is32 ? 2 : 1, 3, is32 ? 62 : 3);
  WriteElfHeader(dir.File("arm.so"), is32 ? 1 : 2, 3, is32 ? 40 : 183);
  WriteElfHeader(dir.File("program"), is32 ? 1 : 2, 2, is32 ? 3 : 62);
  std::ofstream(dir.File("text.so")) << "not a library\n";
  struct Case {
    std::string path;
    LibraryError error;
    const char* mentions;
  };
  const Case cases[] = {
      {dir.File("missing.so"), LibraryError::kMissingFile, "no such file"},
      {dir.File("text.so"), LibraryError::kNotSharedLibrary, "not a shared library"},
      {dir.File("program"), LibraryError::kNotSharedLibrary, "not a shared library"},
      {dir.File("other.so"), LibraryError::kWrongArchitecture,
       is32 ? "built for x86_64, this host is i386" : "built for i386, this host is x86_64"},
      {dir.File("arm.so"), LibraryError::kWrongArchitecture, "wrong architecture"},
      {testing::kNotAnEffectPath, LibraryError::kNotAnEffect, "no export UnLoadEffect"},
  };
  for (const Case& c : cases) {
    LibraryError error = LibraryError::kNone;
    std::string message;
    EXPECT_EQ(EffectLibrary::Open(c.path, &error, &message), nullptr) << c.path;
    EXPECT_EQ(error, c.error) << c.path;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << c.path << ": " << message;
  }
}

}  // namespace
}  // namespace trivo
