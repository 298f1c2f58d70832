// Message boxes of the Windows backend: MessageBoxW owned by the window
// that has the keyboard focus, with the kit's icons and buttons.
#pragma once

#include <string_view>

#include "platform/ui/ui.h"

namespace qv::ui::win32 {

// The MB_ flags for an icon and a set of buttons.
unsigned messageBoxFlags(MessageIcon icon, MessageButtons buttons);

// Shows the box and waits for the answer; a box that cannot be shown
// answers Cancel, or No when it has no Cancel.
MessageAnswer showMessageBox(std::string_view text, std::string_view title, MessageIcon icon,
                             MessageButtons buttons);

}  // namespace qv::ui::win32
