// Template 100, the about box (CAboutDlg).
#include "browser/res/resources.h"

namespace qv::browser::res {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;
namespace cs = ui::cs;
namespace ds = ui::ds;

// Each entry gives an id, a kind, a text or picture name, four position and size numbers and
// optional style flags. The icon's text is the name of the kWindowIcon picture, and OK uses the
// shared kIdOk id as the default button.
constexpr ControlTemplate kAboutControls[] = {
    {kAboutIcon, ControlKind::Icon, kWindowIcon, 14, 14, 20, 20},
    {kAboutName, ControlKind::Static, "Quorvel Console Browser", 42, 14, 158, 8},
    {kAboutSuite, ControlKind::Static, "Part of the Quorvel Console Suite", 41, 22, 134, 8},
    {kAboutVersion, ControlKind::Static, "Version 1.0", 42, 30, 158, 8},
    {kAboutNotice, ControlKind::Static, "Copyright (C) Quorvel Monitoring", 42, 44, 135, 8},
    {ui::kIdOk, ControlKind::Button, "OK", 151, 64, 50, 14,
     cs::kGroup | cs::kDefault | cs::kTabStop},
};

// Named "100", like the other templates' numbers. It has a caption and a modal frame but no
// system-menu style, and it is 208 by 85 in 8-point MS Shell Dlg.
constexpr DialogTemplate kAboutBox{"100",
                                   "About the Quorvel Console Browser",
                                   208,
                                   85,
                                   ds::kCaption | ds::kModalFrame,
                                   "MS Shell Dlg",
                                   8,
                                   kAboutControls};

}  // namespace

const ui::DialogTemplate& aboutBox() {
  return kAboutBox;
}

}  // namespace qv::browser::res
