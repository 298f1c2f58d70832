// Template 138, the splash window (CSplash).
#include "browser/res/resources.h"

namespace qv::browser::res {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;
namespace ds = ui::ds;

// One picture filling the whole 275 by 62 window.
constexpr ControlTemplate kSplashControls[] = {
    {kSplashPicture, ControlKind::Bitmap, kSplashBitmap, 0, 0, 275, 62},
};

// Created hidden and centred; OnInitDialog shows and paints it itself.
constexpr DialogTemplate kSplashWindow{
    "138",          "", 275, 62, ds::kModalFrame | ds::kCentered | ds::kHidden, "MS Shell Dlg", 8,
    kSplashControls};

}  // namespace

const ui::DialogTemplate& splashWindow() {
  return kSplashWindow;
}

}  // namespace qv::browser::res
