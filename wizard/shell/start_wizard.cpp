/*
 * Runs the welcome page, the modal START-WIZARD dialog from which the user picks a template with
 * an open-file dialog. Opening the page records the installed template folder in state. Next opens
 * the chooser and ends the page with Next only once a non-empty template path is stored. Library
 * opens the scripting library address in the browser, and Cancel is left to quitIfConfirmed.
 */
#include "wizard/shell/start_wizard.h"

#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "platform/os/regular_file.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/engine/message_boxes.h"
#include "wizard/engine/messages.h"
#include "wizard/engine/run_encoding.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"
#include "wizard/shell/launching.h"
#include "wizard/shell/quit_question.h"

namespace qv::wizard {
namespace {

class WelcomeProc final : public ui::DialogProc {
 public:
  explicit WelcomeProc(WizardContext& ctx) : ctx_(ctx) {}

  void onInit(ui::Dialog&) override {
    // This is set on every opening so that chooseTemplate can start the chooser there.
    ctx_.state.templateFolder = ctx_.env.dataPath(kTemplateFolderName);
  }

  void onCommand(ui::Dialog& dialog, int id) override {
    switch (id) {
      case ids::kNext:
        chooseTemplate(dialog);
        break;
      case ids::start::kLibrary:
        openInBrowser(ctx_, kScriptingLibraryAddress);
        break;
      case ids::kCancel:
        quitIfConfirmed(ctx_, dialog, texts::kQuitQuestion);
        break;
      default:
        break;
    }
  }

 private:
  void chooseTemplate(ui::Dialog& dialog) {
    WizardState& state = ctx_.state;
    ui::OpenFileRequest request;
    request.title = std::string(texts::kTemplateDialogTitle);
    request.filters = {{"Script Templates (*.vbt)", "*.vbt"},
                       {"VBScript Files (*.vbs)", "*.vbs"},
                       {"All Files (*.*)", "*.*"}};
    request.initialName = pageTextOfPath(state, state.templatePath);
    // Start where the installed templates are, when they are there at all.
    if (os::folderExists(state.templateFolder)) {
      request.initialFolder = pageTextOfPath(state, state.templateFolder);
    }
    request.bufferCapacity = cap::kPath;
    request.pathMustExist = true;
    // A cancelled chooser falls through to the hint below instead of closing the page.
    if (auto chosen = ctx_.ui().openFile(request)) {
      std::string templatePath = pathOfPageText(state, cutToCapacity(*chosen, cap::kPath));
      // A target named on the command line would overwrite this template.
      if (!state.targetPath.empty() && os::sameFile(templatePath, state.targetPath)) {
        warn(ctx_.ui(), msg::kTemplateIsTarget);
        return;
      }
      state.templatePath = std::move(templatePath);
      // An empty converted path is still stored, but it does not end the page; it falls through to
      // the hint.
      if (!state.templatePath.empty()) {
        dialog.end(kPageNext);
        return;
      }
    }
    warn(ctx_.ui(), texts::kSelectTemplateHint);
  }

  WizardContext& ctx_;
};

}  // namespace

int runWelcomePage(WizardContext& ctx) {
  WelcomeProc proc(ctx);
  return ctx.ui().runModal(res::kStartWizard, proc);
}

}  // namespace qv::wizard
