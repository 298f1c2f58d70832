/*
 * Shows a CompileReport in the COMPILE_ERROR dialog. A file-local dialog procedure copies the
 * report's four fields into the controls on init and ends the dialog on OK.
 */
#include "wizard/engine/compile_error.h"

#include "platform/base/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_proc.h"
#include "platform/ui/dialog_template.h"
#include "wizard/engine/wizard_state.h"
#include "wizard/res/dialogs/compile_error_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {
namespace {

namespace field = ids::compile_error;

class CompileErrorProc final : public ui::DialogProc {
 public:
  explicit CompileErrorProc(const CompileReport& report) : report_(report) {}

  void onInit(ui::Dialog& dialog) override {
    dialog.setText(field::kTemplate, report_.templatePath);
    // The int32 line number is cast to long to match %ld on every platform.
    dialog.setText(field::kLine, formatText("%ld", static_cast<long>(report_.lineNumber)));
    dialog.setText(field::kTag, report_.tagText);
    dialog.setText(field::kError, report_.errorText);
  }

  void onCommand(ui::Dialog& dialog, int id) override {
    // Only OK ends the dialog, always with kPageAbort; every other command is ignored.
    if (id == ui::kIdOk) dialog.end(kPageAbort);
  }

 private:
  // A reference that is valid only while the report lives; showCompileReport's modal run returns
  // before the report goes out of scope.
  const CompileReport& report_;
};

}  // namespace

void showCompileReport(ui::Ui& ui, const CompileReport& report) {
  CompileErrorProc proc(report);
  ui.runModal(res::kCompileError, proc);
}

}  // namespace qv::wizard
