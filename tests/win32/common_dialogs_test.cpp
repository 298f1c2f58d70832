// Message boxes, the open-file dialog, the folder browser and the clipboard
// of the Windows backend under Wine (with Xvfb): a box is owned by the focus
// window's dialog, shows the text and title given, and answers with the
// button pressed; the open-file dialog gives the file typed into it and the
// folder browser the folder selected in it, or nothing when cancelled;
// clipboard text comes back byte for byte.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <shlobj.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/ui/win32/browse_folder.h"
#include "platform/ui/win32/clipboard.h"
#include "platform/ui/win32/message_box.h"
#include "platform/ui/win32/open_file.h"
#include "tests/os/temp_folder.h"

namespace qv::ui::win32 {
namespace {

TEST(Win32Clipboard, TextComesBackByteForByte) {
  for (const std::string& text : {std::string("<$$SERVER>"), std::string("two\r\nlines"),
                                  std::string("caf\xe9"), std::string()}) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(setClipboardText(text));
    EXPECT_EQ(clipboardText(), text);
  }
}

TEST(Win32MessageBox, IconsAndButtonsAreTheSystemsFlags) {
  EXPECT_EQ(messageBoxFlags(MessageIcon::Warning, MessageButtons::Ok),
            static_cast<unsigned>(MB_ICONWARNING | MB_OK));
  EXPECT_EQ(messageBoxFlags(MessageIcon::Question, MessageButtons::YesNo),
            static_cast<unsigned>(MB_ICONQUESTION | MB_YESNO));
  EXPECT_EQ(messageBoxFlags(MessageIcon::Information, MessageButtons::OkCancel),
            static_cast<unsigned>(MB_ICONINFORMATION | MB_OKCANCEL));
  EXPECT_EQ(messageBoxFlags(MessageIcon::Error, MessageButtons::YesNoCancel),
            static_cast<unsigned>(MB_ICONERROR | MB_YESNOCANCEL));
  EXPECT_EQ(messageBoxFlags(MessageIcon::None, MessageButtons::Ok), 0u);
}

// What another thread saw of the box before it pressed a button.
struct SeenBox {
  std::wstring text;
  HWND owner = nullptr;
};

// Waits for the box titled `title`, reads it and presses `button`.
void pressWhenShown(const wchar_t* title, int button, SeenBox& seen, std::atomic<bool>& done) {
  for (int i = 0; i < 200 && !done; ++i) {
    if (HWND box = FindWindowW(L"#32770", title)) {
      wchar_t text[256] = {};
      GetDlgItemTextW(box, 0xFFFF, text, 256);  // the message's static control
      seen.text = text;
      seen.owner = GetWindow(box, GW_OWNER);
      PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      return;
    }
    Sleep(50);
  }
}

TEST(Win32MessageBox, OwnedByTheFocusWindowsDialogAndAnsweredByItsButton) {
  // A window with a focused child, as a page with the focus in a field.
  HWND page = CreateWindowExW(0, L"#32770", L"Page", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_NE(page, nullptr) << "no display? run under Xvfb (scripts/test-windows)";
  HWND field = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20, page, nullptr,
                               nullptr, nullptr);
  SetFocus(field);
  ASSERT_EQ(GetFocus(), field);

  const struct {
    MessageButtons buttons;
    int pressed;
    MessageAnswer answer;
  } cases[] = {{MessageButtons::YesNo, IDYES, MessageAnswer::Yes},
               {MessageButtons::YesNo, IDNO, MessageAnswer::No},
               {MessageButtons::Ok, IDOK, MessageAnswer::Ok},
               {MessageButtons::OkCancel, IDCANCEL, MessageAnswer::Cancel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pressed);
    SetFocus(field);
    SeenBox seen;
    std::atomic<bool> done = false;
    std::thread presser(pressWhenShown, L"Quorvel Scripting Wizard", c.pressed, std::ref(seen),
                        std::ref(done));
    const MessageAnswer answer =
        showMessageBox("Are you sure you want to quit the Wizard ...?", "Quorvel Scripting Wizard",
                       MessageIcon::Question, c.buttons);
    done = true;
    presser.join();
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(seen.text, L"Are you sure you want to quit the Wizard ...?");
    EXPECT_EQ(seen.owner, page);
  }
  DestroyWindow(page);
}

TEST(Win32OpenFile, FiltersAreNulSeparatedPairs) {
  const std::wstring list =
      filterList({{"Script Templates (*.vbt)", "*.vbt"}, {"All Files (*.*)", "*.*"}});
  EXPECT_EQ(list, std::wstring(L"Script Templates (*.vbt)\0*.vbt\0All Files (*.*)\0*.*\0\0", 52));
}

// Waits for the open-file dialog titled `title`, types `name` into its file
// name field and presses `button`.
void answerFileDialog(const wchar_t* title, std::wstring name, int button,
                      std::atomic<bool>& done) {
  for (int i = 0; i < 400 && !done; ++i) {
    if (HWND dialog = FindWindowW(L"#32770", title)) {
      Sleep(200);  // let it finish its initialisation
      // The Explorer-style dialog's name field is a combo box (cmb13), the
      // old style's an edit field (edt1).
      HWND field = GetDlgItem(dialog, 0x47C);
      if (!field) field = GetDlgItem(dialog, 0x480);
      if (field) SetWindowTextW(field, name.c_str());
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      return;
    }
    Sleep(50);
  }
}

TEST(Win32OpenFile, GivesTheChosenFileOrNothingWhenCancelled) {
  os::test::TempFolder folder;
  std::string file = folder.write("Disk Space Check.vbt", "x");
  for (char& c : file) c = c == '/' ? '\\' : c;
  OpenFileRequest request;
  request.title = "Please select the template file you wish to use";
  request.filters = {{"Script Templates (*.vbt)", "*.vbt"}, {"All Files (*.*)", "*.*"}};
  request.initialFolder = folder.path();

  const struct {
    int button;
    std::optional<std::string> answer;
  } cases[] = {{IDOK, file}, {IDCANCEL, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    std::atomic<bool> done = false;
    std::thread answerer(answerFileDialog, L"Please select the template file you wish to use",
                         std::wstring(file.begin(), file.end()), c.button, std::ref(done));
    const std::optional<std::string> chosen = showOpenFileDialog(request);
    done = true;
    answerer.join();
    EXPECT_EQ(chosen, c.answer);
  }
}

// Waits for the folder browser, selects `folder` in it and presses `button`.
void answerFolderBrowser(std::wstring folder, int button, std::atomic<bool>& done) {
  for (int i = 0; i < 400 && !done; ++i) {
    if (HWND dialog = FindWindowW(L"#32770", nullptr)) {
      // The tree is filled after the dialog shows, and its first selection
      // may come after ours: wait for its items, then select until the
      // selection has held for a while.
      HWND tree = nullptr;
      for (int wait = 0; wait < 200 && !done; ++wait) {
        tree = FindWindowExW(dialog, nullptr, L"SysTreeView32", nullptr);
        if (tree && SendMessageW(tree, TVM_GETCOUNT, 0, 0) > 0) break;
        Sleep(50);
      }
      for (int again = 0; again < 5; ++again) {
        SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
        Sleep(300);
      }
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      return;
    }
    Sleep(50);
  }
}

TEST(Win32BrowseFolder, GivesTheSelectedFolderOrNothingWhenCancelled) {
  os::test::TempFolder folder;
  std::string path = folder.path();
  for (char& c : path) c = c == '/' ? '\\' : c;
  const struct {
    int button;
    std::optional<std::string> answer;
  } cases[] = {{IDOK, path}, {IDCANCEL, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    std::atomic<bool> done = false;
    std::thread answerer(answerFolderBrowser, std::wstring(path.begin(), path.end()), c.button,
                         std::ref(done));
    const std::optional<std::string> chosen =
        showFolderBrowser("Please select the directory you wish to use ...");
    done = true;
    answerer.join();
    ASSERT_EQ(chosen.has_value(), c.answer.has_value());
    if (chosen) {
      // Windows compares names without case.
      EXPECT_EQ(CompareStringOrdinal(std::wstring(chosen->begin(), chosen->end()).c_str(), -1,
                                     std::wstring(path.begin(), path.end()).c_str(), -1, TRUE),
                CSTR_EQUAL)
          << *chosen;
    }
  }
}

}  // namespace
}  // namespace qv::ui::win32
