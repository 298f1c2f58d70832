// PARAM-SMS-SMTP2: phone number, user and password of an SMS gateway reached
// by e-mail.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// Uses the same showGatewayAccount and readGatewayAccount helpers, on the same AnswerStore, as the
// HTTP gateway page.
class SmsSmtpAccountPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};

void SmsSmtpAccountPage::fill(ui::Dialog& dialog) {
  showGatewayAccount(dialog, ctx().state.answers);
}

bool SmsSmtpAccountPage::accept(ui::Dialog& dialog) {
  // The helper writes the answers itself; a non-empty message is what refuses the page.
  const std::string_view missing = readGatewayAccount(dialog, ctx().state.answers);
  if (!missing.empty()) return refuse(missing);
  return true;
}

int runParamSmsSmtp2Page(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<SmsSmtpAccountPage>(ctx, param, res::kParamSmsSmtp2);
}

}  // namespace qv::wizard
