// The pictures that a dialog's SS_ICON and SS_BITMAP controls show: drawn
// from the programs' art when a control first shows the model or its
// picture's name changes, and owned here until the dialog goes.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "platform/ui/dialog.h"

namespace qv::ui::win32 {

class PictureControls {
 public:
  PictureControls() = default;
  PictureControls(const PictureControls&) = delete;
  PictureControls& operator=(const PictureControls&) = delete;
  ~PictureControls() { release(); }

  // Gives the picture control `control` of the dialog window `dialog` the
  // picture that the model names, unless it shows it already. A control the
  // template sizes gets the picture at its size; one that keeps the
  // picture's own size gets that (a banner as wide as the dialog).
  void show(HWND dialog, HWND control, const ControlState& state);

  // Deletes the pictures (the controls are gone or going).
  void release();

 private:
  struct Shown {
    std::string name;
    HANDLE image = nullptr;
    bool icon = false;
  };
  static void destroy(HANDLE image, bool icon);

  std::map<int, Shown> shown_;
};

}  // namespace qv::ui::win32
