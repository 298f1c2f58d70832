/*
 * Builds and runs two modal terminal dialogs: a message box, and a path chooser that picks a file
 * or browses for a folder. showMessageBox sizes its template from the wrapped text and the button
 * row, then runs it with MessageBoxProc, which ends the dialog with the id of the clicked button.
 * choosePathAsIs lays out a folder label, a path field, an entry list, a note line and OK/Cancel.
 * Its PathChooser proc keeps the current folder, refills the list whenever that folder changes and
 * leaves a normalized path in its answer. choosePath wraps the run, switching the UI to UTF-8 and
 * converting the request in and the answer back out.
 */
#include "platform/ui/tty/common_dialogs.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/base/text.h"
#include "platform/ui/tty/built_dialog.h"
#include "platform/ui/tty/canvas.h"
#include "platform/ui/tty/text_layout.h"
#include "platform/ui/tty/tty_ui.h"

namespace qv::ui::tty {
namespace {

namespace fs = std::filesystem;

// Width in cells of each message-box button. Buttons are one column apart, so n buttons take
// n*(10+1)-1 columns; three take 32.
constexpr int kButtonCols = 10;

struct BoxButton {
  int id;
  const char* text;
};

// Returns the buttons in display order, and showMessageBox makes the first one the default. A
// value outside the four cases falls past the switch to a single OK.
std::vector<BoxButton> boxButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return {{1, "OK"}};
    case MessageButtons::OkCancel:
      return {{1, "OK"}, {2, "Cancel"}};
    case MessageButtons::YesNo:
      return {{6, "&Yes"}, {7, "&No"}};
    case MessageButtons::YesNoCancel:
      return {{6, "&Yes"}, {7, "&No"}, {2, "Cancel"}};
  }
  return {{1, "OK"}};
}

// Returns the word shown above the text. It is empty for None and for any value outside the
// switch, and then showMessageBox leaves out the icon row.
const char* iconWord(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning:
      return "Warning";
    case MessageIcon::Question:
      return "Question";
    case MessageIcon::Information:
      return "Information";
    case MessageIcon::Error:
      return "Error";
    case MessageIcon::None:
      break;
  }
  return "";
}

// Ends the box only with the id of one of its own buttons, so a command from any other control
// leaves it open.
class MessageBoxProc final : public DialogProc {
 public:
  explicit MessageBoxProc(std::vector<BoxButton> buttons) : buttons_(std::move(buttons)) {}
  void onCommand(Dialog& dialog, int id) override {
    for (const BoxButton& b : buttons_) {
      if (b.id == id) return dialog.end(id);
    }
    // Escape closes a box with only OK as OK; one without Cancel stays.
    if (id == kIdCancel && buttons_.size() == 1) dialog.end(buttons_.front().id);
  }

 private:
  std::vector<BoxButton> buttons_;
};

// --- the path chooser ---

constexpr int kFolderText = 10;
constexpr int kPathField = 11;
constexpr int kEntries = 12;
constexpr int kNote = 13;

// An empty pattern string accepts every name. Otherwise each ";"-separated pattern is tried in
// turn with fnmatch, ignoring case, so "*.txt;*.md" accepts "Notes.TXT".
bool matchesFilter(const std::string& name, const std::string& patterns) {
  if (patterns.empty()) return true;
  for (const std::string_view pattern : splitFields(patterns, ";")) {
    if (::fnmatch(std::string(pattern).c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
  }
  return false;
}

// Works as a file chooser when a request is given and as a folder browser when request_ is null.
// It keeps the folder being listed in folder_ and reports the result through answer.
class PathChooser final : public DialogProc {
 public:
  PathChooser(TtyUi& ui, const OpenFileRequest* request) : ui_(ui), request_(request) {}
  // Only finish sets this. choosePathAsIs reads it after the modal run ends with OK.
  std::optional<std::string> answer;

  void onInit(Dialog& dialog) override {
    std::error_code error;
    // When this fails, the error code is set and folder_ is left as an empty path.
    folder_ = fs::current_path(error);
    if (request_ && request_->initialFolder && fs::is_directory(*request_->initialFolder, error)) {
      folder_ = fs::absolute(*request_->initialFolder, error);
    }
    if (request_) dialog.setText(kPathField, request_->initialName);
    if (DialogView* view = ui_.viewOf(dialog)) {
      // Tab in the path field first tries complete. When complete returns false, the view moves
      // the focus as usual.
      view->setTabHook(kPathField, [this, &dialog] { return complete(dialog); });
    }
    fill(dialog);
    dialog.setFocus(kPathField);
    if (ControlState* field = dialog.find(kPathField)) {
      // Puts the caret after the preset name with nothing selected, so typing appends to the name
      // instead of replacing it.
      dialog.userSetCaret(kPathField, field->text.size(), field->text.size());
    }
  }

  // OK takes the field's text, or the selected list entry when the list has the focus. A directory
  // is entered and listed, except that the folder browser returns a directory typed in the field.
  // The file chooser returns any other path, after checking its parent when pathMustExist is set.
  void onCommand(Dialog& dialog, int id) override {
    if (id == kIdCancel) return dialog.end(kIdCancel);
    if (id != kIdOk) return;
    std::string chosen = dialog.text(kPathField);
    // List entries are names relative to folder_, such as "sub/" or "../", so resolve joins them
    // to it.
    if (dialog.focusedId() == kEntries && dialog.selection(kEntries) >= 0) {
      chosen = dialog.itemText(kEntries, dialog.selection(kEntries));
    }
    const fs::path path = resolve(chosen);
    std::error_code error;
    // In folder mode, OK on an empty field chooses the folder being shown.
    if (chosen.empty() && !request_) return finish(dialog, folder_);
    if (fs::is_directory(path, error)) {
      // A folder is opened; the folder browser takes it when it is typed.
      if (!request_ && dialog.focusedId() == kPathField) return finish(dialog, path);
      // weakly_canonical folds in the "../" entry, so /home/a with "../" becomes /home.
      folder_ = fs::weakly_canonical(path, error);
      dialog.setText(kPathField, "");
      return fill(dialog);
    }
    // Folder mode accepts only directories, and the note line reports the rejected text instead of
    // ending the dialog.
    if (!request_ || chosen.empty()) return note(dialog, "No such folder: " + chosen);
    if (request_->pathMustExist && !fs::is_directory(path.parent_path(), error)) {
      return note(dialog, "The folder does not exist: " + path.parent_path().string());
    }
    finish(dialog, path);
  }

 private:
  // Resolves text against the current folder. Empty text means folder_ itself. A leading "~"
  // becomes $HOME with the two characters "~/" dropped, so "~/docs" becomes $HOME/docs. A relative
  // result is joined to folder_.
  fs::path resolve(const std::string& typed) const {
    if (typed.empty()) return folder_;
    fs::path p(typed);
    if (typed[0] == '~') {
      if (const char* home = std::getenv("HOME"))
        p = fs::path(home) / typed.substr(typed.size() > 1 ? 2 : 1);
    }
    return p.is_absolute() ? p : folder_ / p;
  }

  // lexically_normal removes "." and "x/.." parts without touching the file system, so /a/b/../c
  // becomes /a/c.
  void finish(Dialog& dialog, const fs::path& path) {
    answer = path.lexically_normal().string();
    dialog.end(kIdOk);
  }

  void note(Dialog& dialog, const std::string& text) { dialog.setText(kNote, text); }

  // Lists names that do not start with ".": directories with a trailing "/" come first, then files
  // that pass the first filter's pattern, each group sorted bytewise. Folder mode lists no files.
  // An error stops the walk and keeps the names already read, so an unreadable folder gives an
  // empty list.
  std::vector<std::string> entries(const fs::path& folder) const {
    std::vector<std::string> folders, files;
    std::error_code error;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         !error && it != end; it.increment(error)) {
      const std::string name = it->path().filename().string();
      if (name.empty() || name[0] == '.') continue;
      // A separate error code means that a failed type query treats the entry as a file instead of
      // ending the whole listing.
      std::error_code typeError;
      if (it->is_directory(typeError)) {
        folders.push_back(name + "/");
      } else if (request_ && matchesFilter(name, request_->filters.empty()
                                                     ? std::string()
                                                     : request_->filters.front().pattern)) {
        files.push_back(name);
      }
    }
    std::sort(folders.begin(), folders.end());
    std::sort(files.begin(), files.end());
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
  }

  // Shows the folder and refills the list, putting "../" first except at the root. It then
  // rewrites the note line with the filter's description or clears it, which wipes out any earlier
  // error note.
  void fill(Dialog& dialog) {
    dialog.setText(kFolderText, "Folder: " + folder_.string());
    dialog.clearItems(kEntries);
    if (folder_.has_parent_path() && folder_ != folder_.root_path())
      dialog.addItem(kEntries, "../");
    for (const std::string& name : entries(folder_)) dialog.addItem(kEntries, name);
    std::string text;
    if (request_ && !request_->filters.empty()) {
      text = "Files of type: " + request_->filters.front().description;
    }
    note(dialog, text);
  }

  // Completes the name typed so far as far as the folder's entries agree;
  // false when there was nothing to complete.
  bool complete(Dialog& dialog) {
    // Splits the text at its last "/": "src/ma" gives head "src/", kept as typed, and prefix "ma",
    // which is looked up in folder_/src.
    const std::string typed = dialog.text(kPathField);
    const std::size_t slash = typed.rfind('/');
    const std::string head =
        slash == std::string::npos ? std::string() : typed.substr(0, slash + 1);
    const std::string prefix = slash == std::string::npos ? typed : typed.substr(slash + 1);
    const fs::path folder = head.empty() ? folder_ : resolve(head);
    std::vector<std::string> matches;
    for (const std::string& name : entries(folder)) {
      if (name.rfind(prefix, 0) == 0 && name != "../") matches.push_back(name);
    }
    if (matches.empty()) return false;
    // Shrinks the first match to the prefix that all matches share, so "main.cpp" and "makefile"
    // leave "ma".
    std::string common = matches.front();
    for (const std::string& m : matches) {
      std::size_t n = 0;
      while (n < common.size() && n < m.size() && common[n] == m[n]) ++n;
      common.resize(n);
    }
    // With "ma" typed, the shared "ma" adds nothing, so the list shows "src/main.cpp" and
    // "src/makefile" instead.
    if (common.size() <= prefix.size() && matches.size() > 1) {
      // Several names go on alike: they are listed.
      dialog.clearItems(kEntries);
      for (const std::string& m : matches) dialog.addItem(kEntries, head + m);
      return true;
    }
    // A single match that is already complete returns false, so Tab moves the focus on.
    if (common.size() <= prefix.size()) return false;
    const std::string completed = head + common;
    // "src/mai" becomes "src/main.cpp". A folder match ends in "/", so the next Tab completes
    // names inside that folder.
    dialog.userSetText(kPathField, completed);
    return true;
  }

  TtyUi& ui_;
  // Null selects folder mode. Otherwise it points to the converted copy built by choosePath, which
  // outlives the modal run.
  const OpenFileRequest* request_;
  fs::path folder_;
};

}  // namespace

MessageAnswer showMessageBox(TtyUi& ui, std::string_view text, std::string_view title,
                             MessageIcon icon, MessageButtons buttons) {
  const std::vector<BoxButton> shown = boxButtons(buttons);
  // The text column is the longest line of the text wrapped at 1000 cells, at least 20 and at most
  // 60, and never narrower than the button row. A single 100-character line thus wraps within 60
  // columns.
  const int buttonsCols = static_cast<int>(shown.size()) * (kButtonCols + 1) - 1;
  const std::u32string body = decodeText(text, ui.textEncoding());
  int textCols = 20;
  for (const std::u32string& line : wrapText(body, 1000)) {
    textCols = std::max(textCols, static_cast<int>(line.size()));
  }
  textCols = std::min(textCols, 60);
  textCols = std::max(textCols, buttonsCols);
  const int textRows = std::max(1, static_cast<int>(wrapText(body, textCols).size()));
  const std::string word = iconWord(icon);
  // An icon word takes row 1, and the text then starts at row 3, below a blank row.
  const int top = word.empty() ? 1 : 3;
  BuiltDialog box("MESSAGE", std::string(title), top + textRows + 3, textCols + 4,
                  ds::kCaption | ds::kModalFrame);
  if (!word.empty()) box.add(20, ControlKind::Static, word, 1, 2, 1, textCols);
  box.add(21, ControlKind::Static, std::string(text), top, 2, textRows, textCols);
  // Centres the button row under the text: with 60 text columns and a three-button row of 32, the
  // first button starts at column 2+14=16.
  int col = 2 + (textCols - buttonsCols) / 2;
  bool first = true;
  for (const BoxButton& b : shown) {
    // Only the first button is the default and starts a group, so Enter presses it.
    box.add(b.id, ControlKind::Button, b.text, top + textRows + 1, col, 1, kButtonCols,
            cs::kTabStop | (first ? cs::kDefault | cs::kGroup : cs::kNone));
    col += kButtonCols + 1;
    first = false;
  }
  MessageBoxProc proc(shown);
  const int result = ui.runModal(box.tpl(), proc);
  // A result of 0 is read as Cancel. Any other result is cast directly to MessageAnswer, so the
  // button ids serve as its values.
  return result == 0 ? MessageAnswer::Cancel : static_cast<MessageAnswer>(result);
}

namespace {

// Runs a fixed 20x72 chooser: folder on row 1, field on row 2, a 12-row list from row 4, note on
// row 16, buttons on row 18.
std::optional<std::string> choosePathAsIs(TtyUi& ui, const OpenFileRequest* request,
                                          std::string_view title) {
  constexpr int kRows = 20, kCols = 72;
  BuiltDialog chooser(request ? "OPEN-FILE" : "BROWSE-FOLDER", std::string(title), kRows, kCols,
                      ds::kCaption | ds::kModalFrame);
  chooser.add(kFolderText, ControlKind::Static, "", 1, 2, 1, kCols - 4);
  chooser.add(kPathField, ControlKind::Edit, "", 2, 2, 1, kCols - 4,
              cs::kTabStop | cs::kAutoHScroll);
  chooser.add(kEntries, ControlKind::List, "", 4, 2, kRows - 8, kCols - 4, cs::kTabStop);
  chooser.add(kNote, ControlKind::Static, "", kRows - 4, 2, 1, kCols - 4);
  chooser.add(kIdOk, ControlKind::Button, "OK", kRows - 2, kCols - 24, 1, 10,
              cs::kTabStop | cs::kDefault);
  chooser.add(kIdCancel, ControlKind::Button, "Cancel", kRows - 2, kCols - 12, 1, 10, cs::kTabStop);
  PathChooser proc(ui, request);
  // Any result but OK, or OK without an answer, counts as cancelled.
  if (ui.runModal(chooser.tpl(), proc) != kIdOk || !proc.answer) return std::nullopt;
  return proc.answer;
}

}  // namespace

std::optional<std::string> choosePath(TtyUi& ui, const OpenFileRequest* request,
                                      std::string_view title) {
  // The chooser's own texts are file names, UTF-8 on Linux: it runs in UTF-8,
  // with the program's request converted from, and its answer into, the
  // run's encoding.
  const TextEncoding texts = ui.textEncoding();
  std::optional<OpenFileRequest> converted;
  if (request) {
    // Converts a copy, so the caller's request is left unchanged.
    converted = *request;
    converted->title = toUtf8(request->title, texts);
    for (FileFilter& f : converted->filters) f.description = toUtf8(f.description, texts);
    converted->initialName = pathForFileSystem(request->initialName, texts);
    if (request->initialFolder) {
      converted->initialFolder = pathForFileSystem(*request->initialFolder, texts);
    }
  }
  // UTF-8 holds only for the modal run. The run's encoding is restored before the answer is
  // converted back to it.
  ui.setTextEncoding(TextEncoding::Utf8);
  std::optional<std::string> chosen =
      choosePathAsIs(ui, converted ? &*converted : nullptr, toUtf8(title, texts));
  ui.setTextEncoding(texts);
  if (!chosen) return std::nullopt;
  std::string held = pathFromFileSystem(*chosen, texts);
  // A longer answer than the program's buffer counts as cancelled.
  if (request && held.size() >= request->bufferCapacity) return std::nullopt;
  return held;
}

}  // namespace qv::ui::tty
