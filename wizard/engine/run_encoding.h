// The run's encoding: decided once from the bytes of the template (or, when
// an existing script is edited, of the script), kept in the WizardState and
// handed to the dialog kit. Also the one place where a path the pages hold
// (bytes of the run's encoding) and a Linux file name (UTF-8) meet.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/code_page.h"
#include "platform/ui/ui.h"
#include "wizard/engine/wizard_state.h"

namespace qv::wizard {

// The encoding of the file's bytes (qv::EncodingDetector); Windows-1252 for a
// file that cannot be read, which is then reported by whoever reads it next.
TextEncoding encodingOfFile(const std::string& path);

// Decides the run's encoding from the file at `path` and hands it to `ui`
// (the editing route; the compiler decides from the bytes it reads).
void decideRunEncoding(WizardState& state, ui::Ui& ui, const std::string& path);
// The run's encoding, once decided, kept in the state and handed to `ui`.
void useRunEncoding(WizardState& state, ui::Ui& ui, TextEncoding encoding);
// Back to the kit's rule before a template is chosen (the welcome page).
void forgetRunEncoding(WizardState& state, ui::Ui& ui);

// A path as the pages show it and the script receives it, and back: the
// state keeps paths as the file system names them.
std::string pageTextOfPath(const WizardState& state, std::string_view path);
std::string pathOfPageText(const WizardState& state, std::string_view text);

}  // namespace qv::wizard
