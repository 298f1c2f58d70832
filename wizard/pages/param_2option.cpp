// PARAM-2OPTION: one of two options; no check.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// The two-option page: radio buttons labelled from choiceLabels and option2Label, and a selection
// that ends as 1 or 2.
class OptionPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};

void OptionPage::fill(ui::Dialog& dialog) {
  const TemplateParam& p = param();
  showQuestionAndHelp(dialog);
  dialog.setText(ids::kOption1, p.choiceLabels().value_or(""));
  dialog.setText(ids::kOption2, p.option2Label().value_or(""));
  // Example: a selection of 1 or kNoSelection checks the first button; 2, or any other value,
  // checks the second.
  const bool first = p.selection == 1 || p.selection == kNoSelection;
  dialog.setChecked(ids::kOption1, first);
  dialog.setChecked(ids::kOption2, !first);
}

bool OptionPage::accept(ui::Dialog& dialog) {
  param().selection = dialog.isChecked(ids::kOption1) ? 1 : 2;
  return true;
}

// Runs PARAM-2OPTION modally on param and returns what runParamPage returns.
int runParam2OptionPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<OptionPage>(ctx, param, res::kParam2Option);
}

}  // namespace qv::wizard
