#include "editor/setup_dialogs_adapter.h"

#include <cstring>
#include <vector>

#include "platform/dialogs/file_dialog.h"
#include "platform/windows/user_api.h"

namespace trivo {
namespace {

// The filter as the dialog reads it: description, pattern, each ended by a
// terminator, and one more terminator after the last pair.
std::vector<char> FilterPairs(const SetupDialogRequest& request) {
  std::vector<char> filter;
  for (const char* part : {request.filterDescription, request.filterPattern}) {
    if (part == nullptr) break;
    filter.insert(filter.end(), part, part + std::strlen(part));
    filter.push_back('\0');
  }
  filter.push_back('\0');
  filter.push_back('\0');
  return filter;
}

}  // namespace

void PlatformSetupDialogs::DisableParent() {
  if (platform::HWND parent = platform::GetParent(editor_)) platform::EnableWindow(parent, platform::FALSE);
}

void PlatformSetupDialogs::EnableParent() {
  if (platform::HWND parent = platform::GetParent(editor_)) platform::EnableWindow(parent, platform::TRUE);
}

std::optional<std::string> PlatformSetupDialogs::RunFileDialog(const SetupDialogRequest& request) {
  const std::vector<char> filter = FilterPairs(request);
  // Room for the name and its terminator; the buffer starts empty.
  std::vector<char> fileName(request.fileNameRoom > 0 ? request.fileNameRoom : 1, '\0');

  platform::OPENFILENAMEA ofn;
  std::memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = reinterpret_cast<platform::HWND>(request.owner);
  ofn.lpstrFilter = filter.data();
  ofn.lpstrFile = fileName.data();
  ofn.nMaxFile = static_cast<platform::DWORD>(fileName.size());
  ofn.lpstrFileTitle = nullptr;
  ofn.nMaxFileTitle = 0;
  ofn.lpstrInitialDir = request.initialDirectory;
  ofn.lpstrTitle = request.title;
  ofn.Flags = request.flags;
  ofn.lpstrDefExt = request.defaultExtension;

  const platform::BOOL confirmed = request.kind == SetupDialogKind::kSave
                                    ? platform::GetSaveFileNameA(&ofn)
                                    : platform::GetOpenFileNameA(&ofn);
  if (!confirmed) return std::nullopt;
  fileName.back() = '\0';  // a dialog that filled the buffer to its end stays terminated
  return std::string(fileName.data());
}

}  // namespace trivo
