// The first part of the Windows dialog backend: a dialog template of the
// kit as the in-memory dialog resource that DialogBoxIndirectParamW and
// CreateDialogIndirectParamW take, so that dialog units, the font and the
// styles mean what they mean in a resource script, and every control is
// made on its own Windows class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/dialog_template.h"

namespace qv::ui::win32 {

// A DLGTEMPLATE with its DLGITEMTEMPLATEs, DWORD-aligned as Windows wants it.
// The web view is a control of the class `webViewClass`, which the backend
// registers (it hosts the WebBrowser control).
class DialogResource {
 public:
  DialogResource(const DialogTemplate& dialog, const std::wstring& webViewClass);

  // For the Indirect functions.
  const void* data() const { return words_.data(); }
  std::size_t sizeInBytes() const { return words_.size() * sizeof(std::uint16_t); }

 private:
  void add(std::uint16_t word) { words_.push_back(word); }
  void add32(std::uint32_t value);
  void addText(std::string_view text);
  void addWide(const std::wstring& text);
  void alignToDword();
  void addControl(const ControlTemplate& control, const std::wstring& webViewClass);

  std::vector<std::uint16_t> words_;
};

// The Windows styles of a dialog and of a control.
std::uint32_t dialogStyle(const DialogTemplate& dialog);
std::uint32_t dialogExtendedStyle(const DialogTemplate& dialog);
std::uint32_t controlStyle(const ControlTemplate& control);

}  // namespace qv::ui::win32
