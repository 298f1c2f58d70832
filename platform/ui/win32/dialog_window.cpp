#include "platform/ui/win32/dialog_window.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/ui/dialog_proc.h"
#include "platform/ui/enter_key.h"
#include "platform/ui/win32/model_text.h"
#include "platform/ui/win32/picture_image.h"
#include "platform/ui/win32/win32_ui.h"

namespace qv::ui::win32 {
namespace {

bool isMultiLineEdit(const ControlState& c) {
  return c.kind() == ControlKind::Edit && c.has(cs::kMultiLine);
}

// Controls whose window text is the model's text.
bool showsText(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
    case ControlKind::Edit:
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
    case ControlKind::Group:
      return true;
    default:
      return false;
  }
}

}  // namespace

void DialogWindow::attach(HWND hwnd) {
  hwnd_ = hwnd;
  syncAll();
  createWebBrowsers();
}

void DialogWindow::detach() {
  hwnd_ = nullptr;
  pictures_.release();
  for (HICON* icon : {&bigIcon_, &smallIcon_}) {
    if (*icon) DestroyIcon(*icon);
    *icon = nullptr;
  }
  iconShown_.clear();
}

// --- the web view ---

void DialogWindow::createWebBrowsers() {
  for (const ControlState& c : dialog_.controls()) {
    HWND place = c.kind() == ControlKind::WebView ? control(c.id()) : nullptr;
    if (!place) continue;
    const int id = c.id();
    WebBrowserEvents events;
    // The control's events come through COM from its own frames: a
    // failure is kept, never thrown back into them.
    events.navigateError = [this, id] {
      if (ui_.tunnel().failed()) return;
      ui_.tunnel().shielded(
          [&] { dialog_.proc().onWebViewEvent(dialog_, id, WebViewEvent::NavigateError); });
    };
    events.navigated = [this, id](const std::wstring& url) {
      if (url.empty() || ui_.tunnel().failed()) return;
      ui_.tunnel().shielded([&] { dialog_.setUrl(id, fromWide(url, texts())); });
    };
    // Without the control the web view stays an empty window; the dialog
    // works on.
    if (auto host = WebBrowserHost::create(place, std::move(events))) {
      webBrowsers_[id] = std::move(host);
    }
  }
}

WebBrowserHost* DialogWindow::webBrowser(int id) {
  auto it = webBrowsers_.find(id);
  return it == webBrowsers_.end() ? nullptr : it->second.get();
}

void DialogWindow::navigate(int id, std::string_view url, std::string_view headers) {
  WebBrowserHost* browser = webBrowser(id);
  if (!browser) return;
  // Each extra header line ends with CR LF.
  std::wstring lines = toWide(headers, texts());
  if (!lines.empty() && !lines.ends_with(L"\r\n")) lines += L"\r\n";
  browser->navigate(toWide(url, texts()), lines);
}

void DialogWindow::stopLoading(int id) {
  if (WebBrowserHost* browser = webBrowser(id)) browser->stop();
}

void DialogWindow::reload(int id) {
  if (WebBrowserHost* browser = webBrowser(id)) browser->reload();
}

void DialogWindow::syncAll() {
  syncTitle();
  for (const ControlState& c : dialog_.controls()) syncControl(c.id());
  syncSystemMenu();
  syncIcon();
}

std::string DialogWindow::controlText(HWND h) const {
  const int length = GetWindowTextLengthW(h);
  std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
  const int got = GetWindowTextW(h, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return fromWide(text, texts());
}

void DialogWindow::syncTitle() {
  if (hwnd_) SetWindowTextW(hwnd_, toWide(dialog_.title(), texts()).c_str());
}

void DialogWindow::syncItems(const ControlState& c, HWND h) {
  const bool combo = c.kind() == ControlKind::Combo;
  std::vector<std::string>& shown = shownItems_[c.id()];
  if (shown != c.items) {
    // Inserted at their places, so the list keeps the model's order (a
    // sorted box's own sorting would not be the kit's).
    SendMessageW(h, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const std::wstring item = toWide(c.items[i], texts());
      SendMessageW(h, combo ? CB_INSERTSTRING : LB_INSERTSTRING, i,
                   reinterpret_cast<LPARAM>(item.c_str()));
    }
    shown = c.items;
  }
  const auto selected = static_cast<WPARAM>(c.selected);
  if (combo) {
    if (SendMessageW(h, CB_GETCURSEL, 0, 0) != c.selected)
      SendMessageW(h, CB_SETCURSEL, selected, 0);
    if (c.has(cs::kDropDownEdit) && controlText(h) != c.text) {
      SetWindowTextW(h, toWide(c.text, texts()).c_str());
    }
  } else if (SendMessageW(h, LB_GETCURSEL, 0, 0) != c.selected) {
    SendMessageW(h, LB_SETCURSEL, selected, 0);
  }
}

void DialogWindow::syncControl(int id) {
  const ControlState* c = dialog_.find(id);
  HWND h = control(id);
  if (!c || !h) return;
  ++muted_;
  if (showsText(c->kind()) && controlText(h) != c->text) {
    const std::wstring text = toWide(c->text, texts());
    SetWindowTextW(h, (isMultiLineEdit(*c) ? withCrLf(text) : text).c_str());
  }
  switch (c->kind()) {
    case ControlKind::Check:
    case ControlKind::Radio:
      SendMessageW(h, BM_SETCHECK, c->checked ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case ControlKind::Combo:
    case ControlKind::List:
      syncItems(*c, h);
      break;
    case ControlKind::Edit: {
      const auto start = wideOffset(c->text, c->selStart, texts());
      const auto end = wideOffset(c->text, c->selEnd, texts());
      SendMessageW(h, EM_SETSEL, start, static_cast<LPARAM>(end));
      break;
    }
    case ControlKind::Progress:
      SendMessageW(h, PBM_SETRANGE32, static_cast<WPARAM>(c->rangeMin), c->rangeMax);
      SendMessageW(h, PBM_SETPOS, static_cast<WPARAM>(c->position), 0);
      break;
    case ControlKind::Icon:
    case ControlKind::Bitmap:
      pictures_.show(hwnd_, h, *c);
      break;
    default:
      break;
  }
  if (IsWindowEnabled(h) != (c->enabled ? TRUE : FALSE)) EnableWindow(h, c->enabled);
  const bool shown = (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
  if (shown != c->visible) ShowWindow(h, c->visible ? SW_SHOWNA : SW_HIDE);
  --muted_;
}

void DialogWindow::syncFocus(int id) {
  HWND h = control(id);
  if (!h) return;
  ++muted_;
  SetFocus(h);
  --muted_;
}

void DialogWindow::syncIcon() {
  if (!hwnd_ || dialog_.icon().empty() || dialog_.icon() == iconShown_) return;
  // The window keeps using an icon until it is given another, so the old
  // ones go only after the new ones are in place.
  const HICON oldBig = bigIcon_, oldSmall = smallIcon_;
  bigIcon_ = drawPictureIcon(art::PictureKind::Icon, dialog_.icon(), GetSystemMetrics(SM_CXICON),
                             GetSystemMetrics(SM_CYICON));
  smallIcon_ = drawPictureIcon(art::PictureKind::Icon, dialog_.icon(),
                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
  if (oldBig) DestroyIcon(oldBig);
  if (oldSmall) DestroyIcon(oldSmall);
  iconShown_ = dialog_.icon();
}

void DialogWindow::syncSystemMenu() {
  // The program's items come after the system's own and bring their own
  // separator; items are only ever appended.
  if (!hwnd_ || !(GetWindowLongW(hwnd_, GWL_STYLE) & WS_SYSMENU)) return;
  HMENU menu = GetSystemMenu(hwnd_, FALSE);
  if (!menu) return;
  const auto& items = dialog_.systemMenu();
  for (; systemMenuItems_ < items.size(); ++systemMenuItems_) {
    const Dialog::MenuItem& item = items[systemMenuItems_];
    if (item.text.empty()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command),
                  toWide(item.text, texts()).c_str());
    }
  }
}

void DialogWindow::setVisible(bool visible) {
  if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

void DialogWindow::paintNow(int id) {
  HWND h = id ? control(id) : hwnd_;
  if (!h || !IsWindowVisible(h)) return;
  RedrawWindow(h, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  UpdateWindow(h);
}

// --- timers and posted commands ---

void DialogWindow::setTimer(int timerId, int ms) {
  if (hwnd_) {
    SetTimer(hwnd_, static_cast<UINT_PTR>(timerId),
             static_cast<UINT>(std::max(ms, kMinTimerPeriodMs)), nullptr);
  }
}

void DialogWindow::killTimer(int timerId) {
  if (hwnd_) KillTimer(hwnd_, static_cast<UINT_PTR>(timerId));
}

void DialogWindow::postCommand(int id) {
  // As a menu or accelerator command: no control sent it.
  if (hwnd_) PostMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// --- keys and the window menu ---

// A script's `key enter`. A person's Enter goes through the dialog manager
// (IsDialogMessageW, the modal loop), Windows' own rule.
void DialogWindow::pressEnter() {
  const EnterKey enter = enterKey(dialog_);
  if (enter.effect == EnterKey::Effect::LineBreak) {
    // Typed into the edit control, which tells the model through EN_CHANGE.
    if (HWND h = control(enter.id)) {
      SendMessageW(h, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\r\n"));
    }
  } else if (enter.effect == EnterKey::Effect::Command) {
    dialog_.proc().onCommand(dialog_, enter.id);
  }
}

void DialogWindow::pressEscape() {
  dialog_.proc().onCommand(dialog_, kIdCancel);
}

void DialogWindow::systemCommand(int command) {
  if (hwnd_) SendMessageW(hwnd_, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
}

// --- user input as a script performs it ---

void DialogWindow::userFocus(int id) {
  dialog_.userFocus(id);
  syncFocus(id);
}

void DialogWindow::userType(int id, const std::string& utf8Text) {
  const ControlState* c = dialog_.find(id);
  HWND h = control(id);
  if (!c || !h) return;
  userFocus(id);
  // The script's text is UTF-8; the control gets it as a paste would, and
  // its EN_CHANGE (CBN_EDITCHANGE) puts it into the model.
  const std::string model = fromUtf8(utf8Text, texts());
  const std::wstring text = toWide(model, texts());
  SetWindowTextW(h, (isMultiLineEdit(*c) ? withCrLf(text) : text).c_str());
  // A window text set from outside raises no CBN_EDITCHANGE; the model
  // hears of it here as well.
  dialog_.userSetText(id, model);
}

void DialogWindow::userSelect(int id, int index) {
  const ControlState* c = dialog_.find(id);
  HWND h = control(id);
  if (!c || !h) return;
  userFocus(id);
  const bool combo = c->kind() == ControlKind::Combo;
  SendMessageW(h, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // A selection set by message notifies nobody; the owner hears of it as
  // from the user's click.
  const int code = combo ? CBN_SELCHANGE : LBN_SELCHANGE;
  SendMessageW(hwnd_, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(h));
}

void DialogWindow::userClick(int id) {
  if (HWND h = control(id)) {
    userFocus(id);
    SendMessageW(h, BM_CLICK, 0, 0);
  }
}

void DialogWindow::userCaret(int id, std::size_t start, std::size_t end) {
  userFocus(id);
  dialog_.userSetCaret(id, start, end);
  syncControl(id);
}

// --- the dialog procedure ---

void DialogWindow::onCommand(int id, int code, HWND from) {
  if (!from) {
    // A posted command, a menu item, or Escape's cancel without a button.
    dialog_.proc().onCommand(dialog_, id);
    return;
  }
  const ControlState* c = dialog_.find(id);
  if (!c || muted_) {
    if (!c && code == BN_CLICKED) dialog_.proc().onCommand(dialog_, id);
    return;
  }
  switch (c->kind()) {
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      if (code != BN_CLICKED) return;
      // A radio button released by its group is not clicked.
      if (c->kind() == ControlKind::Radio && SendMessageW(from, BM_GETCHECK, 0, 0) != BST_CHECKED) {
        return;
      }
      dialog_.userFocus(id);
      if (c->kind() != ControlKind::Button) dialog_.userClickState(id);
      dialog_.proc().onCommand(dialog_, id);
      break;
    case ControlKind::Edit:
      if (code == EN_CHANGE) dialog_.userSetText(id, controlText(from));
      if (code == EN_SETFOCUS) dialog_.userFocus(id);
      break;
    case ControlKind::Combo:
      if (code == CBN_SELCHANGE) {
        const auto index = static_cast<int>(SendMessageW(from, CB_GETCURSEL, 0, 0));
        if (index != c->selected) dialog_.userSetSelection(id, index);
      } else if (code == CBN_EDITCHANGE) {
        dialog_.userSetText(id, controlText(from));
      } else if (code == CBN_SETFOCUS) {
        dialog_.userFocus(id);
      }
      break;
    case ControlKind::List:
      if (code == LBN_SELCHANGE) {
        const auto index = static_cast<int>(SendMessageW(from, LB_GETCURSEL, 0, 0));
        if (index != c->selected) dialog_.userSetSelection(id, index);
      } else if (code == LBN_SETFOCUS) {
        dialog_.userFocus(id);
      }
      break;
    default:
      break;
  }
}

bool DialogWindow::handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wparam);
      const int code = HIWORD(wparam);
      onCommand(id, code, reinterpret_cast<HWND>(lparam));
      return true;
    }
    case WM_TIMER:
      dialog_.proc().onTimer(dialog_, static_cast<int>(wparam));
      return true;
    case WM_SYSCOMMAND: {
      const int command = static_cast<int>(wparam);
      if (dialog_.proc().onSysCommand(dialog_, command)) return true;
      if ((command & kScCommandMask) == kScClose) {
        dialog_.proc().onCommand(dialog_, kIdCancel);
        return true;
      }
      return false;
    }
    case WM_DESTROY:
      // The controls go before their windows do.
      webBrowsers_.clear();
      return false;
    case WM_WINDOWPOSCHANGING: {
      // The dialog manager shows a modal dialog when its queue first runs
      // empty; one that the model keeps hidden stays hidden.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      if (!dialog_.isVisible()) pos->flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
      return false;
    }
    default:
      return false;
  }
}

}  // namespace qv::ui::win32
