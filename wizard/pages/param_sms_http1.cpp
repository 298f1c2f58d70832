// PARAM-SMS-HTTP1: an SMS gateway reached over HTTP: server, port, method,
// phone number, user and password; a provider named in the template path
// gives the server, port and method to start from.
#include "wizard/pages/param_pages.h"

#include "platform/base/text.h"
#include "wizard/core/param_page.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/pages/sms_providers.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// fill sets the fields in three layers: fixed defaults, then the provider named by the template
// path, then the stored answers. Each later layer overwrites the ones before it.
class SmsHttpGatewayPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};
namespace {

namespace id = ids::sms_http1;

constexpr std::string_view kGet = "GET";
constexpr std::string_view kPost = "POST";
// These are the positions of GET and POST in the method list; they must match the order in which
// fill adds them.
constexpr int kGetEntry = 0;
constexpr int kPostEntry = 1;

}  // namespace

void SmsHttpGatewayPage::fill(ui::Dialog& dialog) {
  const WizardState& state = ctx().state;
  const AnswerStore& a = state.answers;
  dialog.setText(id::kPort, kGenericWebPort);
  // The list is cleared before adding, so reopening the page does not list the methods twice.
  dialog.clearItems(id::kMethod);
  dialog.addItem(id::kMethod, kGet);
  dialog.addItem(id::kMethod, kPost);
  dialog.setSelection(id::kMethod, kGetEntry);

  // When the template path names no provider, the generic port and GET stay in place.
  if (const SmsProvider* provider = httpProviderFor(state.templatePath)) {
    dialog.setText(id::kServer, provider->webHost);
    dialog.setText(id::kPort, provider->webPort);
    dialog.setSelection(id::kMethod, provider->post ? kPostEntry : kGetEntry);
  }

  showIfStored(dialog, id::kServer, a.smsHttpServer);
  showIfStored(dialog, id::kPort, a.smsHttpPort);
  // The method is compared without regard to case, so a stored "post" selects POST; a stored value
  // that matches neither keeps the earlier choice.
  if (equalsNoCase(a.smsHttpMethod, kGet)) dialog.setSelection(id::kMethod, kGetEntry);
  if (equalsNoCase(a.smsHttpMethod, kPost)) dialog.setSelection(id::kMethod, kPostEntry);
  showGatewayAccount(dialog, a);
}

bool SmsHttpGatewayPage::accept(ui::Dialog& dialog) {
  AnswerStore& a = ctx().state.answers;
  a.smsHttpServer = readText(dialog, id::kServer, cap::kServerName);
  if (a.smsHttpServer.empty()) return refuse(msg::kHttpServerMissing);
  // A port read as 0 is refused; the server has already been stored by then.
  a.smsHttpPort = readNumber(dialog, id::kPort, kNumberFieldCapacity);
  if (a.smsHttpPort == 0) return refuse(msg::kHttpPortMissing);
  // Any selection other than the GET position, including no selection, is stored as POST.
  a.smsHttpMethod = dialog.selection(id::kMethod) == kGetEntry ? kGet : kPost;
  // A non-empty result is the refusal message; an empty one means the account fields passed.
  const std::string_view missing = readGatewayAccount(dialog, a);
  if (!missing.empty()) return refuse(missing);
  return true;
}

int runParamSmsHttp1Page(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<SmsHttpGatewayPage>(ctx, param, res::kParamSmsHttp1);
}

}  // namespace qv::wizard
