/*
 * Turns the kit's icon and button choices into MB_ flags and shows a blocking MessageBoxW. The box
 * is owned by the top-level window of whatever has the keyboard focus, or by none. Title and text
 * are widened before the call. The button the user pressed is then mapped back to the kit's
 * answer.
 */
#include "platform/ui/win32/message_box.h"

#include <windows.h>

#include "platform/os/win32/win32_text.h"
#include "platform/ui/win32/focus_owner.h"

namespace qv::ui::win32 {
unsigned messageBoxFlags(MessageIcon icon, MessageButtons buttons) {
  unsigned flags = 0;
  // MessageIcon::None adds no icon, and MessageButtons::Ok adds MB_OK, which is zero, so None with
  // Ok gives flags 0.
  switch (icon) {
    case MessageIcon::None:
      break;
    case MessageIcon::Warning:
      flags |= MB_ICONWARNING;
      break;
    case MessageIcon::Question:
      flags |= MB_ICONQUESTION;
      break;
    case MessageIcon::Information:
      flags |= MB_ICONINFORMATION;
      break;
    case MessageIcon::Error:
      flags |= MB_ICONERROR;
      break;
  }
  switch (buttons) {
    case MessageButtons::Ok:
      flags |= MB_OK;
      break;
    case MessageButtons::OkCancel:
      flags |= MB_OKCANCEL;
      break;
    case MessageButtons::YesNo:
      flags |= MB_YESNO;
      break;
    case MessageButtons::YesNoCancel:
      flags |= MB_YESNOCANCEL;
      break;
  }
  return flags;
}

MessageAnswer showMessageBox(std::string_view text, std::string_view title, MessageIcon icon,
                             MessageButtons buttons) {
  const int answer = MessageBoxW(focusOwner(), os::win32::widen(text).c_str(),
                                 os::win32::widen(title).c_str(), messageBoxFlags(icon, buttons));
  switch (answer) {
    case IDOK:
      return MessageAnswer::Ok;
    case IDYES:
      return MessageAnswer::Yes;
    case IDNO:
      return MessageAnswer::No;
    case IDCANCEL:
      return MessageAnswer::Cancel;
    // MessageBoxW gives 0 when the box cannot be shown. YesNo has no Cancel to fall back on, so it
    // answers No.
    default:
      return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
  }
}

}  // namespace qv::ui::win32
