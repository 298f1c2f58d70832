/*
 * Runs the template header page. On opening, it fills the header field with text read from the
 * template. Next and Back end the page with their results, and Cancel asks before quitting.
 */
#include "wizard/shell/header_info.h"

#include "wizard/core/wizard_texts.h"
#include "wizard/engine/header_reader.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"
#include "wizard/shell/quit_question.h"

namespace qv::wizard {
namespace {

class HeaderProc final : public ui::DialogProc {
 public:
  explicit HeaderProc(WizardContext& ctx) : ctx_(ctx) {}

  void onInit(ui::Dialog& dialog) override {
    // A template without a readable header leaves the field empty.
    if (auto text = readTemplateHeader(ctx_.state, ctx_.ui())) {
      dialog.setText(ids::kHeaderText, *text);
    }
  }

  void onCommand(ui::Dialog& dialog, int id) override {
    switch (id) {
      case ids::kNext:
        dialog.end(kPageNext);
        break;
      case ids::kBack:
        dialog.end(kPageBack);
        break;
      case ids::kCancel:
        // On Yes, quitIfConfirmed ends the dialog itself; on No, the page stays open.
        quitIfConfirmed(ctx_, dialog, texts::kCancelQuestion);
        break;
      default:
        break;
    }
  }

 private:
  WizardContext& ctx_;
};

}  // namespace

int runHeaderPage(WizardContext& ctx) {
  HeaderProc proc(ctx);
  return ctx.ui().runModal(res::kHeaderInfo, proc);
}

}  // namespace qv::wizard
