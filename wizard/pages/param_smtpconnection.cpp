// PARAM-SMTPCONNECTION: the SMTP server, its port, the recipient and the sender
// of alert e-mails.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/pages/address_checks.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/pages/server_button.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// The recipient and sender are the same answers that the SMS e-mail gateway page writes, so
// whichever page accepts last sets them.
class SmtpConnectionPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
  void onPageCommand(ui::Dialog& dialog, int id) override;
};

namespace id = ids::smtp;

void SmtpConnectionPage::fill(ui::Dialog& dialog) {
  const AnswerStore& a = ctx().state.answers;
  // Port 25 is set first and replaced only by a stored port; the server, recipient and sender come
  // straight from the answers, even when they are empty.
  dialog.setText(id::kPort, "25");
  dialog.setText(id::kServer, a.smtpServer);
  showIfStored(dialog, id::kPort, a.smtpPort);
  dialog.setText(id::kRecipient, a.recipientAddress);
  dialog.setText(id::kSender, a.senderAddress);
}

bool SmtpConnectionPage::accept(ui::Dialog& dialog) {
  AnswerStore& a = ctx().state.answers;
  a.smtpServer = readText(dialog, id::kServer, cap::kServerName);
  if (a.smtpServer.empty()) return refuse(msg::kSmtpServerMissing);
  a.smtpPort = readNumber(dialog, id::kPort, kNumberFieldCapacity);
  if (a.smtpPort == 0) return refuse(msg::kSmtpPortMissing);
  // Here the recipient is checked before the sender, while the SMS e-mail gateway page checks them
  // in the other order.
  a.recipientAddress = readText(dialog, id::kRecipient, cap::kAddress);
  // A false from checkAddress ends accept before the sender is read.
  if (!checkAddress(ctx().ui(), a.recipientAddress, kRecipientRule)) return false;
  a.senderAddress = readText(dialog, id::kSender, cap::kAddress);
  // The result of the sender check is the page's result.
  return checkAddress(ctx().ui(), a.senderAddress, kSenderRule);
}

void SmtpConnectionPage::onPageCommand(ui::Dialog& dialog, int id) {
  // Only Browse is handled; it runs an SMTP server search that fills the server field.
  if (id == ids::kBrowse) searchServerInto(ctx(), dialog, id::kServer, ServerSearchKind::Smtp);
}

int runParamSmtpConnectionPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<SmtpConnectionPage>(ctx, param, res::kParamSmtpConnection);
}

}  // namespace qv::wizard
