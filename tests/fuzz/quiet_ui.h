// A dialog kit that shows nothing and counts what it was asked to show, for
// fuzz targets: every message box is answered OK, every modal dialog (the
// compile error report) ends at once.
#pragma once

#include "platform/ui/screenless_ui.h"

namespace qv::fuzz {

class QuietUi final : public ui::ScreenlessUi {
 public:
  int messages = 0;
  int dialogs = 0;

  int runModal(const ui::DialogTemplate&, ui::DialogProc&) override {
    ++dialogs;
    return 0;
  }
  ui::MessageAnswer messageBox(std::string_view, std::string_view, ui::MessageIcon,
                               ui::MessageButtons) override {
    ++messages;
    return ui::MessageAnswer::Ok;
  }
};

}  // namespace qv::fuzz
