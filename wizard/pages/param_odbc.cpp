/*
 * Collects an ODBC data source name with its server, database, user and password into the shared
 * answers. fill first gets the data source names from the OdbcSources object and adds them to the
 * list, then shows any stored answers in the fields. accept requires a data source name and stores
 * the other four fields without checks. Browse fills the server field from a Windows server
 * search, and the administrator button starts a separate program. runParamOdbcPage creates the
 * DriverManagerSources itself, and the page holds it by reference for the modal run.
 */
#include "wizard/pages/param_odbc.h"

#include "wizard/pages/param_pages.h"
#include "wizard/res/resources.h"

#include "wizard/engine/message_boxes.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/pages/server_button.h"
#include "wizard/res/dialogs/grouped_page_ids.h"

namespace qv::wizard {
namespace {

namespace id = ids::odbc;

}  // namespace

// A failed listing is told and leaves the list empty; the page opens all the
// same, so a data source name can still be typed.
void OdbcPage::listDataSources(ui::Dialog& dialog) {
  // The names are asked for on every call to fill.
  const os::OdbcSourceList list = sources_.listDataSources();
  // Only the Ok status reaches the loop that adds names.
  switch (list.status) {
    case os::OdbcStatus::CannotAllocate:
      warn(ctx().ui(), msg::kOdbcUnavailable);
      return;
    case os::OdbcStatus::FetchError:
      warn(ctx().ui(), msg::kOdbcListFailed);
      return;
    case os::OdbcStatus::Ok:
      break;
  }
  for (const std::string& name : list.names) dialog.addItem(id::kDataSource, name);
}

void OdbcPage::fill(ui::Dialog& dialog) {
  // The list is filled before the stored answers are shown, so a stored DSN is set after the list
  // exists.
  listDataSources(dialog);
  const AnswerStore& a = ctx().state.answers;
  showIfStored(dialog, id::kDataSource, a.odbcDsn);
  showIfStored(dialog, id::kServer, a.odbcServer);
  showIfStored(dialog, id::kDatabase, a.odbcDatabase);
  showIfStored(dialog, ids::logon::kUser, a.userId);
  showIfStored(dialog, ids::logon::kPassword, a.password);
}

bool OdbcPage::accept(ui::Dialog& dialog) {
  AnswerStore& a = ctx().state.answers;
  // The DSN is stored before it is checked, so an empty entry replaces the stored DSN even though
  // the page is refused.
  a.odbcDsn = readText(dialog, id::kDataSource, cap::kOdbcDsn);
  if (a.odbcDsn.empty()) return refuse(msg::kOdbcDsnMissing);
  a.odbcServer = readText(dialog, id::kServer, cap::kServerName);
  a.odbcDatabase = readText(dialog, id::kDatabase, cap::kOdbcDatabase);
  a.userId = readText(dialog, ids::logon::kUser, cap::kUserId);
  a.password = readText(dialog, ids::logon::kPassword, cap::kPassword);
  return true;
}

void OdbcPage::onPageCommand(ui::Dialog& dialog, int command) {
  switch (command) {
    case ids::kBrowse:
      searchServerInto(ctx(), dialog, id::kServer, ServerSearchKind::Windows);
      break;
    case id::kAdministrator:
      // Not waited for, and the list is not read again afterwards.
      if (!ctx().launcher().startProgram(msg::kOdbcAdministratorProgram,
                                         os::WindowState::Maximised)) {
        // A failure to start is only reported; the fields are left as they were.
        warn(ctx().ui(), msg::kOdbcAdministratorFailed);
      }
      break;
    default:
      break;
  }
}

int runParamOdbcPage(WizardContext& ctx, TemplateParam& param) {
  // The sources object lives in this frame and outlives the page that refers to it. Unlike the
  // other runners, this one builds the page itself and calls runModal directly.
  os::DriverManagerSources sources;
  OdbcPage page(ctx, param, sources);
  return ctx.ui().runModal(res::kParamOdbc, page);
}

}  // namespace qv::wizard
