#include "platform/ui/script/script_reader.h"

#include <cstdio>

#include "platform/ui/script/action_rules.h"
#include "platform/ui/script/script_failure.h"
#include "platform/ui/script/transcript_events.h"

namespace qv::ui::script {
namespace {

std::string controlName(int id) {
  return "control " + std::to_string(id);
}

}  // namespace

void ScriptReader::fail(int line, const std::string& message) {
  // The event is written and the transcript stopped before beforeFailureReport and the message on
  // standard error; the throw comes last, so fail never returns.
  JsonObject o = Transcript::event("script-error");
  o.add("line", line).add("message", message);
  if (const Dialog* dialog = waitingDialog()) o.add("dialog", dialog->name());
  transcript_.write(o);
  transcript_.stop();
  beforeFailureReport();
  std::fprintf(stderr, "script line %d: %s\n", line, message.c_str());
  throw ScriptFailure();
}

void ScriptReader::requireShown(const Dialog& dialog) {
  if (!dialog.isVisible()) {
    fail(nextLine(), "dialog " + std::string(dialog.name()) + " is hidden and waits for input");
  }
}

void ScriptReader::failNoDialogOpen() {
  fail(nextLine(), "the program waits for input with no dialog open");
}

void ScriptReader::takeDialogLine(const Dialog& dialog) {
  const std::string name(dialog.name());
  if (script_.atEnd()) fail(0, "the script ended while dialog " + name + " waits for input");
  const Action& next = script_.peek();
  if (next.verb != Verb::Dialog) {
    fail(next.line, "dialog " + name + " waits for input but the script does not announce it");
  }
  if (next.text != name) {
    fail(next.line,
         "the script announces dialog " + next.text + " but dialog " + name + " waits for input");
  }
  script_.take();
}

const ControlState& ScriptReader::target(const Dialog& dialog, const Action& action, int id) {
  const ControlState* c = dialog.find(id);
  const std::string what = controlName(id) + " of dialog " + std::string(dialog.name());
  // fail does not return, so c's flags are read only for a control that exists.
  if (!c) fail(action.line, "dialog " + std::string(dialog.name()) + " has no " + controlName(id));
  if (!c->visible) fail(action.line, what + " is hidden");
  if (!c->enabled) fail(action.line, what + " is disabled");
  return *c;
}

ScriptReader::UserAction ScriptReader::takeUserAction(const Dialog& dialog) {
  const std::string name(dialog.name());
  if (script_.atEnd()) fail(0, "the script ended while dialog " + name + " waits for input");
  const Action& next = script_.peek();
  // Dialog, answer, file and folder lines belong to other kinds of wait, so meeting one here means
  // the script expects something the program does not show.
  if (next.verb == Verb::Dialog) {
    fail(next.line,
         "the script announces dialog " + next.text + " but dialog " + name + " waits for input");
  }
  if (next.verb == Verb::Answer || next.verb == Verb::File || next.verb == Verb::Folder) {
    fail(next.line, std::string("the script announces a ") + verbName(next.verb) +
                        " dialog but dialog " + name + " waits for input");
  }
  const Action& a = script_.take();
  switch (a.verb) {
    case Verb::Focus:
      target(dialog, a, a.id);
      return {a, a.id};
    case Verb::Set:
      if (!takesText(target(dialog, a, a.id))) fail(a.line, controlName(a.id) + " takes no text");
      return {a, a.id};
    case Verb::Caret:
      if (!takesText(target(dialog, a, a.id)))
        fail(a.line, controlName(a.id) + " is no edit field");
      return {a, a.id};
    case Verb::Select: {
      const ControlState& c = target(dialog, a, a.id);
      if (c.kind() != ControlKind::List && c.kind() != ControlKind::Combo) {
        fail(a.line, controlName(a.id) + " is no list");
      }
      // Only the upper bound is checked here. With three entries, index 3 fails and 0 to 2 pass.
      if (a.a >= static_cast<long long>(c.items.size())) {
        fail(a.line, controlName(a.id) + " has no entry " + std::to_string(a.a));
      }
      return {a, a.id};
    }
    case Verb::Check:
    case Verb::Uncheck: {
      const ControlState& c = target(dialog, a, a.id);
      if (c.kind() != ControlKind::Check && c.kind() != ControlKind::Radio) {
        fail(a.line, controlName(a.id) + " is no check box or radio button");
      }
      return {a, a.id};
    }
    case Verb::Click:
    case Verb::Press: {
      int id = a.id;
      if (a.verb == Verb::Press) {
        const ControlState* found = nullptr;
        // The script's text is UTF-8 and template texts are in the program's encoding, so it is
        // converted before the byte comparison. A control matches on its template text or on
        // shownText of it.
        const std::string wanted = fromUtf8(a.text, dialog.ui().textEncoding());
        // The first matching clickable control in the dialog's order wins. Its id then passes the
        // same visibility and enabled checks as click.
        for (const ControlState& c : dialog.controls()) {
          if (isClickable(c.kind()) &&
              (c.tpl->text == wanted || shownText(c.tpl->text) == wanted)) {
            found = &c;
            break;
          }
        }
        if (!found) fail(a.line, "dialog " + name + " has no button \"" + a.text + "\"");
        id = found->id();
      }
      if (!isClickable(target(dialog, a, id).kind())) {
        fail(a.line, controlName(id) + " cannot be clicked");
      }
      return {a, id};
    }
    case Verb::Navigated:
    case Verb::NavigateError: {
      const ControlState* view = firstWebView(dialog);
      if (!view) fail(a.line, "dialog " + name + " has no web view");
      // view is non-null here because fail does not return.
      return {a, view->id()};
    }
    // The remaining verbs (key, dump, timer, wait, syscommand, screenshot, screen) are not checked
    // against a control and report id 0.
    default:
      return {a, 0};
  }
}

const Action& ScriptReader::expect(Verb verb, const std::string& what) {
  if (script_.atEnd()) fail(0, "the program shows " + what + " that the script does not announce");
  const Action& next = script_.peek();
  if (next.verb != verb) {
    fail(next.line,
         "the program shows " + what + " but the script's next line is " + verbName(next.verb));
  }
  return script_.take();
}

MessageAnswer ScriptReader::answerMessage(std::string_view text, std::string_view title,
                                          MessageIcon icon, MessageButtons buttons,
                                          TextEncoding texts) {
  const ButtonsInfo info = buttonsInfo(buttons);
  const std::string shown = toUtf8(text, texts);  // the failure lines are UTF-8
  const Action& a = expect(Verb::Answer, "a message box (\"" + shown + "\")");
  std::optional<MessageAnswer> answer;
  // The answer word must be one of the buttons buttonsInfo lists for this box; otherwise the run
  // fails and the message names the box's text.
  for (const auto& [word, value] : info.answers) {
    if (word == a.text) answer = value;
  }
  if (!answer) {
    fail(a.line, "the message box has no button " + a.text + " (\"" + shown + "\")");
  }
  // The event gets the raw texts and their encoding, and JsonObject converts them to UTF-8.
  JsonObject o = Transcript::event("message", texts);
  o.add("text", text).add("title", title).add("icon", iconName(icon));
  o.add("buttons", info.name).add("answer", a.text);
  transcript_.write(o);
  return *answer;
}

std::optional<std::string> ScriptReader::answerFile(const OpenFileRequest& request,
                                                    TextEncoding texts) {
  const Action& a =
      expect(Verb::File, "an open-file dialog (\"" + toUtf8(request.title, texts) + "\")");
  std::optional<std::string> answer;
  // A path longer than the dialog's buffer comes back cancelled; its bytes
  // are counted in the program's encoding.
  if (!a.cancel) {
    std::string path = fromUtf8(a.text, texts);
    // The size must stay below the capacity. With a capacity of 260, a 259-byte path is returned
    // and a 260-byte one comes back cancelled, and the event records it as cancelled.
    if (path.size() < request.bufferCapacity) answer = std::move(path);
  }
  transcript_.write(fileEvent(request, answer, texts));
  return answer;
}

std::optional<std::string> ScriptReader::answerFolder(std::string_view title, TextEncoding texts) {
  const Action& a = expect(Verb::Folder, "a folder browser (\"" + toUtf8(title, texts) + "\")");
  std::optional<std::string> answer;
  // Folder paths have no length limit. The event is written for cancelled answers too.
  if (!a.cancel) answer = fromUtf8(a.text, texts);
  transcript_.write(folderEvent(title, answer, texts));
  return answer;
}

void ScriptReader::finish() {
  // A normal end with lines left fails at the first of them and says how many remain.
  if (!script_.atEnd()) {
    const Action& a = script_.peek();
    fail(a.line, "the program ended with " + std::to_string(script_.remaining()) +
                     " script line(s) left, the first being " + verbName(a.verb));
  }
}

}  // namespace qv::ui::script
