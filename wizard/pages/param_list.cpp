// PARAM-LIST: a label chosen from the list or a text typed into its edit
// field; the script receives that text. An earlier answer is not shown again.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/pages/list_choices.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

class ListPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};

void ListPage::fill(ui::Dialog& dialog) {
  showQuestionAndHelp(dialog);
  fillChoiceList(dialog, ids::kListChoice, param());
}

bool ListPage::accept(ui::Dialog& dialog) {
  std::string text = readText(dialog, ids::kListChoice);
  if (text.empty()) return refuse(texts::kInformationMissing);
  param().setAnswer(text);
  return true;
}

int runParamListPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<ListPage>(ctx, param, res::kParamList);
}

}  // namespace qv::wizard
