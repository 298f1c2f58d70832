// PARAM-SMTPUSER: the user and password that log on to the SMTP server.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

class SmtpUserPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};

namespace id = ids::logon;

// Shows the answers kept in the shared state, so coming back to this page shows what was last
// accepted.
void SmtpUserPage::fill(ui::Dialog& dialog) {
  const AnswerStore& a = ctx().state.answers;
  dialog.setText(id::kUser, a.userId);
  dialog.setText(id::kPassword, a.password);
}

// Each answer is stored before it is checked, so a refusal still leaves the empty value in the
// store. The user ID is checked first, and when it is empty the password field is neither read nor
// changed.
bool SmtpUserPage::accept(ui::Dialog& dialog) {
  AnswerStore& a = ctx().state.answers;
  a.userId = readText(dialog, id::kUser, cap::kUserId);
  if (a.userId.empty()) return refuse(msg::kSmtpUserMissing);
  a.password = readText(dialog, id::kPassword, cap::kPassword);
  if (a.password.empty()) return refuse(msg::kSmtpPasswordMissing);
  return true;
}

int runParamSmtpUserPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<SmtpUserPage>(ctx, param, res::kParamSmtpUser);
}

}  // namespace qv::wizard
