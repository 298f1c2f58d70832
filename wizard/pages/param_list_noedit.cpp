// PARAM-LIST-NOEDIT: an entry chosen from the list; the script receives the
// entry's value. The choice is shown again when the page reopens.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/pages/list_choices.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

class ListNoEditPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};

void ListNoEditPage::fill(ui::Dialog& dialog) {
  showQuestionAndHelp(dialog);
  fillChoiceList(dialog, ids::kListChoice, param());
}

bool ListNoEditPage::accept(ui::Dialog& dialog) {
  const int chosen = dialog.selection(ids::kListChoice);
  if (chosen < 0) return refuse(texts::kInformationMissing);
  param().selection = chosen;
  return true;
}

int runParamListNoEditPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<ListNoEditPage>(ctx, param, res::kParamListNoEdit);
}

}  // namespace qv::wizard
