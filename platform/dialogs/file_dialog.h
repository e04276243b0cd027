// File dialogs: GetOpenFileNameA / GetSaveFileNameA through a process-wide
// provider, either scripted (tests, command line) or the layer's own small
// modal dialog window (path field, OK, Cancel).
#pragma once

#include "platform/win_types.h"

namespace platform {

struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  const char* lpstrFilter;  // pairs of description and pattern, each ended by \0, then \0
  char* lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;
  char* lpstrFile;  // in: initial name; out: the chosen path
  DWORD nMaxFile;   // size of lpstrFile in characters, terminator included
  char* lpstrFileTitle;
  DWORD nMaxFileTitle;
  const char* lpstrInitialDir;
  const char* lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  const char* lpstrDefExt;
  LPARAM lCustData;
  void* lpfnHook;
  const char* lpTemplateName;
};

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;

// CommDlgExtendedError codes.
constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
constexpr DWORD CDERR_INITIALIZATION = 0x0002;
constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

// Returns TRUE with the path in lpstrFile, or FALSE when cancelled or when the
// path does not fit nMaxFile (then lpstrFile is left as it was and
// CommDlgExtendedError reports FNERR_BUFFERTOOSMALL).
PLATFORM_API BOOL GetOpenFileNameA(OPENFILENAMEA* ofn);
PLATFORM_API BOOL GetSaveFileNameA(OPENFILENAMEA* ofn);
PLATFORM_API DWORD CommDlgExtendedError();

// Providers. Scripted answers are used in order, one per dialog; with none
// left a scripted dialog is cancelled. The interactive provider shows the
// layer's own modal dialog window.
PLATFORM_API void UseScriptedFileDialog();
PLATFORM_API void ScriptFileDialogAnswer(const char* path);
PLATFORM_API void ScriptFileDialogCancel();
PLATFORM_API void UseInteractiveFileDialog();
// What the last dialog was asked (title, first filter pattern, flags), for
// tests and traces; the strings stay valid until the next dialog.
PLATFORM_API const char* LastFileDialogTitle();
PLATFORM_API const char* LastFileDialogPattern();
PLATFORM_API DWORD LastFileDialogFlags();

}  // namespace platform
