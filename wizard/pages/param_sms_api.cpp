// PARAM-SMS-API: the API ID that the SMS gateway provider allocated.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// A page for the single grouped answer smsApiId; fill shows no question or help.
class SmsApiPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};

void SmsApiPage::fill(ui::Dialog& dialog) {
  showIfStored(dialog, ids::sms_api::kApiId, ctx().state.answers.smsApiId);
}

bool SmsApiPage::accept(ui::Dialog& dialog) {
  AnswerStore& a = ctx().state.answers;
  // The ID is stored before it is checked, so an empty entry clears the stored ID even though the
  // page is refused.
  a.smsApiId = readText(dialog, ids::sms_api::kApiId, cap::kSmsApiId);
  if (a.smsApiId.empty()) return refuse(msg::kSmsApiIdMissing);
  return true;
}

int runParamSmsApiPage(WizardContext& ctx, TemplateParam& param) {
  // Opens the PARAM-SMS-API dialog with an SmsApiPage.
  return runParamPage<SmsApiPage>(ctx, param, res::kParamSmsApi);
}

}  // namespace qv::wizard
