// The exit statuses that the dialog kit itself gives a run, beside the
// program's own: the same in every backend.
#pragma once

namespace qv::ui {

// A bad setting (QV_UI, a script that cannot be read or parsed, a transcript
// that cannot be written, a backend that cannot start): one line on standard
// error, and the program never starts.
inline constexpr int kExitBadSetting = 2;
// A scripted run whose script and program disagree: the script-error line in
// the transcript and on standard error.
inline constexpr int kExitScriptFailed = 3;

}  // namespace qv::ui
