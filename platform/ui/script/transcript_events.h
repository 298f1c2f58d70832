// The transcript's event objects for dialogs, controls, timers, web views,
// message boxes and file dialogs, shared by every backend that writes a
// transcript.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/script/json_line.h"
#include "platform/ui/ui.h"

namespace qv::ui::script {

const char* kindName(ControlKind kind);
// A control's members as `controls` lists them; its texts in `o`'s encoding.
void addControlMembers(JsonObject& o, const ControlState& c);
// `open` or `dump`: the dialog with all its controls, its texts in the
// encoding of the dialog's kit.
JsonObject dialogEvent(const char* event, const Dialog& dialog);

// `close`: the dialog named `dialog` has gone with `result`.
JsonObject closeEvent(std::string_view dialog, int result);
// `show`: a hidden dialog shows.
JsonObject showEvent(const Dialog& dialog);
// `repaint`: the dialog painted at once; a control's members when `id` names
// one (0: the whole dialog).
JsonObject repaintEvent(const Dialog& dialog, int id);
// `progress`: the position of progress bar `id`.
JsonObject progressEvent(const Dialog& dialog, int id);
// `timer`, `kill-timer`: a dialog's timer set to `ms` / killed.
JsonObject timerEvent(int timerId, int ms);
JsonObject killTimerEvent(int timerId);
// `navigate`: a web view asks for `url`.
JsonObject navigateEvent(std::string_view url, std::string_view headers);
// `sleep`: a handler blocks for `ms`.
JsonObject sleepEvent(int ms);
// `clipboard`: the program puts `text` (bytes of `texts`) on the clipboard.
JsonObject clipboardEvent(std::string_view text, TextEncoding texts);

const char* iconName(MessageIcon icon);
struct ButtonsInfo {
  const char* name;
  std::vector<std::pair<std::string_view, MessageAnswer>> answers;
};
ButtonsInfo buttonsInfo(MessageButtons buttons);

// `texts`: the encoding of the request's texts and of the answer.
JsonObject fileEvent(const OpenFileRequest& request, const std::optional<std::string>& answer,
                     TextEncoding texts);
JsonObject folderEvent(std::string_view title, const std::optional<std::string>& answer,
                       TextEncoding texts);

// The text of a control as shown: "&&" shows as "&", a single "&" marks the
// mnemonic and is not shown.
std::string shownText(std::string_view text);

}  // namespace qv::ui::script
