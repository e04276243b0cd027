// Files that are not setup files, or cannot be read whole, change nothing:
// no setter runs, no notice reaches the host, the display is not touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "support/distinct_settings.h"
#include "support/setup_rig.h"

namespace setups_test {
namespace {

// A valid file as another instance saved it.
std::vector<std::uint8_t> SavedFile(const ScratchDirectory& dir) {
  SetupRig source;
  ApplyDistinctSettings(source, 1);
  source.dialogs.Answer(dir.File("source.dat"));
  EXPECT_TRUE(source.Save().done());
  return ReadBytes(dir.File("source.dat"));
}

struct RefusalCase {
  const char* name;
  // Makes the path to load from a valid file's bytes.
  std::function<std::string(const ScratchDirectory&, std::vector<std::uint8_t>)> make;
  trivo::SetupStatus status;
};

std::string Written(const ScratchDirectory& dir, const std::vector<std::uint8_t>& bytes) {
  WriteBytes(dir.File("damaged.dat"), bytes);
  return dir.File("damaged.dat");
}

const RefusalCase kRefusals[] = {
    {"WrongFirstByte",
     [](const ScratchDirectory& d, std::vector<std::uint8_t> b) {
       b[0] = 't';
       return Written(d, b);
     },
     trivo::SetupStatus::kWrongMagic},
    {"MagicFollowedByNonZeroByte5",
     [](const ScratchDirectory& d, std::vector<std::uint8_t> b) {
       b[5] = '2';
       return Written(d, b);
     },
     trivo::SetupStatus::kWrongMagic},
    {"OneByteShort",
     [](const ScratchDirectory& d, std::vector<std::uint8_t> b) {
       b.pop_back();
       return Written(d, b);
     },
     trivo::SetupStatus::kTooShort},
    {"OnlyTheHeader",
     [](const ScratchDirectory& d, std::vector<std::uint8_t> b) {
       b.resize(40);
       return Written(d, b);
     },
     trivo::SetupStatus::kTooShort},
    {"Empty", [](const ScratchDirectory& d, std::vector<std::uint8_t>) { return Written(d, {}); },
     trivo::SetupStatus::kTooShort},
    {"Directory",
     [](const ScratchDirectory& d, std::vector<std::uint8_t>) {
       const std::string path = d.File("folder.dat");
       mkdir(path.c_str(), 0700);
       return path;
     },
     trivo::SetupStatus::kReadFailed},
    {"Missing",
     [](const ScratchDirectory& d, std::vector<std::uint8_t>) { return d.File("missing.dat"); },
     trivo::SetupStatus::kCannotOpen},
    {"BelowARegularFile",
     [](const ScratchDirectory& d, std::vector<std::uint8_t> b) {
       return Written(d, b) + "/inside.dat";
     },
     trivo::SetupStatus::kCannotOpen},
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class SetupLoadRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SetupLoadRefusalTest, ChangesNothing) {
  ScratchDirectory dir;
  const std::string path = GetParam().make(dir, SavedFile(dir));

  SetupRig target;
  SetupRig untouched;  // the same construction, never loaded
  target.display.toggles = {0, 1, 0, 1, 0};
  target.editorUi.selectedPreset = 1;
  target.dialogs.Answer(path);
  const trivo::SetupResult result = target.Load();

  EXPECT_EQ(GetParam().status, result.status) << trivo::DescribeSetupResult(result);
  EXPECT_EQ(path, result.path);
  EXPECT_EQ(0u, trivo::DescribeSetupResult(result).find(path + ": "));
  EXPECT_EQ((EventLog{"disable", "128:0,0", "dialog", "128:1,0", "enable"}), target.log);
  ExpectSameAppliedSettings(untouched.settings(), target.settings());
  EXPECT_EQ(1, target.display.toggles.fill);
  EXPECT_EQ(1, target.editorUi.selectedPreset);
  EXPECT_EQ(0, target.editorUi.delayInMs[0]);
}

INSTANTIATE_TEST_SUITE_P(Files, SetupLoadRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                           return std::string(info.param.name);
                         });

// The magic is compared up to the zero after it: bytes 6 and 7 are read but
// do not count, and longer files are read as far as the image goes.
TEST(SetupMagicTest, AcceptsAnythingAfterTheZeroByteAndTrailingBytes) {
  ScratchDirectory dir;
  std::vector<std::uint8_t> bytes = SavedFile(dir);
  bytes[6] = 0x7f;
  bytes[7] = 0x01;
  bytes.insert(bytes.end(), {1, 2, 3});
  WriteBytes(dir.File("tolerated.dat"), bytes);

  SetupRig target;
  target.dialogs.Answer(dir.File("tolerated.dat"));
  EXPECT_TRUE(target.Load().done());
  EXPECT_EQ(-137, target.settings().fftFloorDb);
}

}  // namespace
}  // namespace setups_test
