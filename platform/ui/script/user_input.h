// The user's part of a script, performed the same way on every backend. A
// backend says how a person's input reaches its dialog (its real widgets,
// or the model alone); what is alike everywhere (check boxes, dumps, timer
// ticks, navigation errors) is done here once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/ui/dialog.h"
#include "platform/ui/script/script_reader.h"
#include "platform/ui/script/transcript.h"

namespace qv::ui::script {

class UserInput {
 public:
  virtual ~UserInput() = default;
  virtual void focus(int id) = 0;
  // `text` as the script has it (UTF-8).
  virtual void type(int id, const std::string& text) = 0;
  virtual void select(int id, int index) = 0;
  virtual void click(int id) = 0;
  virtual void pressEscape() = 0;
  virtual void pressEnter() = 0;
  virtual void caret(int id, std::size_t from, std::size_t to) = 0;
  virtual void systemCommand(int command) = 0;
  // The web view reached `url` by a link of its page.
  virtual void followLink(int id, const std::string& url) = 0;
  // `wait MS`: the backends that run in real time wait before the next line
  // (the default); the scripted one lets the time pass at once and returns 0.
  virtual long long wait(long long ms) { return ms; }
  // `screenshot FILE` or `screen FILE`: nullopt when written or when the
  // backend makes no picture of that kind, else the script-error message.
  virtual std::optional<std::string> picture(Verb, const std::string& /*file*/) {
    return std::nullopt;
  }
};

// Takes the next user action of `dialog`'s script lines from `reader` and
// performs it; returns how long to wait before the next line.
long long performUserAction(ScriptReader& reader, Dialog& dialog, UserInput& input,
                            Transcript& transcript);

}  // namespace qv::ui::script
