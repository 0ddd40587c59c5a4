#include "platform/testing/exe_resources.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <filesystem>

#include "platform/text/utf16_windows.h"

namespace platform::testing {
namespace {

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
struct GroupIconHeader {
  WORD reserved, type, count;
};
#pragma pack(pop)

// type: 14 icon groups, 24 manifests (RT_GROUP_ICON, RT_MANIFEST as W names).
const void* Resource(HMODULE module, const wchar_t* type, DWORD* size) {
  HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), type);
  if (found == nullptr) return nullptr;
  HGLOBAL loaded = ::LoadResource(module, found);
  *size = ::SizeofResource(module, found);
  return loaded == nullptr ? nullptr : ::LockResource(loaded);
}

void ReadIconAndManifest(const std::wstring& path, ExeResources& out) {
  HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  if (module == nullptr) return;
  out.read = true;
  DWORD size = 0;
  if (const auto* group = static_cast<const GroupIconHeader*>(Resource(module, MAKEINTRESOURCEW(14), &size))) {
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(group + 1);
    for (WORD i = 0; i < group->count; ++i) out.icon_sizes.push_back(entries[i].width == 0 ? 256 : entries[i].width);
  }
  if (const auto* manifest = static_cast<const char*>(Resource(module, MAKEINTRESOURCEW(24), &size))) {
    out.manifest.assign(manifest, size);
  }
  ::FreeLibrary(module);
}

void ReadVersion(const std::wstring& path, ExeResources& out) {
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
  if (size == 0) return;
  std::vector<char> info(size);
  if (!::GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return;
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (::VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
    const DWORD parts[] = {fixed->dwFileVersionMS, fixed->dwFileVersionLS, fixed->dwProductVersionMS,
                           fixed->dwProductVersionLS};
    for (int i = 0; i < 2; ++i) {
      out.file_version[2 * i] = HIWORD(parts[i]);
      out.file_version[2 * i + 1] = LOWORD(parts[i]);
      out.product_version[2 * i] = HIWORD(parts[2 + i]);
      out.product_version[2 * i + 1] = LOWORD(parts[2 + i]);
    }
  }
  WORD* translation = nullptr;
  if (::VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) &&
      length >= 4) {
    out.language = translation[0];
    out.code_page = translation[1];
  }
  const auto text = [&](const wchar_t* name) {
    wchar_t* value = nullptr;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041904E3\\") + name;
    return ::VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &length) && value != nullptr
               ? std::wstring(value)
               : std::wstring();
  };
  out.product_name = text(L"ProductName");
  out.file_description = text(L"FileDescription");
}

// From the file's headers: a symbol table, or a section whose name is long
// (kept in that table: "/4") or begins with ".debug".
void ReadDebugInformation(const std::wstring& path, ExeResources& out) {
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  IMAGE_DOS_HEADER dos{};
  in.read(reinterpret_cast<char*>(&dos), sizeof dos);
  in.seekg(dos.e_lfanew + 4);
  IMAGE_FILE_HEADER file{};
  in.read(reinterpret_cast<char*>(&file), sizeof file);
  if (!in) return;
  out.debug_information = file.PointerToSymbolTable != 0 || file.NumberOfSymbols != 0;
  in.seekg(file.SizeOfOptionalHeader, std::ios::cur);
  for (WORD i = 0; i < file.NumberOfSections && in; ++i) {
    IMAGE_SECTION_HEADER section{};
    in.read(reinterpret_cast<char*>(&section), sizeof section);
    const std::string name(reinterpret_cast<const char*>(section.Name), strnlen(reinterpret_cast<const char*>(section.Name), 8));
    if (name.rfind('/', 0) == 0 || name.rfind(".debug", 0) == 0) out.debug_information = true;
  }
}

}  // namespace

ExeResources ReadExeResources(const std::string& path) {
  const std::wstring wide = Utf8ToUtf16(path);
  ExeResources out;
  ReadIconAndManifest(wide, out);
  ReadVersion(wide, out);
  ReadDebugInformation(wide, out);
  return out;
}

void ExpectPackagedProgram(const ExeResources& exe) {
  ASSERT_TRUE(exe.read);
  EXPECT_EQ(exe.icon_sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
  for (const char* os : {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                         "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
    EXPECT_NE(exe.manifest.find(std::string("<supportedOS Id=\"") + os + "\"/>"), std::string::npos) << os;
  }
  EXPECT_NE(exe.manifest.find(">true</longPathAware>"), std::string::npos);
  EXPECT_FALSE(exe.debug_information);
}

}  // namespace platform::testing
