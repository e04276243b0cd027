// File dialogs: scripted answers and cancels, the caller's buffer limit
// (refused, never truncated), default extension, and the layer's own modal
// dialog window driven by input while its loop runs.
#include <cstring>

#include "platform/dialogs/file_dialog.h"
#include "window_test_support.h"

namespace platform_test {
namespace {

class WindowFileDialogTest : public WindowTest {
 protected:
  void TearDown() override {
    // Must come first: with the interactive dialog still selected, the request below would open a
    // modal window and wait for input.
    UseScriptedFileDialog();
    while (true) {  // drop answers a failing test left behind
      char buffer[8] = "";
      OPENFILENAMEA ofn = Request(buffer, sizeof buffer);
      // FALSE with no error code is a cancel and ends the loop. An answer too long for the 8 bytes
      // also returns FALSE, but with an error code, so the loop goes on.
      if (!GetOpenFileNameA(&ofn) && CommDlgExtendedError() == 0) break;
    }
    WindowTest::TearDown();
  }
  // Fills in the fields the tests share. The structure only points at the buffer and title, so
  // both must outlive the dialog call, and the buffer must already hold a terminated string
  // because its content is the initial name.
  static OPENFILENAMEA Request(char* buffer, DWORD size, const char* title = "Load File") {
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof(ofn);
    // Description and pattern, each ended by a zero; the literal's own terminator supplies the
    // second zero that closes the list.
    ofn.lpstrFilter = "Setup File (*.dat)\0*.dat\0";
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = size;
    ofn.lpstrTitle = title;
    ofn.Flags = OFN_NOCHANGEDIR;
    return ofn;
  }
};

TEST_F(WindowFileDialogTest, ScriptedAnswersAreUsedInOrderThenDialogsCancel) {
  // Two queued entries serve the first two calls below; the third call finds the queue empty.
  ScriptFileDialogAnswer("/tmp/setups/first.dat");
  ScriptFileDialogCancel();
  char buffer[255] = "";
  OPENFILENAMEA ofn = Request(buffer, 255);
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(buffer, "/tmp/setups/first.dat");
  // Both offsets are indexes into the buffer. The name starts at 12, the length of "/tmp/setups/",
  // and the extension at 18, just after the dot of "first.dat".
  EXPECT_EQ(ofn.nFileOffset, std::strlen("/tmp/setups/"));
  EXPECT_STREQ(buffer + ofn.nFileExtension, "dat");
  EXPECT_STREQ(LastFileDialogTitle(), "Load File");
  EXPECT_STREQ(LastFileDialogPattern(), "*.dat");
  EXPECT_EQ(LastFileDialogFlags(), OFN_NOCHANGEDIR);
  std::strcpy(buffer, "");
  ofn = Request(buffer, 255, "Save File");
  EXPECT_FALSE(GetSaveFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u) << "a cancel is not an error";
  EXPECT_STREQ(buffer, "");
  EXPECT_FALSE(GetSaveFileNameA(&ofn)) << "no answers left: cancelled";
}

TEST_F(WindowFileDialogTest, APathLongerThanTheBufferIsRefusedAndTheBufferLeftAlone) {
  const std::string path = "/tmp/" + std::string(300, 'x') + ".dat";
  struct Case {
    // Added to an unsigned size, so the largest value wraps round to one byte less. The path has
    // 309 characters: the first case offers 310 bytes, just enough with the terminator, and the
    // second offers 309.
    std::size_t extra;  // buffer size relative to the path with its terminator
    bool accepted;
  } const cases[] = {{0, true}, {static_cast<std::size_t>(-1), false}};
  for (const Case& c : cases) {
    // Eight bytes more than the dialog is told about, filled with '#', so a write past nMaxFile
    // shows up and buffer[size] stays within the vector.
    std::vector<char> buffer(path.size() + 1 + c.extra + 8, '#');
    buffer[0] = '\0';
    const DWORD size = static_cast<DWORD>(path.size() + 1 + c.extra);
    ScriptFileDialogAnswer(path.c_str());
    OPENFILENAMEA ofn = Request(buffer.data(), size);
    EXPECT_EQ(GetOpenFileNameA(&ofn) != FALSE, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(std::string(buffer.data()), path);
    } else {
      EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
      EXPECT_EQ(buffer[0], '\0');
      EXPECT_EQ(buffer[1], '#') << "nothing written";
    }
    EXPECT_EQ(buffer[size], '#') << "never beyond nMaxFile";
  }
}

// The third case puts a dot in a directory name: only the last path component decides whether an
// extension is present, so "/tmp/dir.v2/c" still gets ".dat".
TEST_F(WindowFileDialogTest, DefaultExtensionIsAddedOnlyToANameWithout) {
  struct Case {
    const char* answer;
    const char* expected;
  } const cases[] = {{"/tmp/a", "/tmp/a.dat"}, {"/tmp/b.txt", "/tmp/b.txt"}, {"/tmp/dir.v2/c", "/tmp/dir.v2/c.dat"}};
  for (const Case& c : cases) {
    char buffer[64] = "";
    ScriptFileDialogAnswer(c.answer);
    OPENFILENAMEA ofn = Request(buffer, sizeof buffer);
    // Given without the dot, which the dialog adds itself.
    ofn.lpstrDefExt = "dat";
    ASSERT_TRUE(GetSaveFileNameA(&ofn));
    EXPECT_STREQ(buffer, c.expected);
  }
}

// Types into the dialog once its loop runs: a thread timer on the manual clock.
std::string g_typed;
// These are globals because a timer callback has no parameter for the test's own data.
bool g_ownerDisabledWhileOpen = false;
HWND g_owner = nullptr;

// Runs from the dialog's own message loop, while GetOpenFileNameA has not yet returned. The timer
// would repeat every 50 ms, so it is killed first to type only once.
void TypeIntoDialog(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  // Sampled here because the owner is enabled again by the time the dialog call returns.
  g_ownerDisabledWhileOpen = !IsWindowEnabled(g_owner);
  // End puts the caret behind the initial name, so the typed text extends "/tmp/x" instead of
  // replacing it.
  InjectKey(VK_END, TRUE);
  InjectKey(VK_END, FALSE);
  for (char c : g_typed) {
    InjectKey(c, TRUE);
    InjectKey(c, FALSE);
  }
  // Enter accepts the dialog and so lets the modal loop finish.
  InjectKey(VK_RETURN, TRUE);
  InjectKey(VK_RETURN, FALSE);
}

// The counterpart that dismisses the dialog with Escape; it also kills its timer so that it acts
// once.
void CancelDialog(HWND, UINT, UINT_PTR id, DWORD) {
  KillTimer(nullptr, id);
  InjectKey(VK_ESCAPE, TRUE);
  InjectKey(VK_ESCAPE, FALSE);
}

TEST_F(WindowFileDialogTest, TheOwnModalDialogTakesThePathTypedAndReenablesItsOwner) {
  const std::string cls = RecordingClass();
  g_owner = Create(cls, WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 300, 200);
  UseInteractiveFileDialog();
  g_typed = "9";
  // Set before the dialog call, which does not return until the dialog closes. With no window
  // given, the timer gets an id of the system's choosing, which the callback receives and kills.
  SetTimer(nullptr, 0, 50, TypeIntoDialog);
  char buffer[64] = "/tmp/x";
  OPENFILENAMEA ofn = Request(buffer, sizeof buffer);
  ofn.hwndOwner = g_owner;
  ASSERT_TRUE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(buffer, "/tmp/x9") << "the initial name, then what was typed";
  EXPECT_TRUE(g_ownerDisabledWhileOpen);
  EXPECT_TRUE(IsWindowEnabled(g_owner));
  SetTimer(nullptr, 0, 50, CancelDialog);
  // The buffer still holds "/tmp/x9" as the initial name, and a cancel must leave it unchanged.
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_STREQ(buffer, "/tmp/x9");
  EXPECT_EQ(WindowFromPoint(POINT{100, 100}), g_owner) << "the dialog window over the owner is gone";
}

}  // namespace
}  // namespace platform_test
