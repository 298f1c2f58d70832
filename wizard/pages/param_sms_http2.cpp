// PARAM-SMS-HTTP2: the gateway URL with its parameters, and the result code
// and texts that tell success from failure.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/pages/sms_providers.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// Holds the request URL and the values that judge the reply, all kept in the shared answers.
class SmsHttpRequestPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};

namespace id = ids::sms_http2;

void SmsHttpRequestPage::fill(ui::Dialog& dialog) {
  const WizardState& state = ctx().state;
  const AnswerStore& a = state.answers;
  // The result code starts at 200, and a stored code overwrites it.
  dialog.setText(id::kResultCode, "200");
  // defaultGatewayUrl gets the provider, or null when the template path names none.
  dialog.setText(id::kUrl, defaultGatewayUrl(httpProviderFor(state.templatePath)));
  // Stored answers are shown after the defaults, so they take precedence.
  showIfStored(dialog, id::kUrl, a.smsHttpUrl);
  showIfStored(dialog, id::kResultCode, a.smsHttpResultCode);
  showIfStored(dialog, id::kSuccessText, a.smsHttpSuccessText);
  showIfStored(dialog, id::kFailureText, a.smsHttpFailureText);
}

bool SmsHttpRequestPage::accept(ui::Dialog& dialog) {
  AnswerStore& a = ctx().state.answers;
  a.smsHttpUrl = readText(dialog, id::kUrl, cap::kSmsHttpText);
  if (a.smsHttpUrl.empty()) return refuse(msg::kUrlMissing);
  // A code read as 0 is refused, but the URL above has already been stored.
  a.smsHttpResultCode = readNumber(dialog, id::kResultCode, kNumberFieldCapacity);
  if (a.smsHttpResultCode == 0) return refuse(msg::kResultCodeMissing);
  // Either text may be left empty: the script then does not look for it.
  a.smsHttpSuccessText = readText(dialog, id::kSuccessText, cap::kSmsHttpText);
  a.smsHttpFailureText = readText(dialog, id::kFailureText, cap::kSmsHttpText);
  return true;
}

int runParamSmsHttp2Page(WizardContext& ctx, TemplateParam& param) {
  // Opens the PARAM-SMS-HTTP2 dialog with an SmsHttpRequestPage.
  return runParamPage<SmsHttpRequestPage>(ctx, param, res::kParamSmsHttp2);
}

}  // namespace qv::wizard
