// PARAM-SYSLOG: the syslog server, its port, the severity and the facility.
#include "wizard/pages/param_pages.h"

#include "wizard/core/param_page.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/pages/server_button.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

class SyslogPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
  void onPageCommand(ui::Dialog& dialog, int id) override;
};

namespace id = ids::sys_log;

// Port, severity and facility get fixed defaults first, and then showIfStored runs on each of them
// with its stored answer. The server field is set straight from the stored answer and has no
// default.
void SyslogPage::fill(ui::Dialog& dialog) {
  const AnswerStore& a = ctx().state.answers;
  dialog.setText(id::kPort, "514");
  dialog.setText(id::kSeverity, "1");
  dialog.setText(id::kFacility, "14");
  dialog.setText(id::kServer, a.syslogServer);
  showIfStored(dialog, id::kPort, a.syslogPort);
  showIfStored(dialog, id::kSeverity, a.syslogSeverity);
  showIfStored(dialog, id::kFacility, a.syslogFacility);
}

// Text that is no number reads as 0, so it is refused like 0 itself.
bool SyslogPage::accept(ui::Dialog& dialog) {
  // Fields are read and checked in the order server, port, severity, facility. The first one that
  // fails ends accept: every earlier answer is already stored, and the later ones keep their old
  // values.
  AnswerStore& a = ctx().state.answers;
  a.syslogServer = readText(dialog, id::kServer, cap::kServerName);
  if (a.syslogServer.empty()) return refuse(msg::kSyslogServerMissing);
  a.syslogPort = readNumber(dialog, id::kPort, kNumberFieldCapacity);
  if (a.syslogPort == 0) return refuse(msg::kSyslogPortMissing);
  a.syslogSeverity = readNumber(dialog, id::kSeverity, kNumberFieldCapacity);
  if (a.syslogSeverity == 0) return refuse(msg::kSyslogSeverityMissing);
  a.syslogFacility = readNumber(dialog, id::kFacility, kNumberFieldCapacity);
  if (a.syslogFacility == 0) return refuse(msg::kSyslogFacilityMissing);
  return true;
}

// Only the browse button reacts. It runs the Windows server search, not the SMTP one, and puts the
// chosen name into the server field.
void SyslogPage::onPageCommand(ui::Dialog& dialog, int id) {
  if (id == ids::kBrowse) searchServerInto(ctx(), dialog, id::kServer, ServerSearchKind::Windows);
}

int runParamSyslogPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<SyslogPage>(ctx, param, res::kParamSyslog);
}

}  // namespace qv::wizard
