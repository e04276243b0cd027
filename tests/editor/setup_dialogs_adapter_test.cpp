/*
 * Runs SaveSetup and LoadSetup through PlatformSetupDialogs, with the user's answer to the file
 * dialog scripted beforehand. The tests then check the dialog's title and filter, the files on
 * disk, the notices sent to the host and whether the host window was enabled while they were sent.
 * That last state is sampled from the host's onModal callback. A test that wants an editor window
 * behind the dialogs calls UseEditorDialogs before saving or loading.
 */
#include "editor/setup_dialogs_adapter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/crossover.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/windows/user_api.h"
#include "setups/setup_operations.h"
#include "support/recording_host.h"

namespace {

using editor_test::RecordingHost;

constexpr const char* kClass = "EditorDialogsTestWnd";

platform::LRESULT PlainProc(platform::HWND h, platform::UINT m, platform::WPARAM w, platform::LPARAM l) {
  return platform::DefWindowProcA(h, m, w, l);
}

// Keeps the toggles it is given so that they can be read back, and ignores refreshes because
// nothing is drawn here.
class NoDisplay final : public trivo::SetupDisplay {
 public:
  trivo::DisplayToggles Toggles() const override { return toggles; }
  void SetToggles(const trivo::DisplayToggles& t) override { toggles = t; }
  void RefreshResponse() override {}
  trivo::DisplayToggles toggles;
};

// A host window and an editor pop-up owned by it, the scripted file dialog,
// and an engine whose setups go to a scratch directory.
class SetupDialogsAdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = kClass;
    platform::RegisterClassExA(&wc);
    hostWindow = platform::CreateWindowExA(0, kClass, "host", platform::WS_POPUP, 0, 0, 300, 200, nullptr,
                                        nullptr, nullptr, nullptr);
    editor = platform::CreateWindowExA(0, kClass, "editor", platform::WS_POPUP, 10, 10, 100, 100,
                                    hostWindow, nullptr, nullptr, nullptr);
    // A fatal failure here ends SetUp and keeps the test body from running without its windows or
    // engine.
    ASSERT_NE(editor, nullptr);
    platform::UseScriptedFileDialog();
    // Process id and test name together keep parallel runs and neighbouring tests apart, as in
    // editor_dialogs_4711_SaveAsksWithTheSetupFilterAndWritesTheChosenFile.
    dir = std::filesystem::temp_directory_path() /
          ("editor_dialogs_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    crossover = std::make_unique<trivo::Crossover>(host, 48000, 32768.0);
    host.Clear();
    // The window state has to be sampled during the notice; once Save or Load has returned, only
    // the final state could be seen.
    host.onModal = [this](int) {
      parentEnabledAtModal.push_back(platform::IsWindowEnabled(hostWindow));
    };
  }
  void TearDown() override {
    // The owned pop-up goes before its owner, since destroying an owner also destroys the windows
    // it owns. The class can be unregistered only when no window uses it.
    platform::DestroyWindow(editor);
    platform::DestroyWindow(hostWindow);
    platform::UnregisterClassA(kClass, nullptr);
    std::filesystem::remove_all(dir);
  }

  trivo::SetupResult Save() {
    trivo::SetupTargets targets{*crossover, ui, display};
    return trivo::SaveSetup(Frame(), targets);
  }
  trivo::SetupResult Load() {
    trivo::SetupTargets targets{*crossover, ui, display};
    return trivo::LoadSetup(Frame(), targets);
  }
  // The frame carries the editor's handle in all tests; whether dialogs itself knows an editor
  // window depends on UseEditorDialogs.
  trivo::SetupDialogFrame Frame() {
    return trivo::SetupDialogFrame{dialogs, host, reinterpret_cast<std::intptr_t>(editor)};
  }

  platform::HWND hostWindow = nullptr;
  platform::HWND editor = nullptr;
  std::filesystem::path dir;
  RecordingHost host;
  std::unique_ptr<trivo::Crossover> crossover;
  trivo::EditorUiState ui;
  NoDisplay display;
  trivo::PlatformSetupDialogs dialogs{nullptr};
  std::vector<platform::BOOL> parentEnabledAtModal;

  void UseEditorDialogs() { dialogs = trivo::PlatformSetupDialogs(editor); }
};

TEST_F(SetupDialogsAdapterTest, SaveAsksWithTheSetupFilterAndWritesTheChosenFile) {
  UseEditorDialogs();
  // The answer has no extension, yet the file expected below is mix.dat, so the extension is added
  // on the way.
  platform::ScriptFileDialogAnswer((dir / "mix").c_str());

  const trivo::SetupResult result = Save();

  ASSERT_TRUE(result.done()) << trivo::DescribeSetupResult(result);
  EXPECT_STREQ(platform::LastFileDialogTitle(), "Save File");
  EXPECT_STREQ(platform::LastFileDialogPattern(), "*.dat");
  EXPECT_EQ(platform::LastFileDialogFlags(), platform::OFN_NOCHANGEDIR);
  EXPECT_EQ(std::filesystem::file_size(dir / "mix.dat"), 528768u);
}

TEST_F(SetupDialogsAdapterTest, TheHostWindowIsDisabledInsideTheModalNotices) {
  UseEditorDialogs();
  crossover->SetBandGain(0, 2, 7.5, trivo::kLinked);
  platform::ScriptFileDialogAnswer((dir / "a.dat").c_str());
  ASSERT_TRUE(Save().done());
  // Overwrites the saved 7.5 dB, so that finding it again proves it came from the file.
  crossover->SetBandGain(0, 2, 0.0, trivo::kLinked);
  host.Clear();
  // Drops the samples taken during Save, leaving just the two from Load to compare.
  parentEnabledAtModal.clear();
  platform::ScriptFileDialogAnswer((dir / "a.dat").c_str());

  ASSERT_TRUE(Load().done());

  EXPECT_STREQ(platform::LastFileDialogTitle(), "Load File");
  // Must be fatal, because front and back are undefined on an empty vector.
  ASSERT_GE(host.events.size(), 2u);
  EXPECT_EQ(host.events.front(), "128:0,0");
  EXPECT_EQ(host.events.back(), "128:1,0");
  // Both samples are FALSE: the window is disabled before the opening notice and enabled again
  // only after the closing one.
  EXPECT_EQ(parentEnabledAtModal, (std::vector<platform::BOOL>{platform::FALSE, platform::FALSE}));
  EXPECT_TRUE(platform::IsWindowEnabled(hostWindow));
  EXPECT_EQ(crossover->settings().channels[0].bands[2].gainDb, 7.5);
}

TEST_F(SetupDialogsAdapterTest, ACancelledOrOverlongAnswerWritesNothing) {
  UseEditorDialogs();
  platform::ScriptFileDialogCancel();
  EXPECT_EQ(Save().status, trivo::SetupStatus::kCancelled);

  // 254 characters of room: a longer path does not fit the name buffer.
  const std::string longName = (dir / std::string(260, 'x')).string();
  // The 260 letters exceed the room on their own, however short the scratch directory's path is.
  platform::ScriptFileDialogAnswer(longName.c_str());
  EXPECT_EQ(Save().status, trivo::SetupStatus::kCancelled);

  EXPECT_TRUE(std::filesystem::is_empty(dir));
  EXPECT_TRUE(platform::IsWindowEnabled(hostWindow));
  // Two attempts give two complete pairs, so the closing notice is sent even when no file was
  // chosen.
  EXPECT_EQ(host.events, (std::vector<std::string>{"128:0,0", "128:1,0", "128:0,0", "128:1,0"}));
}

TEST_F(SetupDialogsAdapterTest, WithoutAnEditorWindowNothingIsDisabled) {
  // UseEditorDialogs is not called, so dialogs still holds a null window. Cancelling is enough, as
  // both notices are sent anyway.
  platform::ScriptFileDialogCancel();
  Save();
  EXPECT_EQ(parentEnabledAtModal, (std::vector<platform::BOOL>{platform::TRUE, platform::TRUE}));
}

}  // namespace
