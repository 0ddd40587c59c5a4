#pragma once
// The user's input to our controls without a face, as a face passes it on.
#include <string>

#include "platform/controls/standard_controls.h"
#include "platform/text/cp1251.h"

namespace platform::testing {

// Typing at the end of an edit's text: each character through the key
// filter, then the edit's rules for what it keeps.
inline void TypeInto(TCustomEdit& edit, const char* utf8) {
  const std::u32string typed = [&] {
    std::u32string out;
    const std::string text(utf8);
    for (size_t i = 0; i < text.size();) {
      const unsigned char lead = static_cast<unsigned char>(text[i]);
      const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
      char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
      for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      out += cp;
      i += 1 + extra;
    }
    return out;
  }();
  for (char32_t character : typed) {
    const std::u32string kept = edit.KeyPressed(character);
    const std::string before = edit.Text();
    const std::u32string inserted = edit.Inserting(kept, before.size(), before.size());
    std::string added;
    for (char32_t cp : inserted) {
      const int byte = CodePointToCp1251(cp);
      added += static_cast<char>(byte < 0 ? '?' : byte);
    }
    if (character == U'\b' && inserted == U"\b") {
      edit.SetText(before.substr(0, before.empty() ? 0 : before.size() - 1));
      continue;
    }
    edit.SetText(before + added);
  }
}

// A click on a check box: its tick turns over, then its OnClick runs.
inline void ClickBox(TCheckBox& box) {
  box.SetChecked(!box.Checked());
  box.Click();
}

}  // namespace platform::testing
