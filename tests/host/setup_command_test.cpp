// --setup and --save-setup: the file goes through the effect's editor (its
// load and save buttons clicked with injected input, the file dialog
// scripted). On the fake editor effect: the written file's size and bytes, the
// value loaded back, every refused file with its one line, and a refused file
// changing nothing. On the real effect: a saved setup loads back to the same
// stored state.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "host/editor_session.h"
#include "host/host_window.h"
#include "host/setup_commands.h"
#include "support/host_test_support.h"
#include "tests/host/fake_effect/fake_editor_protocol.h"

namespace trivo {
namespace {

using testing::ProgramRun;
using testing::RunOrvane;
using testing::ScratchDirectory;

constexpr std::size_t kSetupBytes = 528768;

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A setup file of the fake editor: the magic, zeros, the gain at offset 40.
std::vector<unsigned char> FakeSetupFile(double gain) {
  std::vector<unsigned char> bytes(kSetupBytes, 0);
  std::memcpy(bytes.data(), "TRIVO", 5);
  std::memcpy(bytes.data() + fake_editor::kGainOffset, &gain, 8);
  return bytes;
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (char c : text) lines += c == '\n';
  return lines;
}

double GainOf(HostSession& session) {
  double gain = 0.0;
  session.GetParameter(fake_editor::kGain, &gain);
  return gain;
}

TEST(SetupCommand, SavedFileHasTheSetupLayoutAndLoadsBack) {
  ScratchDirectory dir;
  const std::string fake = testing::kFakeEditorEffectPath;
  // A name without an extension is saved with ".dat" added, as the editor does.
  const ProgramRun save = RunOrvane({"info", "--plugin", fake, "--set", "Gain [dB]=-7.25",
                                     "--save-setup", dir.File("chosen")});
  ASSERT_EQ(save.exitStatus, 0) << save.err;
  ASSERT_FALSE(testing::FileExists(dir.File("chosen")));
  const std::vector<unsigned char> bytes = ReadBytes(dir.File("chosen.dat"));
  ASSERT_EQ(bytes.size(), kSetupBytes);
  EXPECT_EQ(std::memcmp(bytes.data(), "TRIVO", 5), 0);
  for (int i = 5; i < 40; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
  double stored = 0.0;
  std::memcpy(&stored, bytes.data() + fake_editor::kGainOffset, 8);
  EXPECT_EQ(stored, -7.25);

  const ProgramRun load = RunOrvane({"info", "--plugin", fake, "--setup", dir.File("chosen.dat")});
  ASSERT_EQ(load.exitStatus, 0) << load.err;
  EXPECT_NE(load.out.find("\"Gain [dB]\""), std::string::npos) << load.out;
  EXPECT_NE(load.out.find("value -7.25\n"), std::string::npos) << load.out;
}

TEST(SetupCommand, RefusedFilesFailWithOneLineNamingFileAndReason) {
  ScratchDirectory dir;
  const std::string fake = testing::kFakeEditorEffectPath;
  const std::vector<unsigned char> good = FakeSetupFile(3.0);
  std::vector<unsigned char> shortFile(good.begin(), good.begin() + 1000);
  std::vector<unsigned char> longFile = good;
  longFile.push_back(0);
  std::vector<unsigned char> wrongMagic = good;
  wrongMagic[4] = 'A';
  std::vector<unsigned char> byteFive = good;
  byteFive[5] = 'X';
  WriteBytes(dir.File("good.dat"), good);
  WriteBytes(dir.File("short.dat"), shortFile);
  WriteBytes(dir.File("long.dat"), longFile);
  WriteBytes(dir.File("magic.dat"), wrongMagic);
  WriteBytes(dir.File("five.dat"), byteFive);
  mkdir(dir.File("folder.dat").c_str(), 0700);
  const std::string deep = dir.File(std::string(250, 'n') + ".dat");

  struct Case {
    std::vector<std::string> arguments;
    std::string mentions;
  };
  const Case cases[] = {
      {{"--setup", dir.File("absent.dat")}, dir.File("absent.dat") + ": no such file"},
      {{"--setup", dir.File("short.dat")},
       dir.File("short.dat") + ": not a setup file (1000 bytes, a setup file has 528768)"},
      {{"--setup", dir.File("long.dat")}, dir.File("long.dat") + ": not a setup file (528769 bytes"},
      {{"--setup", dir.File("magic.dat")}, dir.File("magic.dat") + ": not a setup file (it does not begin"},
      {{"--setup", dir.File("five.dat")}, dir.File("five.dat") + ": damaged setup file"},
      {{"--setup", dir.File("folder.dat")}, dir.File("folder.dat") + ": not a regular file"},
      {{"--setup", deep}, "longer than the editor's file dialog takes (254)"},
      {{"--save-setup", dir.File("none/x.dat")}, dir.File("none/x.dat") + ": no such directory"},
      {{"--save-setup", dir.File("folder.dat")}, dir.File("folder.dat") + ": not a regular file"},
      {{"--setup", dir.File("good.dat"), "--plugin", testing::kFakeEffectPath},
       dir.File("good.dat") + ": the effect has no editor window"},
      {{"--save-setup", dir.File("s.dat"), "--plugin", testing::kFakeEffectPath},
       dir.File("s.dat") + ": the effect has no editor window"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"info", "--plugin", fake};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ProgramRun run = RunOrvane(arguments);
    EXPECT_EQ(run.exitStatus, 1) << c.mentions << "\n" << run.err;
    EXPECT_EQ(LineCount(run.err), 1) << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << "no report after a failed option";
  }
}

// In process: the host's window owns the editor, a refused file reaches no
// dialog and changes nothing, a good one runs one modal frame and loads.
TEST(SetupCommand, RefusedFileChangesNothingAndGoodFileRunsOneModalFrame) {
  ScratchDirectory dir;
  std::vector<unsigned char> cut = FakeSetupFile(9.0);
  cut.resize(40);
  WriteBytes(dir.File("short.dat"), cut);
  WriteBytes(dir.File("good.dat"), FakeSetupFile(-2.5));
  std::string error;
  std::unique_ptr<HostWindow> window = HostWindow::Create(&error);
  ASSERT_TRUE(window) << error;
  LibraryError code;
  std::unique_ptr<EffectLibrary> library =
      EffectLibrary::Open(testing::kFakeEditorEffectPath, &code, &error);
  ASSERT_TRUE(library) << error;
  SessionConfig config;
  config.parentWindow = window->handle();
  std::unique_ptr<HostSession> session = HostSession::Create(*library, config, &error);
  ASSERT_TRUE(session) << error;
  const platform::HWND editor = EditorWindowOf(*session);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(platform::GetParent(editor), window->handle()) << "the host's window owns the editor";

  const double before = 1.5;
  session->SetParameter(fake_editor::kGain, &before);
  EXPECT_FALSE(LoadSetupThroughEditor(*session, dir.File("short.dat"), &error));
  EXPECT_NE(error.find("short.dat: not a setup file (40 bytes"), std::string::npos) << error;
  EXPECT_TRUE(session->modalNotices().empty());
  EXPECT_EQ(GainOf(*session), before);

  ASSERT_TRUE(LoadSetupThroughEditor(*session, dir.File("good.dat"), &error)) << error;
  EXPECT_EQ(GainOf(*session), -2.5);
  EXPECT_EQ(session->modalNotices(), (std::vector<std::intptr_t>{0, 1}));
  EXPECT_TRUE(platform::IsWindowEnabled(window->handle())) << "enabled again after the dialog";
  EXPECT_FALSE(platform::IsWindowVisible(editor)) << "hidden again after the click";
  session.reset();
}

// The real effect: the setup saved after a few changes loads into a fresh
// instance to the same stored state, which differs from the defaults'.
TEST(SetupCommandRealEffect, SavedSetupLoadsBackToTheSameState) {
  if (!testing::FileExists(testing::kRealEffectPath)) GTEST_SKIP() << "libtrivo4way.so not built";
  ScratchDirectory dir;
  const std::string real = testing::kRealEffectPath;
  const ProgramRun defaults = RunOrvane({"info", "--plugin", real, "--save-state",
                                         dir.File("defaults.state")});
  ASSERT_EQ(defaults.exitStatus, 0) << defaults.err;
  const ProgramRun save =
      RunOrvane({"info", "--plugin", real, "--set", "9=2500", "--set", "4=2", "--set", "7=3",
                 "--set", "9=1200", "--set", "2=1", "--set", "20=1,0,1", "--save-state",
                 dir.File("changed.state"), "--save-setup", dir.File("out.dat")});
  ASSERT_EQ(save.exitStatus, 0) << save.err;
  const std::vector<unsigned char> bytes = ReadBytes(dir.File("out.dat"));
  ASSERT_EQ(bytes.size(), kSetupBytes);
  EXPECT_EQ(std::memcmp(bytes.data(), "TRIVO\0\0\0", 8), 0);

  // A setup file carries neither the global mute nor the current band; the
  // load run sets them again so that both reports can be compared whole.
  const ProgramRun load = RunOrvane({"info", "--plugin", real, "--setup", dir.File("out.dat"),
                                     "--set", "2=1", "--set", "7=3", "--save-state",
                                     dir.File("loaded.state")});
  ASSERT_EQ(load.exitStatus, 0) << load.err;
  const std::vector<unsigned char> changed = ReadBytes(dir.File("changed.state"));
  EXPECT_EQ(changed.size(), 1224u);
  EXPECT_NE(changed, ReadBytes(dir.File("defaults.state")));
  EXPECT_EQ(ReadBytes(dir.File("loaded.state")), changed);
  EXPECT_EQ(load.out, save.out) << "every reported value is the same";
}

}  // namespace
}  // namespace trivo
