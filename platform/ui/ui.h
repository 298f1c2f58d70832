// The dialog backend: what the programs ask of the windowing system.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/code_page.h"
#include "platform/ui/compat/main_window.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_proc.h"
#include "platform/ui/dialog_template.h"

namespace qv::ui {

enum class MessageIcon { None, Warning, Question, Information, Error };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
// The values of the Windows button ids.
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct FileFilter {
  std::string description;
  std::string pattern;  // "*.vbs;*.ps1"
};

struct OpenFileRequest {
  std::string title;
  std::vector<FileFilter> filters;  // the first is selected
  std::string initialName;          // the file buffer's text
  std::optional<std::string> initialFolder;
  std::size_t bufferCapacity = 260;  // a longer answer counts as cancelled
  bool pathMustExist = true;         // the folder must exist; the file need not
};

// The backend interface; the hidden main window and the message loop are
// its compatibility part (MainWindowHost, platform/ui/compat/main_window.h).
class Ui : public MainWindowHost {
 public:
  ~Ui() override = default;

  // The encoding of every text the program hands over and gets back: dialog
  // texts, message boxes, file dialogs' paths and the clipboard. Each backend
  // converts at its edge, between these bytes and what it shows or reads.
  // Utf8 (the valid-UTF-8 rule with its Latin-1 fallback) until a run sets
  // its own, when a template is chosen.
  void setTextEncoding(TextEncoding encoding) { textEncoding_ = encoding; }
  TextEncoding textEncoding() const { return textEncoding_; }

  // Runs a dialog modally, nested in whatever modal loop runs now; returns the
  // value it ended with (0 when a posted quit ended it).
  virtual int runModal(const DialogTemplate&, DialogProc&) = 0;
  // Opens a modeless dialog; it closes when the returned object goes.
  virtual std::unique_ptr<Dialog> openModeless(const DialogTemplate&, DialogProc&,
                                               Dialog* owner) = 0;

  // A message box owned by the window that has the focus.
  virtual MessageAnswer messageBox(std::string_view text, std::string_view title, MessageIcon,
                                   MessageButtons) = 0;
  // The chosen path, or nullopt when cancelled.
  virtual std::optional<std::string> openFile(const OpenFileRequest&) = 0;
  virtual std::optional<std::string> browseFolder(std::string_view title) = 0;

  virtual void setClipboardText(std::string_view text) = 0;
  virtual std::string clipboardText() = 0;

  // Blocks the thread; explicit repaints stay on screen, input waits.
  virtual void sleep(int ms) = 0;
  // Milliseconds since an arbitrary start, as a 32-bit count.
  virtual std::uint32_t tickCount() = 0;

 private:
  TextEncoding textEncoding_ = TextEncoding::Utf8;
};

}  // namespace qv::ui
