// The transcript's event objects for dialogs, controls, message boxes and
// file dialogs, shared by every backend that writes a transcript.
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
