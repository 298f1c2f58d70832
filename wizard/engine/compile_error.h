// The compile error report: what the COMPILE_ERROR dialog shows. The one
// part of the engine that knows a dialog: it fills that dialog's fields.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/ui.h"

namespace qv::wizard {

// Tag and error texts are kept to 999 characters.
inline constexpr std::size_t kReportTextCapacity = 1000;

struct CompileReport {
  std::string templatePath;
  std::int32_t lineNumber = 0;
  std::string tagText;
  std::string errorText;
};

// Shows the report through the kit; OK ends it (with Abort: nothing to decide).
void showCompileReport(ui::Ui& ui, const CompileReport& report);

}  // namespace qv::wizard
