/*
 * Constructing WorkingPage opens the working page as a modeless dialog over its owner. The
 * dialog's init hands a WorkingPageProgress to state.workingPage, and destruction clears that
 * pointer before closing the dialog. Progress text and bar are reached only through the page's
 * control ids.
 */
#include "wizard/shell/working.h"

#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

namespace id = ids::working;

void WorkingPageProgress::showProgress(bool visible) {
  // The range is set again to 0 to 100 percent each time the progress is shown.
  if (visible) page_.setProgressRange(id::kProgressBar, 0, 100);
  page_.showControl(id::kProgressText, visible);
  page_.showControl(id::kProgressBar, visible);
}

void WorkingPageProgress::showStep(std::string_view text) {
  page_.setText(id::kProgressText, text);
  page_.repaint(id::kProgressText);
}

void WorkingPageProgress::setPosition(int percent) {
  page_.setProgress(id::kProgressBar, percent);
}

void WorkingPage::Proc::onInit(ui::Dialog& dialog) {
  state_.workingPage = &progress_.emplace(dialog);
  dialog.setProgressRange(id::kProgressBar, 0, 100);
  dialog.bringToFront();
}

WorkingPage::WorkingPage(WizardContext& ctx, ui::Dialog& owner, Progress progress)
    : state_(ctx.state), proc_(ctx.state) {
  dialog_ = ctx.ui().openModeless(res::kWorking, proc_, &owner);
  if (!dialog_) return;  // the work goes on without it
  dialog_->show(true);
  if (progress == Progress::Hidden) {
    dialog_->showControl(id::kProgressText, false);
    dialog_->showControl(id::kProgressBar, false);
  }
  dialog_->repaint();
}

WorkingPage::~WorkingPage() {
  // The pointer is cleared before the dialog goes, so nothing reaches a closed page through it.
  state_.workingPage = nullptr;
  dialog_.reset();
}

}  // namespace qv::wizard
