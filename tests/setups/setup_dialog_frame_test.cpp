// The dialog frame around both operations, and the names and paths that a
// save and a load accept.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "support/setup_rig.h"

namespace setups_test {
namespace {

using Operation = trivo::SetupResult (SetupRig::*)();

// One row per operation; the member pointer lets the same test body run a load or a save on its
// own rig.
struct OperationCase {
  const char* name;
  Operation run;
  trivo::SetupDialogKind kind;
  const char* title;
};

const OperationCase kOperations[] = {
    {"Load", &SetupRig::Load, trivo::SetupDialogKind::kLoad, "Load File"},
    {"Save", &SetupRig::Save, trivo::SetupDialogKind::kSave, "Save File"},
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.name; }

class SetupDialogFrameTest : public ::testing::TestWithParam<OperationCase> {};

TEST_P(SetupDialogFrameTest, AsksWithTheSetupFileRequest) {
  SetupRig rig;
  (rig.*GetParam().run)();
  // Stops the test here if no request was recorded, since the next line indexes the first one.
  ASSERT_EQ(1u, rig.dialogs.requests().size());
  const trivo::SetupDialogRequest& r = rig.dialogs.requests()[0];
  EXPECT_EQ(GetParam().kind, r.kind);
  EXPECT_EQ(SetupRig::kOwner, r.owner);
  EXPECT_STREQ("Setup File (*.dat)", r.filterDescription);
  EXPECT_STREQ("*.dat", r.filterPattern);
  EXPECT_EQ(254u, r.fileNameRoom);
  EXPECT_FALSE(r.fileTitleWanted);
  EXPECT_STREQ("", r.initialDirectory);
  EXPECT_STREQ(GetParam().title, r.title);
  EXPECT_EQ(0x00000008u, r.flags);  // no change of the current directory, nothing else
  EXPECT_EQ(nullptr, r.defaultExtension);
}

TEST_P(SetupDialogFrameTest, CancelledDialogStillClosesTheModalBracket) {
  SetupRig rig;
  // A second rig that runs nothing supplies the expected settings, so no default value has to be
  // repeated here.
  SetupRig untouched;
  rig.dialogs.Cancel();
  EXPECT_EQ(trivo::SetupStatus::kCancelled, (rig.*GetParam().run)().status);
  // The whole log is compared, so a missing closing entry, a wrong order or an extra notice fails.
  EXPECT_EQ((EventLog{"disable", "128:0,0", "dialog", "128:1,0", "enable"}), rig.log);
  EXPECT_EQ(untouched.settings().fftFloorDb, rig.settings().fftFloorDb);
  EXPECT_EQ(untouched.settings().channels[1].bands[2].lowFreq,
            rig.settings().channels[1].bands[2].lowFreq);
}

TEST_P(SetupDialogFrameTest, EmptyNameEndsTheOperationInsideTheBracket) {
  SetupRig rig;
  rig.dialogs.Answer("");
  EXPECT_EQ(trivo::SetupStatus::kEmptyPath, (rig.*GetParam().run)().status);
  // Same log as for a cancelled dialog: the empty name is rejected without leaving the owner
  // disabled.
  EXPECT_EQ((EventLog{"disable", "128:0,0", "dialog", "128:1,0", "enable"}), rig.log);
}

INSTANTIATE_TEST_SUITE_P(Operations, SetupDialogFrameTest, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<OperationCase>& info) {
                           return std::string(info.param.name);
                         });

// Names in a directory, without the two dot entries. A directory that cannot be opened gives an
// empty set, just like an empty one.
std::set<std::string> Entries(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        names.insert(e->d_name);
    }
    closedir(d);
  }
  return names;
}

struct NameCase {
  const char* typed;    // inside the scratch directory
  const char* created;  // the file that exists afterwards
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.typed << " -> " << c.created; }

class SetupSaveNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SetupSaveNameTest, AddsDatOnlyToANameWithoutExtension) {
  ScratchDirectory dir;
  // The dot in the folder name checks that only the last path component decides whether an
  // extension is present: sub.d/setup still gets .dat.
  mkdir(dir.File("sub.d").c_str(), 0700);
  SetupRig rig;
  rig.dialogs.Answer(dir.File(GetParam().typed));
  const trivo::SetupResult result = rig.Save();
  ASSERT_TRUE(result.done()) << trivo::DescribeSetupResult(result);
  EXPECT_EQ(dir.File(GetParam().created), result.path);
  EXPECT_EQ(528768u, ReadBytes(dir.File(GetParam().created)).size());
  // Nothing else was created beside it.
  const std::string created = GetParam().created;
  // The prefix sub.d/ is 6 characters long, so substr(6) below turns sub.d/setup.dat into
  // setup.dat. A file saved at the top level is listed together with the folder itself.
  const bool inSub = created.compare(0, 6, "sub.d/") == 0;
  const std::set<std::string> expected =
      inSub ? std::set<std::string>{created.substr(6)} : std::set<std::string>{"sub.d", created};
  EXPECT_EQ(expected, Entries(inSub ? dir.File("sub.d") : dir.path()));
}

INSTANTIATE_TEST_SUITE_P(Names, SetupSaveNameTest,
                         ::testing::Values(NameCase{"setup", "setup.dat"},
                                           NameCase{"setup.dat", "setup.dat"},
                                           NameCase{"setup.bin", "setup.bin"},
                                           NameCase{"sub.d/setup", "sub.d/setup.dat"},
                                           NameCase{"sub.d/v1.2.setup", "sub.d/v1.2.setup"}));

TEST(SetupSaveTest, CreatesOrTruncatesAndRefusesAPlaceItCannotOpen) {
  ScratchDirectory dir;
  // Longer than a setup file's 528768 bytes, so a save that overwrote without truncating would
  // leave 600000 bytes.
  WriteBytes(dir.File("old.dat"), std::vector<std::uint8_t>(600000, 0xAB));
  SetupRig rig;
  rig.dialogs.Answer(dir.File("old.dat"));
  ASSERT_TRUE(rig.Save().done());
  const std::vector<std::uint8_t> bytes = ReadBytes(dir.File("old.dat"));
  ASSERT_EQ(528768u, bytes.size());
  // Byte 39 held 0xAB before the save, so zero shows that the old content was replaced.
  EXPECT_EQ(0, bytes[39]);

  rig.dialogs.Answer(dir.File("no-such-folder/setup.dat"));
  const trivo::SetupResult refused = rig.Save();
  EXPECT_EQ(trivo::SetupStatus::kCannotOpen, refused.status);
  EXPECT_NE(0, refused.systemError);
  EXPECT_EQ((std::set<std::string>{"old.dat"}), Entries(dir.path()));
  // The log still holds the entries of the first save, so only its end is checked: the bracket
  // closes after a refused save too.
  EXPECT_EQ("128:1,0", rig.log[rig.log.size() - 2]);
  EXPECT_EQ("enable", rig.log.back());
}

// A device that takes no byte: the failed write is reported, not success.
TEST(SetupSaveTest, ReportsAWriteThatDoesNotReachTheFile) {
  ScratchDirectory dir;
  // On Linux /dev/full can be opened but fails each write with ENOSPC. The link gives it a name in
  // the scratch directory that already has an extension, so the save uses it unchanged.
  ASSERT_EQ(0, symlink("/dev/full", dir.File("full.dat").c_str()));
  SetupRig rig;
  rig.dialogs.Answer(dir.File("full.dat"));
  const trivo::SetupResult result = rig.Save();
  EXPECT_EQ(trivo::SetupStatus::kWriteFailed, result.status);
  EXPECT_EQ(ENOSPC, result.systemError);
  EXPECT_EQ(dir.File("full.dat") + ": cannot write (" + std::strerror(ENOSPC) + ")",
            trivo::DescribeSetupResult(result));
}

// A path of the given total length inside the scratch directory.
std::string PathOfLength(const ScratchDirectory& dir, std::size_t length, const char* ending) {
  const std::string prefix = dir.path() + "/";
  // Pads with p up to the exact length. With a prefix of 21 characters, length 260 and .dat, that
  // is 235 letters. The length must be at least prefix plus ending, because the unsigned
  // subtraction would wrap.
  return prefix + std::string(length - prefix.size() - std::strlen(ending), 'p') + ending;
}

// Refused rows carry a savedLength of 0, which the test does not read.
struct LengthCase {
  const char* name;
  std::size_t length;  // of the typed path
  const char* ending;
  bool saved;
  std::size_t savedLength;  // with ".dat" when added
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

class SetupPathLengthTest : public ::testing::TestWithParam<LengthCase> {};

// 261 characters of buffer, the terminator included: a longer path is
// refused, never cut to what fits.
TEST_P(SetupPathLengthTest, SavesWhatFitsTheBufferAndRefusesTheRest) {
  ScratchDirectory dir;
  const std::string typed = PathOfLength(dir, GetParam().length, GetParam().ending);
  SetupRig rig;
  rig.dialogs.Answer(typed);
  const trivo::SetupResult result = rig.Save();
  if (GetParam().saved) {
    ASSERT_TRUE(result.done()) << trivo::DescribeSetupResult(result);
    EXPECT_EQ(GetParam().savedLength, result.path.size());
    EXPECT_EQ(1u, Entries(dir.path()).size());
  } else {
    EXPECT_EQ(trivo::SetupStatus::kPathTooLong, result.status);
    // The refusal must come before a file is created, under the full name or a shortened one.
    EXPECT_TRUE(Entries(dir.path()).empty());
  }
}

// The limit applies after .dat is added: a bare 256 becomes 260 and fills the 261 characters with
// its terminator, while a bare 257 would become 261 and need 262.
INSTANTIATE_TEST_SUITE_P(Lengths, SetupPathLengthTest,
                         ::testing::Values(LengthCase{"WithExtensionAt260", 260, ".dat", true, 260},
                                           LengthCase{"WithExtensionAt261", 261, ".dat", false, 0},
                                           LengthCase{"BareAt256", 256, "", true, 260},
                                           LengthCase{"BareAt257", 257, "", false, 0}),
                         [](const ::testing::TestParamInfo<LengthCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(SetupLoadPathTest, RefusesAPathLongerThanTheBufferEvenWhenItsPrefixExists) {
  ScratchDirectory dir;
  const std::string fits = PathOfLength(dir, 260, ".dat");
  {
    SetupRig source;
    // A floor other than the fresh instance's -80, so that a load of this file can be told from no
    // load.
    source.crossover().SetFftFloor(-55);
    source.dialogs.Answer(fits);
    ASSERT_TRUE(source.Save().done());
  }
  ASSERT_EQ(528768u, ReadBytes(fits).size());
  SetupRig target;
  // One character too many, 261 in all. Cut to 260 it would name the existing file, and the floor
  // would turn to -55.
  target.dialogs.Answer(fits + "q");
  EXPECT_EQ(trivo::SetupStatus::kPathTooLong, target.Load().status);
  EXPECT_EQ(-80, target.settings().fftFloorDb);
  // The same rig then loads the path that fits, which shows that the file was loadable and that
  // the refusal did not block later loads.
  target.dialogs.Answer(fits);
  EXPECT_TRUE(target.Load().done());
  EXPECT_EQ(-55, target.settings().fftFloorDb);
}

}  // namespace
}  // namespace setups_test
