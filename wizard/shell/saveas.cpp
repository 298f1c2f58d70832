/*
 * Runs the save-as page, where the user names the file the generated script is written to. The
 * path field shows text in the run's encoding, so every move between the field and
 * state.targetPath goes through pageTextOfPath or pathOfPageText. Browse fills both from an
 * open-file dialog. Next checks the typed path and ends the page with None only once it is
 * accepted, and Cancel is left to quitIfConfirmed.
 */
#include "wizard/shell/saveas.h"

#include "platform/base/text.h"
#include "platform/os/paths.h"
#include "platform/os/regular_file.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/engine/message_boxes.h"
#include "wizard/engine/messages.h"
#include "wizard/engine/run_encoding.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"
#include "wizard/shell/command_line.h"
#include "wizard/shell/quit_question.h"

namespace qv::wizard {
namespace {

class SaveAsProc final : public ui::DialogProc {
 public:
  explicit SaveAsProc(WizardContext& ctx) : ctx_(ctx) {}

  void onInit(ui::Dialog& dialog) override {
    // Always prefilled with the default script name in the program folder, whatever
    // state.targetPath holds.
    dialog.setText(ids::save_as::kPath,
                   pageTextOfPath(ctx_.state, ctx_.env.programFolderPath(kDefaultScriptName)));
  }

  void onCommand(ui::Dialog& dialog, int id) override {
    switch (id) {
      case ids::kBrowse:
        browse(dialog);
        break;
      case ids::kNext:
        accept(dialog);
        break;
      case ids::kCancel:
        quitIfConfirmed(ctx_, dialog, texts::kQuitWithoutScriptQuestion);
        break;
      default:
        break;
    }
  }

 private:
  void browse(ui::Dialog& dialog) {
    ui::OpenFileRequest request;
    request.title = std::string(texts::kTargetDialogTitle);
    request.filters = {{"Scripts (*.vbs,*.ps1,*.bat)", "*.vbs;*.ps1;*.bat"},
                       {"All Files (*.*)", "*.*"}};
    request.initialName = pageTextOfPath(ctx_.state, ctx_.state.targetPath);
    request.bufferCapacity = cap::kPath;
    request.pathMustExist = true;
    // A cancelled chooser leaves both the field and targetPath unchanged.
    if (auto chosen = ctx_.ui().openFile(request)) {
      // The path is cut to the field's capacity first, so state and field hold the same path.
      const std::string shown = cutToCapacity(*chosen, cap::kPath);
      ctx_.state.targetPath = pathOfPageText(ctx_.state, shown);
      dialog.setText(ids::save_as::kPath, shown);
    }
  }

  void accept(ui::Dialog& dialog) {
    std::string& target = ctx_.state.targetPath;
    // The field holds the run's encoding; the file is named in the system's.
    std::string typed = dialog.text(ids::save_as::kPath, cap::kPath);
    // An empty field clears targetPath so that no earlier choice survives, and the page stays
    // open.
    if (typed.empty()) {
      target.clear();
      warn(ctx_.ui(), texts::kEnterFileName);
      return;
    }
    removeQuotes(typed);
    target = pathOfPageText(ctx_.state, typed);
    // This is refused because writing the script would overwrite the template it is generated
    // from.
    if (os::sameFile(target, ctx_.state.templatePath)) {
      warn(ctx_.ui(), msg::kTemplateIsTarget);
      return;
    }
    // Declining the overwrite keeps the page open with no warning, while targetPath already holds
    // the declined path.
    if (os::fileExists(target) && !askYesNo(ctx_.ui(), texts::kOverwriteQuestion)) return;
    if (!os::canReplaceFile(target)) {
      warn(ctx_.ui(), texts::kCannotAccessFile);
      return;
    }
    dialog.end(kPageNone);
  }

  WizardContext& ctx_;
};

}  // namespace

int runSaveAsPage(WizardContext& ctx) {
  SaveAsProc proc(ctx);
  return ctx.ui().runModal(res::kSaveAs, proc);
}

}  // namespace qv::wizard
