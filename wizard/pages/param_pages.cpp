/*
 * Builds the table that maps each parameter kind to the function that runs its page, at compile
 * time, and hands it out. makeTable fills byKind using each kind's numeric value. The List kind
 * goes through runListPage, which chooses between the editable and the non-editable list page from
 * the parameter's noEdit value. Kinds not set here keep the table's default entry.
 */
#include "wizard/pages/param_pages.h"

#include "wizard/message/param_message.h"

namespace qv::wizard {
namespace {

// A list with editing and one without are two dialogs of one kind.
int runListPage(WizardContext& ctx, TemplateParam& param) {
  // Only a noEdit of exactly 1 selects the non-editable list; 0, 2 or any other value gets the
  // editable one.
  return param.noEdit == 1 ? runParamListNoEditPage(ctx, param) : runParamListPage(ctx, param);
}

constexpr PageTable makeTable() {
  PageTable table;
  // Each kind's value must be within byKind's size; if a kind is set twice, the later runner wins.
  const auto set = [&table](ParamKind kind, PageRunner run) {
    table.byKind[static_cast<std::size_t>(kind)] = run;
  };
  set(ParamKind::Text, &runParamTextPage);
  set(ParamKind::List, &runListPage);
  set(ParamKind::Option, &runParam2OptionPage);
  set(ParamKind::Message, &runParamMessagePage);
  set(ParamKind::File, &runParamFilePage);
  set(ParamKind::Directory, &runParamDirectoryPage);
  set(ParamKind::EventLog, &runParamEventLogPage);
  set(ParamKind::SmtpConnection, &runParamSmtpConnectionPage);
  set(ParamKind::SmtpLogon, &runParamSmtpUserPage);
  set(ParamKind::WavFile, &runParamWavFilePage);
  set(ParamKind::Syslog, &runParamSyslogPage);
  set(ParamKind::SmsHttpGateway, &runParamSmsHttp1Page);
  set(ParamKind::SmsHttpRequest, &runParamSmsHttp2Page);
  set(ParamKind::SmsSmtpGateway, &runParamSmsSmtp1Page);
  set(ParamKind::SmsSmtpAccount, &runParamSmsSmtp2Page);
  set(ParamKind::RunCommand, &runParamRunPage);
  set(ParamKind::SmsApi, &runParamSmsApiPage);
  set(ParamKind::Server, &runParamServerPage);
  set(ParamKind::Odbc, &runParamOdbcPage);
  set(ParamKind::Domain, &runParamDomainPage);
  return table;
}

// Because kPages is constexpr, makeTable runs at compile time, so an out-of-range index in it
// stops the build.
constexpr PageTable kPages = makeTable();

}  // namespace

const PageTable& parameterPages() {
  // Every caller gets a reference to this one static table.
  return kPages;
}

}  // namespace qv::wizard
