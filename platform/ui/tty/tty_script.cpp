/*
 * Lets a script act on the terminal UI. TtyUi's constructor calls attach; until then TtyScript
 * reports no waiting dialog and cannot give the terminal back. perform wraps the dialog view in a
 * ViewInput, so the shared performUserAction applies each user line through the same view calls
 * that a person's keys use. The `screen` verb writes the canvas's text to a file, and other
 * picture verbs get no answer here.
 */
#include "platform/ui/tty/tty_script.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/ui/script/user_input.h"
#include "platform/ui/tty/tty_ui.h"

namespace qv::ui::tty {

using script::Verb;

const Dialog* TtyScript::waitingDialog() const {
  // With no UI attached, no dialog counts as waiting.
  return ui_ ? ui_->innermostModal() : nullptr;
}

void TtyScript::beforeFailureReport() {
  // Restoring comes first, then every open C stream is flushed, so pending output and the failure
  // report both appear on a restored terminal.
  if (ui_) ui_->restoreTerminal();
  std::fflush(nullptr);
}

namespace {

// A person's input on the terminal's dialog view.
class ViewInput final : public script::UserInput {
 public:
  ViewInput(TtyUi* ui, DialogView& view, const Canvas& screen)
      : ui_(ui), view_(view), screen_(screen) {}
  void focus(int id) override { view_.userFocus(id); }
  void type(int id, const std::string& text) override {
    view_.userFocus(id);
    // Focus moves first, so the text lands as if it were typed into the field. The script's UTF-8
    // text is converted to the dialog's encoding before it reaches the model.
    view_.dialog().userSetText(id, fromUtf8(text, view_.texts()));
  }
  void select(int id, int index) override {
    view_.userFocus(id);
    view_.dialog().userSetSelection(id, index);
  }
  void click(int id) override { view_.userClick(id); }
  void pressEscape() override { view_.pressEscape(); }
  void pressEnter() override { view_.pressEnter(); }
  void caret(int id, std::size_t from, std::size_t to) override {
    view_.userFocus(id);
    view_.dialog().userSetCaret(id, from, to);
  }
  void systemCommand(int command) override { view_.systemCommand(command); }
  // Goes through TtyUi::follow, which sets the address and loads the page as a clicked link would.
  void followLink(int id, const std::string& url) override { ui_->follow(view_.dialog(), id, url); }
  std::optional<std::string> picture(Verb verb, const std::string& file) override {
    if (verb != Verb::Screen) return std::nullopt;  // screenshots are the desktop's
    std::FILE* out = std::fopen(file.c_str(), "w");
    const std::string text = screen_.toText();
    // The canvas text is taken even when fopen fails. A failed open and a short write both return
    // an error naming the file and errno's text, and an opened file is closed on every path.
    if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
      const std::string reason = std::strerror(errno);
      if (out) std::fclose(out);
      return "cannot write the screen to " + file + ": " + reason;
    }
    std::fclose(out);
    return std::nullopt;
  }

 private:
  TtyUi* ui_;
  DialogView& view_;
  const Canvas& screen_;
};

}  // namespace

long long TtyScript::perform(DialogView& view, const Canvas& screen) {
  ViewInput input(ui_, view, screen);
  // The result is the number of milliseconds runModal waits before the next line.
  return script::performUserAction(*this, view.dialog(), input, transcript_);
}

}  // namespace qv::ui::tty
