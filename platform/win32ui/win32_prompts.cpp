#include "platform/win32ui/win32_prompts.h"

#include <algorithm>

#include "platform/text/utf16_windows.h"
#include "platform/win32ui/file_dialog_texts.h"
#include "platform/win32ui/win32_native.h"
#include "platform/win32ui/win32_text.h"

#include "platform/win32ui/win32_api.h"
#include <commdlg.h>
#include <objbase.h>
#include <shlobj.h>

namespace platform {
namespace {

// Every box belongs to the active form: the form waits while it is open,
// stays behind it, and has the keyboard again when it closes (a box of no
// owner leaves activation to nobody, and the system may keep it behind
// other programs while the form ignores clicks). A message box is centred
// on the screen either way. Without a form, the box is task-modal: every
// window of the program waits.
int Box(UINT kind, const std::string& caption, const std::string& text) {
  HWND owner = ActiveFormWindow();
  return ::MessageBoxW(owner, Cp1251ToWide(text).c_str(), Cp1251ToWide(caption).c_str(),
                       kind | (owner ? MB_APPLMODAL : MB_TASKMODAL));
}

}  // namespace

void Win32Prompts::ShowMessage(const std::string& caption, const std::string& text) { Box(MB_OK, caption, text); }

void Win32Prompts::ShowError(const std::string& caption, const std::string& text) {
  Box(MB_OK | MB_ICONSTOP, caption, text);
}

bool Win32Prompts::Ask(const std::string& caption, const std::string& text) {
  return Box(MB_YESNO | MB_ICONQUESTION, caption, text) == IDYES;
}

std::vector<std::string> Win32Prompts::ChooseFiles(const FileDialogRequest& request) {
  const std::wstring filter = DialogFilter(request.filter);
  const std::wstring title = Cp1251ToWide(request.title);
  const std::wstring ext = Cp1251ToWide(request.default_ext);
  const std::wstring folder = Utf8ToUtf16(request.initial_dir);
  std::wstring answer(64 * 1024, L'\0');
  const std::wstring proposed = Utf8ToUtf16(request.file_name);
  proposed.copy(answer.data(), std::min(proposed.size(), answer.size() - 2));

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = ActiveFormWindow();
  dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = answer.data();
  dialog.nMaxFile = static_cast<DWORD>(answer.size());
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
  if (request.multi_select && !request.save) dialog.Flags |= OFN_ALLOWMULTISELECT;
  const BOOL confirmed = request.save ? ::GetSaveFileNameW(&dialog) : ::GetOpenFileNameW(&dialog);
  if (!confirmed) return {};
  return ChosenPaths(answer);
}

std::optional<std::string> Win32Prompts::ChooseFolder(const std::string& title) {
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring text = Cp1251ToWide(title);
  wchar_t name[MAX_PATH] = {};
  BROWSEINFOW browse{};
  browse.hwndOwner = ActiveFormWindow();
  browse.pidlRoot = nullptr;  // the desktop
  browse.pszDisplayName = name;
  browse.lpszTitle = text.c_str();
  browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;
  std::optional<std::string> folder;
  if (PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&browse)) {
    wchar_t path[MAX_PATH] = {};
    if (::SHGetPathFromIDListW(chosen, path)) folder = Utf16ToUtf8(path);
    ::CoTaskMemFree(chosen);
  }
  if (SUCCEEDED(com)) ::CoUninitialize();
  return folder;
}

}  // namespace platform
