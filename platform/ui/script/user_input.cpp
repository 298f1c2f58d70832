/*
 * Performs one user action read from the script, chosen by its verb. Focus, text, selection,
 * clicks, keys, carets, system commands, links, waits and pictures go through the backend's
 * UserInput. Check boxes, dumps, timer ticks and navigation errors act on the dialog model
 * directly. The result is the wait to apply before the next line, nonzero only for a wait.
 */
#include "platform/ui/script/user_input.h"

#include "platform/ui/script/transcript_events.h"

namespace qv::ui::script {

long long performUserAction(ScriptReader& reader, Dialog& dialog, UserInput& input,
                            Transcript& transcript) {
  // The reader gives the action together with the control id it resolved.
  const ScriptReader::UserAction action = reader.takeUserAction(dialog);
  const Action& a = action.action;
  const int id = action.id;
  switch (a.verb) {
    case Verb::Focus:
      input.focus(id);
      break;
    case Verb::Set:
      input.type(id, a.text);
      break;
    case Verb::Select:
      input.select(id, static_cast<int>(a.a));
      break;
    case Verb::Check:
    case Verb::Uncheck:
      // Sets the model's check directly; no click and no command reach the proc.
      dialog.setChecked(id, a.verb == Verb::Check);
      break;
    case Verb::Click:
    case Verb::Press:
      input.click(id);
      break;
    case Verb::Key:
      // Any key word other than "escape" counts as Enter.
      if (a.text == "escape") {
        input.pressEscape();
      } else {
        input.pressEnter();
      }
      break;
    case Verb::Caret:
      input.caret(id, static_cast<std::size_t>(a.a), static_cast<std::size_t>(a.b));
      break;
    case Verb::Dump:
      if (transcript.enabled()) transcript.write(dialogEvent("dump", dialog));
      break;
    case Verb::Timer:
      // Ticks the timer once, whether or not it is set, and does not touch the clock.
      dialog.proc().onTimer(dialog, a.id);
      break;
    case Verb::Wait:
      return input.wait(a.a);
    case Verb::SysCommand:
      input.systemCommand(a.id);
      break;
    case Verb::Navigated:
      input.followLink(id, a.text);
      break;
    case Verb::NavigateError:
      dialog.proc().onWebViewEvent(dialog, id, WebViewEvent::NavigateError);
      break;
    case Verb::Screenshot:
    case Verb::Screen:
      // A picture error is reported as a script failure at the action's line.
      if (const std::optional<std::string> error = input.picture(a.verb, a.text)) {
        reader.fail(a.line, *error);
      }
      break;
    // Other verbs do nothing and wait 0.
    default:
      break;
  }
  return 0;
}

}  // namespace qv::ui::script
