#pragma once
// What a Windows program file carries besides its code, read back as the
// system reads it: its icon, its version information, its manifest, and
// whether debugging information is left in it. Windows only.
#include <string>
#include <vector>

namespace platform::testing {

struct ExeResources {
  bool read = false;             // the file could be loaded as a program
  std::vector<int> icon_sizes;   // the pictures of icon 1 (256 for the largest)
  std::string manifest;          // resource 1 of the manifests, as it is
  unsigned long file_version[4] = {};
  unsigned long product_version[4] = {};
  unsigned language = 0;         // of the first translation
  unsigned code_page = 0;
  std::wstring product_name;     // in the translation 041904E3
  std::wstring file_description;
  bool debug_information = false;  // a symbol table or .debug sections
};

ExeResources ReadExeResources(const std::string& path);

// Test expectations that every program of the zip meets: icon 1 in the
// sizes from 16 to 256 pixels, a manifest naming Windows 7 to 11 and long
// path awareness, no debugging information.
void ExpectPackagedProgram(const ExeResources& exe);

}  // namespace platform::testing
