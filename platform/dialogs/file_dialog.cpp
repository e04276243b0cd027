// GetOpenFileNameA / GetSaveFileNameA through the process-wide provider.
#include "platform/dialogs/file_dialog.h"

#include <sys/stat.h>

#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/dialogs/file_dialog_window.h"

namespace platform {
namespace {

// State shared by all file dialogs of the process, guarded by mutex. In answers an empty optional
// stands for a cancel, while an empty string is an answer that RunDialog rejects as an invalid
// name.
struct Provider {
  std::mutex mutex;
  bool interactive = false;
  std::deque<std::optional<std::string>> answers;
  std::string lastTitle, lastPattern;
  DWORD lastFlags = 0;
  DWORD lastError = 0;
};

Provider& TheProvider() {
  // Never freed, so it stays usable while other static objects are being destroyed at exit.
  static auto* provider = new Provider();
  return *provider;
}

// The filter is pairs of zero-terminated strings (description, pattern) ended by an empty one.
void FirstFilter(const char* filter, std::string* description, std::string* pattern) {
  if (!filter || !*filter) return;
  *description = filter;
  // Steps over the description and its terminator: for "Text\0*.txt\0" the description has 4
  // characters, so the pattern starts at offset 5. If nothing follows, the pattern stays empty.
  const char* p = filter + description->size() + 1;
  if (*p) *pattern = p;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

BOOL RunDialog(OPENFILENAMEA* ofn, bool save) {
  Provider& p = TheProvider();
  {
    std::lock_guard<std::mutex> lock(p.mutex);
    // Cleared at the start, so a cancel leaves 0 and the caller can tell it from a failure.
    p.lastError = 0;
  }
  // Takes the mutex itself, so it must not be called while the lock is held.
  auto fail = [&](DWORD error) {
    std::lock_guard<std::mutex> lock(p.mutex);
    p.lastError = error;
    return FALSE;
  };
  if (!ofn || ofn->lStructSize != sizeof(OPENFILENAMEA)) return fail(CDERR_STRUCTSIZE);
  if (!ofn->lpstrFile || ofn->nMaxFile == 0) return fail(FNERR_BUFFERTOOSMALL);
  std::string description, pattern;
  FirstFilter(ofn->lpstrFilter, &description, &pattern);
  const std::string title = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
  // The length is bounded by nMaxFile in case the caller's buffer has no terminator.
  const std::string initial(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile));

  std::optional<std::string> answer;
  bool interactive;
  {
    // The lock covers only this exchange. The interactive dialog dispatches messages for as long
    // as it is open, and a handler that called back into the provider would deadlock if the mutex
    // were still held.
    std::lock_guard<std::mutex> lock(p.mutex);
    p.lastTitle = title;
    p.lastPattern = pattern;
    p.lastFlags = ofn->Flags;
    interactive = p.interactive;
    if (!interactive && !p.answers.empty()) {
      answer = p.answers.front();
      p.answers.pop_front();
    }
  }
  if (interactive) answer = RunFileDialogWindow(ofn->hwndOwner, title, description.empty() ? pattern : description, initial);
  if (!answer) return FALSE;  // cancelled
  std::string path = *answer;
  if (path.empty()) return fail(FNERR_INVALIDFILENAME);
  // Only the part after the last slash counts for the default extension: "/tmp/a.b/report" has its
  // name at 9 and no dot from there on, so "txt" gives "/tmp/a.b/report.txt".
  const std::size_t nameStart = path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1;
  if (ofn->lpstrDefExt && *ofn->lpstrDefExt && path.find('.', nameStart) == std::string::npos)
    path += std::string(".") + ofn->lpstrDefExt;
  // Checked after the extension is added, so the file tested is the one returned.
  if (!save && (ofn->Flags & OFN_FILEMUSTEXIST) && !FileExists(path)) return fail(FNERR_INVALIDFILENAME);
  const std::string name = path.substr(nameStart);
  // Nothing is written unless all of it fits: no truncated path ever reaches the caller.
  if (path.size() + 1 > ofn->nMaxFile || path.size() > 0xFFFF) return fail(FNERR_BUFFERTOOSMALL);
  if (ofn->lpstrFileTitle && name.size() + 1 > ofn->nMaxFileTitle) return fail(FNERR_BUFFERTOOSMALL);
  std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
  if (ofn->lpstrFileTitle) std::memcpy(ofn->lpstrFileTitle, name.c_str(), name.size() + 1);
  const std::size_t dot = path.find_last_of('.');
  ofn->nFileOffset = static_cast<WORD>(nameStart);
  // Offset of the character after the last dot in the name, 16 for "/tmp/a.b/report.txt"; without
  // a dot there, the offset of the terminator. Both offsets fit a WORD because longer paths were
  // refused above.
  ofn->nFileExtension = static_cast<WORD>(dot != std::string::npos && dot >= nameStart ? dot + 1 : path.size());
  return TRUE;
}

}  // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* ofn) { return RunDialog(ofn, false); }

BOOL GetSaveFileNameA(OPENFILENAMEA* ofn) { return RunDialog(ofn, true); }

DWORD CommDlgExtendedError() {
  Provider& p = TheProvider();
  std::lock_guard<std::mutex> lock(p.mutex);
  return p.lastError;
}

void UseScriptedFileDialog() {
  Provider& p = TheProvider();
  std::lock_guard<std::mutex> lock(p.mutex);
  // Answers already queued are kept.
  p.interactive = false;
}

void ScriptFileDialogAnswer(const char* path) {
  Provider& p = TheProvider();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.interactive = false;
  // A null path is queued as an empty string, which makes the dialog fail with
  // FNERR_INVALIDFILENAME instead of being cancelled.
  p.answers.emplace_back(std::string(path ? path : ""));
}

void ScriptFileDialogCancel() {
  Provider& p = TheProvider();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.interactive = false;
  p.answers.emplace_back(std::nullopt);
}

void UseInteractiveFileDialog() {
  Provider& p = TheProvider();
  std::lock_guard<std::mutex> lock(p.mutex);
  p.interactive = true;
  // Drops unused answers, so they don't turn up in a later scripted dialog.
  p.answers.clear();
}

const char* LastFileDialogTitle() { return TheProvider().lastTitle.c_str(); }
const char* LastFileDialogPattern() { return TheProvider().lastPattern.c_str(); }
DWORD LastFileDialogFlags() { return TheProvider().lastFlags; }

}  // namespace platform
