// Template 102, the main dialog (CQvbrowserDlg).
#include "browser/res/resources.h"

namespace qv::browser::res {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;
namespace cs = ui::cs;
namespace ds = ui::ds;

// Both lamps sit at the same spot and start hidden; ShowConnected and OnNavigateError each show
// one and hide the other. The banner's zero size is replaced by its picture's natural size, and
// Refresh is the default button.
constexpr ControlTemplate kBrowserControls[] = {
    {kConnectedLamp, ControlKind::Icon, kGreenLampIcon, 7, 323, 20, 20, cs::kHidden},
    {kNotConnectedLamp, ControlKind::Icon, kRedLampIcon, 7, 323, 20, 20, cs::kHidden},
    {kConnectionText, ControlKind::Static, "", 30, 329, 284, 8},
    {kBrowser, ControlKind::WebView, "", 7, 65, 549, 258, cs::kTabStop},
    {kRefresh, ControlKind::Button, "Refresh", 507, 348, 50, 14, cs::kDefault | cs::kTabStop},
    {kAutoRefresh, ControlKind::Check, "Refresh Automatically", 426, 348, 80, 14,
     cs::kPushLike | cs::kTabStop},
    {kClose, ControlKind::Button, "Close", 375, 348, 50, 14, cs::kTabStop},
    {kOtherReports, ControlKind::Button, "Other Web Reports ...", 160, 348, 81, 14, cs::kTabStop},
    {kBanner, ControlKind::Bitmap, kBannerBitmap, 0, 0, 0, 0, cs::kNaturalSize},
    {kStatusLine, ControlKind::Static, "", 7, 55, 265, 8},
    // The page buttons' radio group begins at the page label.
    {kPageLabel, ControlKind::Static, "", 320, 55, 236, 8, cs::kGroup | cs::kRight},
    {kStatusPage, ControlKind::Radio, "Status", 7, 348, 50, 14, cs::kPushLike},
    {kAlertsPage, ControlKind::Radio, "Alerts", 58, 348, 50, 14, cs::kPushLike},
    {kSummaryPage, ControlKind::Radio, "Summary", 109, 348, 50, 14, cs::kPushLike},
};

// Unlike the about box, this template has a system menu, which OnInitDialog extends with the about
// item, and a minimize box.
constexpr DialogTemplate kBrowserDialog{
    "102",
    "Quorvel Console Browser",
    564,
    369,
    ds::kCaption | ds::kSysMenu | ds::kMinimizeBox | ds::kModalFrame | ds::kAppWindow,
    "MS Shell Dlg",
    8,
    kBrowserControls};

}  // namespace

const ui::DialogTemplate& browserDialog() {
  return kBrowserDialog;
}

}  // namespace qv::browser::res
