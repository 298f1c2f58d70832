// The scripted backend: dialogs without windows, user input read from a
// script, every event written to a transcript, time virtual.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/posted_queue.h"
#include "platform/ui/script/script.h"
#include "platform/ui/script/script_reader.h"
#include "platform/ui/script/transcript.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_classes.h"

namespace qv::ui::script {

// The Ui that programs call, the DialogHost that dialogs report to, and the ScriptReader that
// supplies their input are one object, sharing one clock, timer list and message queue.
class ScriptUi final : public Ui, public DialogHost, public ScriptReader {
 public:
  ScriptUi(Script& script, Transcript& transcript);
  ~ScriptUi() override;

  // Ui
  int runModal(const DialogTemplate&, DialogProc&) override;
  std::unique_ptr<Dialog> openModeless(const DialogTemplate&, DialogProc&, Dialog* owner) override;
  MessageAnswer messageBox(std::string_view text, std::string_view title, MessageIcon,
                           MessageButtons) override;
  std::optional<std::string> openFile(const OpenFileRequest&) override;
  std::optional<std::string> browseFolder(std::string_view title) override;
  void setClipboardText(std::string_view text) override;
  std::string clipboardText() override { return clipboard_; }
  void sleep(int ms) override;
  // The virtual milliseconds cut to 32 bits, so the count wraps like a real tick count.
  std::uint32_t tickCount() override { return static_cast<std::uint32_t>(now_); }
  bool registerWindowClass(std::string_view className) override;
  void unregisterWindowClass(std::string_view className) override;
  std::unique_ptr<Window> createWindow(std::string_view className, std::string_view title,
                                       WindowProc&) override;
  void postQuit(int exitCode) override;
  int runMessageLoop() override;

  // DialogHost
  void dialogShown(Dialog&, bool visible) override;
  void repaint(Dialog&, int id) override;
  void progressChanged(Dialog&, int id) override;
  void setTimer(Dialog&, int timerId, int ms) override;
  void killTimer(Dialog&, int timerId) override;
  void postCommand(Dialog&, int id) override;
  void navigate(Dialog&, int id, std::string_view url, std::string_view headers) override;
  void stopLoading(Dialog&, int id) override;
  void reload(Dialog&, int id) override;
  void closed(Dialog&) override;

  Transcript& transcript() { return transcript_; }

 protected:
  const Dialog* waitingDialog() const override;

 private:
  // `due` is on the now_ clock. `period` is already raised to kMinTimerPeriodMs, and each tick
  // sets `due` to now_ plus `period`.
  struct Timer {
    Dialog* dialog;
    int id;
    int period;
    std::uint64_t due;
  };

  bool deliverDueTimer(std::uint64_t until);
  bool deliverDueTimers();
  void waitFor(Dialog& dialog, long long ms);
  class ModelInput;
  void performUserAction(Dialog& dialog);
  void writeDialog(const char* event, const Dialog& dialog);

  std::vector<Dialog*> modalStack_;  // innermost last
  std::vector<Timer> timers_;
  // Messages that dialogs and windows post, dispatched one at a time ahead of timers and user
  // input.
  PostedQueue posted_;
  // Set by postQuit; cleared only by runMessageLoop, so nested loops all see it.
  std::optional<int> quit_;
  // Virtual milliseconds, moved only by sleep, waitFor and delivered timers, never backwards.
  std::uint64_t now_ = 1000000;
  std::string clipboard_;
  WindowClasses classes_;
};

}  // namespace qv::ui::script
