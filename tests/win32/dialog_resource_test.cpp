// The kit's dialog templates as Windows dialog resources: the bytes of the
// DLGTEMPLATE, and every dialog of both programs made by
// CreateDialogIndirectParamW with each control on its Windows class, its
// text and the font of the template (run under Xvfb by scripts/test-windows:
// Wine makes windows only with a display).
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "browser/res/resources.h"
#include "platform/ui/win32/dialog_resource.h"
#include "wizard/res/resources.h"

namespace qv::ui::win32 {
namespace {

// Passed to every DialogResource as the class name for WebView controls; the second test registers
// a window class under this name so that CreateDialogIndirectParamW can create those controls, and
// expectedClass maps WebView to it.
const std::wstring kWebViewClass = L"QvWebViewHost";

// Each char becomes one wchar_t by value, so the result compares directly with the window text
// Windows returns.
std::wstring wide(std::string_view text) {
  return std::wstring(text.begin(), text.end());  // the templates are ASCII
}

// Reads the resource back as Windows lays it out.
class ResourceReader {
 public:
  // Views the resource as 16-bit words; count_ is half the byte size, so an odd trailing byte
  // would never be read.
  explicit ResourceReader(const DialogResource& resource)
      : words_(static_cast<const std::uint16_t*>(resource.data())),
        count_(resource.sizeInBytes() / 2) {}
  // Past the end it returns 0xDEAD instead of reading beyond the buffer, so a resource that is too
  // short fails the next expectation instead of crashing.
  std::uint16_t word() { return pos_ < count_ ? words_[pos_++] : 0xDEAD; }
  // Little-endian: the low word comes first, so the words 0x00C0 then 0x80C8 give 0x80C800C0.
  std::uint32_t dword() {
    const std::uint32_t low = word();
    return low | (static_cast<std::uint32_t>(word()) << 16);
  }
  // Reads a zero-terminated UTF-16 string and consumes its terminator; it also stops at the 0xDEAD
  // end marker, so a missing terminator cannot loop forever.
  std::wstring text() {
    std::wstring out;
    for (std::uint16_t c = word(); c != 0 && c != 0xDEAD; c = word()) out += wchar_t(c);
    return out;
  }
  // Rounds pos_ up to an even word index, which is a 4-byte boundary where each item template must
  // begin: 13 becomes 14, and 14 stays 14.
  void align() { pos_ += pos_ % 2; }
  // True only when every word has been consumed exactly; an overshoot from align() also reads as
  // false.
  bool atEnd() const { return pos_ == count_; }

 private:
  // Borrowed from the DialogResource, which must outlive the reader.
  const std::uint16_t* words_;
  std::size_t count_;
  std::size_t pos_ = 0;
};

// Covers each way an item is encoded: a Bitmap whose text "102" becomes an ordinal, an Edit and a
// Button on predefined class atoms, and a hidden WebView that needs a class name string.
constexpr ControlTemplate kControls[] = {
    {1900, ControlKind::Bitmap, "102", 0, 0, 60, 180},
    {1006, ControlKind::Edit, "x", 37, 100, 285, 42, cs::kMultiLine | cs::kTabStop | cs::kGroup},
    {1, ControlKind::Button, "Next ->", 270, 160, 50, 14, cs::kDefault | cs::kTabStop},
    {1000, ControlKind::WebView, "", 5, 5, 100, 100, cs::kHidden},
};
// The "&&" in the title has to survive unchanged, and the font makes the header carry DS_SETFONT,
// a point size and a face name.
constexpr DialogTemplate kDialog{"PARAM-TEXT",
                                 "Information && more",
                                 330,
                                 180,
                                 ds::kCaption | ds::kCentered | ds::kModalFrame,
                                 "MS Sans Serif",
                                 8,
                                 kControls};

// Walks the DLGTEMPLATE in order: style, extended style, item count, x, y, cx, cy, menu, class,
// title, then point size and face, followed by each aligned DLGITEMTEMPLATE.
TEST(Win32DialogResource, BytesAreADialogTemplateWithItsItems) {
  const DialogResource resource(kDialog, kWebViewClass);
  ResourceReader r(resource);
  const std::uint32_t style = r.dword();
  // DS_SETFONT comes from the font being present, and WS_POPUP and WS_VISIBLE are added on top of
  // the three template flags.
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | DS_SETFONT | DS_CENTER | DS_MODALFRAME | WS_VISIBLE),
            static_cast<std::uint32_t>(WS_POPUP | WS_CAPTION | DS_SETFONT | DS_CENTER |
                                       DS_MODALFRAME | WS_VISIBLE));
  EXPECT_EQ(style & WS_SYSMENU, 0u) << "the wizard's captions have no system menu";
  EXPECT_EQ(r.dword(), 0u);
  EXPECT_EQ(r.word(), 4);  // controls
  // The dialog's x and y are not checked.
  r.word();
  r.word();
  EXPECT_EQ(r.word(), 330);
  EXPECT_EQ(r.word(), 180);
  EXPECT_EQ(r.word(), 0);  // menu
  EXPECT_EQ(r.word(), 0);  // class
  EXPECT_EQ(r.text(), L"Information && more") << "\"&&\" is Windows's own escape";
  // Point size 8, present only because of DS_SETFONT.
  EXPECT_EQ(r.word(), 8);
  EXPECT_EQ(r.text(), L"MS Sans Serif");

  struct Item {
    std::uint16_t id;
    std::uint16_t atom;  // 0: a class name follows instead
    std::wstring className;
    std::wstring text;  // empty with `ordinal`
    std::uint16_t ordinal;
  };
  // 0x0080, 0x0081 and 0x0082 are the system atoms for Button, Edit and Static; the WebView has no
  // atom, so its class is written out as a string.
  const Item items[] = {{1900, 0x0082, L"", L"", 102},
                        {1006, 0x0081, L"", L"x", 0},
                        {1, 0x0080, L"", L"Next ->", 0},
                        {1000, 0, kWebViewClass, L"", 0}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.id);
    // The previous item's strings may end on an odd word, so every item after the header is
    // realigned first.
    r.align();
    const std::uint32_t itemStyle = r.dword();
    EXPECT_TRUE(itemStyle & WS_CHILD);
    if (item.id == 1000) {
      EXPECT_FALSE(itemStyle & WS_VISIBLE) << "hidden";
    }
    if (item.id == 1006) {
      EXPECT_TRUE(itemStyle & ES_MULTILINE && itemStyle & WS_GROUP);
    }
    if (item.id == 1) {
      // The low four bits of a button's style hold its type; kDefault must yield BS_DEFPUSHBUTTON.
      EXPECT_EQ(itemStyle & 0xF, static_cast<std::uint32_t>(BS_DEFPUSHBUTTON));
    }
    EXPECT_EQ(r.dword(), 0u);
    // The item's x, y, cx and cy are not checked.
    r.word();
    r.word();
    r.word();
    r.word();
    // In this non-extended layout the id is a single WORD.
    EXPECT_EQ(r.word(), item.id);
    if (item.atom) {
      // 0xFFFF marks that an ordinal follows instead of a string.
      EXPECT_EQ(r.word(), 0xFFFF);
      EXPECT_EQ(r.word(), item.atom);
    } else {
      EXPECT_EQ(r.text(), item.className);
    }
    if (item.ordinal) {
      EXPECT_EQ(r.word(), 0xFFFF);
      EXPECT_EQ(r.word(), item.ordinal) << "a numbered picture is an ordinal";
    } else {
      EXPECT_EQ(r.text(), item.text);
    }
    EXPECT_EQ(r.word(), 0);  // creation data
  }
  // Nothing may follow the last item's creation-data word.
  EXPECT_TRUE(r.atEnd());
}

// Returns FALSE for every message, so the dialog manager's default handling applies throughout.
INT_PTR CALLBACK noDialogProc(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// Names longer than 63 characters would be truncated; the names compared here are shorter.
std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The length GetWindowTextLengthW reports is an upper bound, so the string is shrunk to the count
// actually copied.
std::wstring textOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), int(text.size()))));
  return text;
}

// Check, Radio and Group are styles of the Button class; every kind not listed, such as Icon and
// Bitmap, is expected on Static.
std::wstring expectedClass(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
      return L"Edit";
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::Group:
      return L"Button";
    case ControlKind::Combo:
      return L"ComboBox";
    case ControlKind::List:
      return L"ListBox";
    case ControlKind::Progress:
      return PROGRESS_CLASSW;
    case ControlKind::WebView:
      return kWebViewClass;
    default:
      return L"Static";
  }
}

// 33 wizard dialogs plus the browser's about box, main dialog and splash window: 36 in all.
std::vector<const DialogTemplate*> everyDialog() {
  namespace w = wizard::res;
  return {&w::kFileExists,
          &w::kStartWizard,
          &w::kHeaderInfo,
          &w::kSaveAs,
          &w::kReady,
          &w::kWorking,
          &w::kComplete,
          &w::kParamInfo,
          &w::kCompileError,
          &w::kParamText,
          &w::kParamList,
          &w::kParamListNoEdit,
          &w::kParam2Option,
          &w::kParamFile,
          &w::kParamDirectory,
          &w::kParamRun,
          &w::kParamWavFile,
          &w::kParamMessage,
          &w::kParamSmtpConnection,
          &w::kParamSmtpUser,
          &w::kParamSyslog,
          &w::kParamEventLog,
          &w::kParamSmsApi,
          &w::kParamSmsHttp1,
          &w::kParamSmsHttp2,
          &w::kParamSmsSmtp1,
          &w::kParamSmsSmtp2,
          &w::kParamServer,
          &w::kParamDomain,
          &w::kParamOdbc,
          &w::kMsgBuilder,
          &w::kFindServer,
          &w::kFindEmailServer,
          &browser::res::aboutBox(),
          &browser::res::browserDialog(),
          &browser::res::splashWindow()};
}

TEST(Win32DialogResource, EveryDialogOfBothProgramsIsMadeOnWindowsClasses) {
  // The progress class exists only after InitCommonControlsEx, and without it a dialog holding a
  // progress control fails to create.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  // A bare class whose messages all go to DefWindowProcW is enough for the WebView items to be
  // created.
  WNDCLASSW host{};
  host.lpfnWndProc = DefWindowProcW;
  host.hInstance = GetModuleHandleW(nullptr);
  host.lpszClassName = kWebViewClass.c_str();
  ASSERT_NE(RegisterClassW(&host), 0);

  for (const DialogTemplate* dialog : everyDialog()) {
    SCOPED_TRACE(std::string(dialog->name));
    const DialogResource resource(*dialog, kWebViewClass);
    // Made hidden: Wine waits for the X server to map each shown window.
    std::vector<std::uint16_t> hidden(resource.sizeInBytes() / 2);
    // Works on a copy, so the resource itself keeps WS_VISIBLE.
    std::memcpy(hidden.data(), resource.data(), resource.sizeInBytes());
    // hidden[1] is the high word of the little-endian style DWORD; WS_VISIBLE is 0x10000000, which
    // is bit 0x1000 of that word.
    hidden[1] &= static_cast<std::uint16_t>(~(WS_VISIBLE >> 16));
    HWND window = CreateDialogIndirectParamW(
        nullptr, reinterpret_cast<const DLGTEMPLATE*>(hidden.data()), nullptr, noDialogProc, 0);
    ASSERT_NE(window, nullptr) << "no display? run under Xvfb (scripts/test-windows)";
    EXPECT_EQ(textOf(window), wide(dialog->title));
    // The dialog's client area is its size in dialog units of its font.
    RECT units{0, 0, dialog->w, dialog->h};
    // MapDialogRect scales by the font's base units, which is why the font must be applied before
    // the size can match.
    MapDialogRect(window, &units);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, units.right);
    EXPECT_EQ(client.bottom, units.bottom);
    LOGFONTW font{};
    // WM_GETFONT returns the font created from the template's DS_SETFONT face and size.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), wide(dialog->font));

    std::size_t children = 0;
    // Counts direct children only; equality with the control count means no window is missing and
    // none is extra.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      ++children;
    }
    EXPECT_EQ(children, dialog->controls.size());
    for (const ControlTemplate& control : dialog->controls) {
      SCOPED_TRACE(control.id);
      HWND item = GetDlgItem(window, control.id);
      ASSERT_NE(item, nullptr);
      if (GetDlgCtrlID(item) != control.id) continue;
      EXPECT_EQ(classOf(item), expectedClass(control.kind));
      // The text comparison covers only kinds whose window text is expected to equal the template
      // text: the four kinds excluded here are left out.
      const bool plainText =
          control.kind != ControlKind::Icon && control.kind != ControlKind::Bitmap &&
          control.kind != ControlKind::Combo && control.kind != ControlKind::List;
      // Only the first control with a given id is compared, because GetDlgItem yields a single
      // window for an id that several controls share.
      if (plainText && &control == &*std::find_if(dialog->controls.begin(), dialog->controls.end(),
                                                  [&](const ControlTemplate& c) {
                                                    return c.id == control.id;
                                                  })) {
        EXPECT_EQ(textOf(item), wide(control.text));
      }
      const auto style = static_cast<std::uint32_t>(GetWindowLongW(item, GWL_STYLE));
      // The style bit is read instead of IsWindowVisible, because the dialog itself is hidden and
      // IsWindowVisible would report every child as invisible.
      EXPECT_EQ((style & WS_VISIBLE) != 0, !(control.style & cs::kHidden));
      EXPECT_EQ(IsWindowEnabled(item) != FALSE, !(control.style & cs::kDisabled));
    }
    // Each dialog is destroyed before the next one is created.
    DestroyWindow(window);
  }
}

}  // namespace
}  // namespace qv::ui::win32
