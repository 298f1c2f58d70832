// How a script's lines meet what the program does, the same for every backend
// that a script drives: which line a waiting dialog, a message box or a file
// dialog takes, which user actions are possible on which controls, and what
// is left at the end. A mismatch ends the run through fail(), the one failure
// path of every backend.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialog.h"
#include "platform/ui/script/script.h"
#include "platform/ui/script/transcript.h"
#include "platform/ui/ui.h"

namespace qv::ui::script {

class ScriptReader {
 public:
  ScriptReader(Script& script, Transcript& transcript) : script_(script), transcript_(transcript) {}
  virtual ~ScriptReader() = default;

  // Ends the run: writes the script-error line (naming the dialog that
  // waits, if any), reports it on standard error and unwinds as
  // ScriptFailure to where the run started (runScriptFromEnvironment).
  [[noreturn]] void fail(int line, const std::string& message);

  // The line the next failure would name: the next line, 0 at the end.
  int nextLine() const { return script_.atEnd() ? 0 : script_.peek().line; }

  // A dialog waits for input: it must show, as nothing could reach a hidden
  // one; else the run fails at the next line.
  void requireShown(const Dialog& dialog);
  // The program's message loop waits with no dialog open: nothing the
  // script holds can reach it.
  [[noreturn]] void failNoDialogOpen();

  // Takes the `dialog NAME` line of a dialog that waits for the first time.
  void takeDialogLine(const Dialog& dialog);

  // Takes the next user action for a dialog that waits, checked against the
  // dialog; `id` is the control it acts on (the button `press` found, the
  // web view of `navigated`), 0 for actions on no control.
  struct UserAction {
    const Action& action;
    int id;
  };
  UserAction takeUserAction(const Dialog& dialog);

  // Answers what the program shows from the next line, which must announce
  // it, and writes its transcript line. `texts` is the encoding of the
  // program's texts; a path the script gives (UTF-8) comes back in it.
  MessageAnswer answerMessage(std::string_view text, std::string_view title, MessageIcon,
                              MessageButtons, TextEncoding texts);
  std::optional<std::string> answerFile(const OpenFileRequest& request, TextEncoding texts);
  std::optional<std::string> answerFolder(std::string_view title, TextEncoding texts);

  // The program has ended normally: lines left fail the run.
  void finish();

 protected:
  // The innermost modal dialog, named in the script-error line.
  virtual const Dialog* waitingDialog() const = 0;
  // What the backend must undo before the failure is reported (the
  // terminal given back).
  virtual void beforeFailureReport() {}

  Script& script_;
  Transcript& transcript_;

 private:
  const Action& expect(Verb verb, const std::string& what);
  const ControlState& target(const Dialog& dialog, const Action& action, int id);
};

}  // namespace qv::ui::script
