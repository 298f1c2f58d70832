/*
 * Turns a kit dialog template into the in-memory DLGTEMPLATE word stream that the Indirect dialog
 * functions read. dialogStyle, dialogExtendedStyle and controlStyle map the kit's ds and cs flags
 * to Windows styles. The constructor writes the header, then one item per control through
 * addControl. Everything goes into one vector of 16-bit words: 32-bit values are split into two
 * words, texts become terminated UTF-16, and each control item begins on a DWORD boundary.
 */
#include "platform/ui/win32/dialog_resource.h"

#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <optional>

#include "platform/base/text.h"
#include "platform/os/win32/win32_text.h"

namespace qv::ui::win32 {
namespace {

// The predefined classes of a dialog resource, by their atoms.
constexpr std::uint16_t kButtonAtom = 0x0080;
constexpr std::uint16_t kEditAtom = 0x0081;
constexpr std::uint16_t kStaticAtom = 0x0082;
constexpr std::uint16_t kListBoxAtom = 0x0083;
constexpr std::uint16_t kComboBoxAtom = 0x0085;
// In a class or resource name field, this word means the next word is a number (an atom or
// resource id) rather than a string.
constexpr std::uint16_t kOrdinal = 0xFFFF;

bool has(std::uint32_t style, std::uint32_t flag) {
  return (style & flag) != 0;
}

// A picture's resource name that is a number is written as an ordinal.
std::optional<std::uint16_t> ordinalOf(std::string_view name) {
  // When wholeNumber gives nothing, the caller writes the name as text instead.
  return wholeNumber<std::uint16_t>(name);
}

}  // namespace

std::uint32_t dialogStyle(const DialogTemplate& dialog) {
  // DS_SETFONT is always set, so the header must always carry the point size and font name that
  // the constructor writes after the title.
  std::uint32_t style = WS_POPUP | DS_SETFONT;
  if (has(dialog.style, ds::kCaption)) style |= WS_CAPTION;
  if (has(dialog.style, ds::kSysMenu)) style |= WS_SYSMENU;
  if (has(dialog.style, ds::kMinimizeBox)) style |= WS_MINIMIZEBOX;
  if (has(dialog.style, ds::kCentered)) style |= DS_CENTER;
  if (has(dialog.style, ds::kModalFrame)) style |= DS_MODALFRAME;
  // A dialog shows when it is created unless the template marks it hidden.
  if (!has(dialog.style, ds::kHidden)) style |= WS_VISIBLE;
  return style;
}

std::uint32_t dialogExtendedStyle(const DialogTemplate& dialog) {
  return has(dialog.style, ds::kAppWindow) ? WS_EX_APPWINDOW : 0;
}

std::uint32_t controlStyle(const ControlTemplate& control) {
  const std::uint32_t flags = control.style;
  std::uint32_t style = WS_CHILD;
  // As with the dialog, a control is visible unless it is flagged hidden.
  if (!has(flags, cs::kHidden)) style |= WS_VISIBLE;
  if (has(flags, cs::kDisabled)) style |= WS_DISABLED;
  if (has(flags, cs::kGroup)) style |= WS_GROUP;
  if (has(flags, cs::kTabStop)) style |= WS_TABSTOP;
  if (has(flags, cs::kVScroll)) style |= WS_VSCROLL;
  if (has(flags, cs::kHScroll)) style |= WS_HSCROLL;
  switch (control.kind) {
    case ControlKind::Static:
      // kRight wins over kCenter; with neither flag the text is left-aligned.
      style |= has(flags, cs::kRight) ? SS_RIGHT : has(flags, cs::kCenter) ? SS_CENTER : SS_LEFT;
      break;
    case ControlKind::Edit:
      style |= WS_BORDER;
      if (has(flags, cs::kMultiLine)) style |= ES_MULTILINE;
      if (has(flags, cs::kWantReturn)) style |= ES_WANTRETURN;
      if (has(flags, cs::kPassword)) style |= ES_PASSWORD;
      if (has(flags, cs::kNumber)) style |= ES_NUMBER;
      if (has(flags, cs::kReadOnly)) style |= ES_READONLY;
      if (has(flags, cs::kAutoHScroll)) style |= ES_AUTOHSCROLL;
      if (has(flags, cs::kAutoVScroll)) style |= ES_AUTOVSCROLL;
      break;
    case ControlKind::Button:
      style |= has(flags, cs::kDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      break;
    case ControlKind::Check:
      style |= BS_AUTOCHECKBOX;
      if (has(flags, cs::kPushLike)) style |= BS_PUSHLIKE;
      break;
    case ControlKind::Radio:
      style |= BS_AUTORADIOBUTTON;
      if (has(flags, cs::kPushLike)) style |= BS_PUSHLIKE;
      break;
    case ControlKind::Group:
      style |= BS_GROUPBOX;
      break;
    case ControlKind::Combo:
      // kDropDownEdit picks the editable drop-down; otherwise the user can only choose from the
      // list. The scroll bar serves the dropped list.
      style |= (has(flags, cs::kDropDownEdit) ? CBS_DROPDOWN : CBS_DROPDOWNLIST) | WS_VSCROLL;
      if (has(flags, cs::kSort)) style |= CBS_SORT;
      break;
    case ControlKind::List:
      style |= LBS_NOTIFY | WS_BORDER | WS_VSCROLL;
      if (has(flags, cs::kSort)) style |= LBS_SORT;
      break;
    case ControlKind::Progress:
      style |= WS_BORDER;
      if (has(flags, cs::kSmooth)) style |= PBS_SMOOTH;
      break;
    case ControlKind::Icon:
      style |= SS_ICON;
      // SS_REALSIZECONTROL fits the picture to the control; kNaturalSize leaves it out so the
      // picture keeps its own size.
      if (!has(flags, cs::kNaturalSize)) style |= SS_REALSIZECONTROL;
      break;
    case ControlKind::Bitmap:
      style |= SS_BITMAP;
      if (!has(flags, cs::kNaturalSize)) style |= SS_REALSIZECONTROL;
      break;
    // The web view takes only the common styles; its behaviour comes from the backend's class.
    case ControlKind::WebView:
      break;
  }
  return style;
}

DialogResource::DialogResource(const DialogTemplate& dialog, const std::wstring& webViewClass) {
  add32(dialogStyle(dialog));
  add32(dialogExtendedStyle(dialog));
  add(static_cast<std::uint16_t>(dialog.controls.size()));
  add(0);  // x, y: placed by the backend (centred or as created)
  add(0);
  // Sizes are in dialog units, one word each.
  add(static_cast<std::uint16_t>(dialog.w));
  add(static_cast<std::uint16_t>(dialog.h));
  add(0);  // no menu
  add(0);  // the system's dialog class
  addText(dialog.title);
  // The point size comes before the face name, as DS_SETFONT requires.
  add(static_cast<std::uint16_t>(dialog.fontPoints));
  addText(dialog.font);
  for (const ControlTemplate& control : dialog.controls) addControl(control, webViewClass);
}

void DialogResource::add32(std::uint32_t value) {
  // The low word goes first, so 0x12345678 is written as 0x5678 then 0x1234.
  add(static_cast<std::uint16_t>(value & 0xFFFF));
  add(static_cast<std::uint16_t>(value >> 16));
}

void DialogResource::addWide(const std::wstring& text) {
  // On Windows wchar_t is 16 bits, so each UTF-16 unit fills exactly one word.
  for (wchar_t c : text) add(static_cast<std::uint16_t>(c));
  add(0);
}

void DialogResource::addText(std::string_view text) {
  addWide(os::win32::widen(text));
}

void DialogResource::alignToDword() {
  // Words are 2 bytes, so an even count is a 4-byte boundary: 5 words (10 bytes) get one pad word,
  // making 12 bytes.
  if (words_.size() % 2 != 0) add(0);
}

void DialogResource::addControl(const ControlTemplate& control, const std::wstring& webViewClass) {
  alignToDword();
  add32(controlStyle(control));
  // No control has an extended style.
  add32(0);
  add(static_cast<std::uint16_t>(control.x));
  add(static_cast<std::uint16_t>(control.y));
  add(static_cast<std::uint16_t>(control.w));
  add(static_cast<std::uint16_t>(control.h));
  add(static_cast<std::uint16_t>(control.id));
  switch (control.kind) {
    case ControlKind::Static:
    case ControlKind::Icon:
    case ControlKind::Bitmap:
      // The predefined classes are written as the ordinal marker and then the atom.
      add(kOrdinal);
      add(kStaticAtom);
      break;
    case ControlKind::Edit:
      add(kOrdinal);
      add(kEditAtom);
      break;
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::Group:
      add(kOrdinal);
      add(kButtonAtom);
      break;
    case ControlKind::Combo:
      add(kOrdinal);
      add(kComboBoxAtom);
      break;
    case ControlKind::List:
      add(kOrdinal);
      add(kListBoxAtom);
      break;
    case ControlKind::Progress:
      // The progress bar has no predefined atom, so its class is written by name.
      addWide(PROGRESS_CLASSW);
      break;
    case ControlKind::WebView:
      addWide(webViewClass);
      break;
  }
  const bool picture = control.kind == ControlKind::Icon || control.kind == ControlKind::Bitmap;
  // Only pictures may use an ordinal. An icon whose text is "101" becomes the marker and then 101.
  // Any other text, including a static's caption, is written as a string.
  if (const auto ordinal = picture ? ordinalOf(control.text) : std::nullopt) {
    add(kOrdinal);
    add(*ordinal);
  } else {
    addText(control.text);
  }
  // A word of zero means the item has no creation data.
  add(0);  // no creation data
}

}  // namespace qv::ui::win32
