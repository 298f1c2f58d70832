// A script drives the Windows backend: the same script lines and transcript
// as the scripted backend, performed on the real controls from the message
// loop. The innermost modal dialog takes its next line when its queue has
// nothing else (a timer message comes only then); `wait MS` lets the loop
// run for MS milliseconds; `screenshot FILE` prints the dialog into a BMP.
// A mismatch fails as on every backend (ScriptReader::fail): the backend's
// tunnel keeps the failure and ends the loops, and the run reports it.
#pragma once

#include <windows.h>

#include <set>

#include "platform/ui/script/script.h"
#include "platform/ui/script/script_reader.h"
#include "platform/ui/script/transcript.h"
#include "platform/ui/win32/dialog_window.h"

namespace qv::ui::win32 {

class Win32Ui;

class ScriptDriver final : public script::ScriptReader {
 public:
  ScriptDriver(script::Script& script, script::Transcript& transcript)
      : ScriptReader(script, transcript) {}
  ~ScriptDriver() override;
  void attach(Win32Ui& ui) { ui_ = &ui; }

  void write(const script::JsonObject& event) { transcript_.write(event); }

  // A modal dialog is made (its loop starts) / has gone.
  void dialogStarted(DialogWindow& window);
  void dialogClosed(DialogWindow& window);
  // The program's message loop runs; a thread timer checks that it waits
  // for nothing the script could give it.
  void messageLoopStarted();
  bool isIdleCheck(const MSG& msg) const {
    return msg.message == WM_TIMER && !msg.hwnd && idleLoopCheck_ && msg.wParam == idleLoopCheck_;
  }
  void idleCheck();

  // The timer that steps a dialog through the script; its message goes to
  // step().
  bool isStepTimer(UINT_PTR id) const { return id == kStepTimer; }
  void step(DialogWindow& window);

 protected:
  const Dialog* waitingDialog() const override;

 private:
  // Far above the programs' timer ids.
  static constexpr UINT_PTR kStepTimer = 0x5C71'0000;
  void schedule(DialogWindow& window, long long ms);
  // Performs the next user line; returns the milliseconds to wait before
  // the next one.
  long long perform(DialogWindow& window);

  Win32Ui* ui_ = nullptr;
  std::set<const DialogWindow*> announced_;  // dialogs whose `dialog` line was taken
  UINT_PTR idleLoopCheck_ = 0;
};

}  // namespace qv::ui::win32
