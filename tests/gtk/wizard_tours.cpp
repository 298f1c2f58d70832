/*
 * Prepares scripted runs of the wizard that between them reach each dialog named in
 * kWizardDialogs. Templates written as text files feed the pages, and scripts built from script
 * lines drive each dialog in turn. TourFolder is built first: it writes the templates and an ODBC
 * configuration into the folder and opens a loopback listening port. ready() must then be checked,
 * and run() builds each tour's ProgramRun, pointing the wizard at that folder, configuration and
 * port through its environment. wizardTours() builds its table once, on the first call, and later
 * calls return the same table.
 */
#include "wizard_tours.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "tests/support/script_lines.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/dialogs/find_server_ids.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/dialogs/message_ids.h"

namespace qv::gtktest {
namespace {

namespace fs = std::filesystem;
namespace ids = wizard::ids;
using qv::test::caret;
using qv::test::click;
using qv::test::select;
using qv::test::set;

// The pages that answer one tag each, a header for the information page and
// a TODO: marker for the completion notice.
constexpr std::string_view kOwnPages =
    "'**********\n"
    "' Watches a service, restarts it when it stops and reports what it found.\n"
    "' WIZARD:PARAMS=/server:<name> /quiet\n"
    "' WIZARD:PARAMEXAMPLE=/server:MAIL01\n"
    "' WIZARD:RESULTS=0 - the service runs|1 - the service was restarted|2 - the restart "
    "failed\n"
    "'**********\n"
    "strService = \"<PARAM:Type=Text;Question=Which service should be watched;Default=Spooler;"
    "Help=Enter the service name as the Services console shows it under Service name.>\"\n"
    "strReport = \"<PARAM:Type=List;Question=What should be reported when the service is "
    "stopped;Data=Service stopped,Service down,Service not running;Help=Choose a text or type "
    "your own.>\"\n"
    "strUnit = \"<PARAM:Type=List;Question=In which unit is the wait given;Data=Seconds=s,"
    "Minutes=m;NoEdit;Help=The restart is given this long.>\"\n"
    "blnLog = <PARAM:Type=Option;Question=Should the result be written to the event log;"
    "Data=Yes=True,No=False;Help=The entry carries the state of the service.>\n"
    "strLog = \"<PARAM:Type=File;Question=Which file should the check write its log to;"
    "Default=C:\\Logs\\ServiceWatch.log;Help=Each check adds a line to this file.>\"\n"
    "strDumps = \"<PARAM:Type=Directory;Question=Where should crash dumps be collected;"
    "Default=C:\\Dumps;Help=The folder must exist on the monitored server.>\"\n"
    "strAction = \"<PARAM:Type=RunCommand;Default=CMD /c \"C:\\Scripts\\Recover.cmd\";"
    "Help=This command runs whenever the service is found down.>\"\n"
    "strSound = \"<PARAM:Type=WAVFile;Default=C:\\Windows\\Media\\Windows Critical Stop.wav;"
    "Help=Played once for every alert.>\"\n"
    "strServer = \"<PARAM:Type=Server;Question=Which server runs the service;Help=Enter the "
    "name or IP address of the server, or click '...' to look for it.>\"\n"
    "' TODO: add the service's dependencies\n";

// One tag of every grouped page; "Clickatell" in the file name fills in the
// SMS gateway.
constexpr std::string_view kGroupedPages =
    "strTitle = \"<PARAM:Type=MessageTitle>\"\n"
    "strText = \"<PARAM:Type=MessageText>\"\n"
    "strSmtp = \"<PARAM:Type=SMTPServer>:<PARAM:Type=SMTPPort>\"\n"
    "strTo = \"<PARAM:Type=SMTPToEmail>\"\n"
    "strFrom = \"<PARAM:Type=SMTPFromEmail>\"\n"
    "strUser = \"<PARAM:Type=SMTPUser>\"\n"
    "strPass = \"<PARAM:Type=SMTPPassword>\"\n"
    "strSyslog = \"<PARAM:Type=SysLogServer>:<PARAM:Type=SysLogPort>\"\n"
    "intPri = <PARAM:Type=SysLogFacility> * 8 + <PARAM:Type=SysLogSeverity>\n"
    "strPc = \"<PARAM:Type=EventLogPC>\"\n"
    "intType = <PARAM:Type=EventType>\n"
    "strGateway = \"<PARAM:Type=SMSHTTPServer>:<PARAM:Type=SMSHTTPPort>\"\n"
    "strMethod = \"<PARAM:Type=SMSHTTPConnectionMethod>\"\n"
    "strPhone = \"<PARAM:Type=SMSHTTPPhoneNo>\"\n"
    "strUrl = \"<PARAM:Type=SMSHTTPURL>\"\n"
    "intSent = <PARAM:Type=SMSHTTPResult>\n"
    "strSent = \"<PARAM:Type=SMSHTTPSuccessText>\"\n"
    "strFailed = \"<PARAM:Type=SMSHTTPFailureText>\"\n"
    "strApi = \"<PARAM:Type=SMSAPIID>\"\n"
    "strSmsMail = \"<PARAM:Type=SMSSMTPServer>:<PARAM:Type=SMSSMTPPort>\"\n"
    "strSmsTo = \"<PARAM:Type=SMSSMTPToEmail>\"\n"
    "strSmsFrom = \"<PARAM:Type=SMSSMTPFromEmail>\"\n"
    "strSmsPhone = \"<PARAM:Type=SMSSMTPPhoneNo>\"\n"
    "strDomain = \"<PARAM:Type=Domain;Question=Which domain should be searched>\"\n"
    "strDc = \"<PARAM:Type=DomainDC>\"\n"
    "strDsn = \"<PARAM:Type=ODBCDSN>;<PARAM:Type=ODBCServer>;<PARAM:Type=ODBCDatabase>\"\n";

// Written as Row Count.vbt; the third tour picks this template and expects COMPILE_ERROR to
// follow, then cancels from START-WIZARD.
constexpr std::string_view kFaulty =
    "' Counts the rows of a table.\n"
    "strTable = \"<PARAM:Type=Text;Question=Which table should be counted>\"\n"
    "lngLimit = <PARAM:Type=Number;Question=How many rows are too many>\n";

// Every page of kOwnPages, a server found by the search, and the
// information page.
std::string ownPagesScript() {
  // The template is named after the click on Next, and it must match a file name that TourFolder's
  // constructor writes.
  std::string s = "dialog START-WIZARD\n" + click(ids::kNext) + "file Service Watch.vbt\n";
  s += "dialog HEADER-INFO\n" + click(ids::kNext);
  // SAVEAS appears because this tour has an empty target, so no output argument is passed; the
  // typed name equals the tour's `written` value.
  s += "dialog SAVEAS\n" + set(ids::save_as::kPath, "ServiceWatch.vbs") + "screenshot SAVEAS\n" +
       click(ids::kNext);
  s += "dialog PARAM-TEXT\n" + click(ids::kNext);
  // Entry 1 is chosen on both list pages, so the screenshot shows a changed choice rather than the
  // default.
  s += "dialog PARAM-LIST\n" + select(ids::kListChoice, 1) + "screenshot PARAM-LIST\n" +
       click(ids::kNext);
  s += "dialog PARAM-LIST-NOEDIT\n" + select(ids::kListChoice, 1) +
       "screenshot PARAM-LIST-NOEDIT\n" + click(ids::kNext);
  s += "dialog PARAM-2OPTION\n" + click(ids::kNext);
  s += "dialog PARAM-FILE\n" + click(ids::kNext);
  s += "dialog PARAM-DIRECTORY\n" + click(ids::kNext);
  s += "dialog PARAM-RUN\n" + click(ids::kNext);
  s += "dialog PARAM-WAVFILE\n" + click(ids::kNext);
  // Browse opens FIND_SERVER, whose search lists the servers this tour passes through
  // QV_UI_SERVERS.
  s += "dialog PARAM-SERVER\n" + click(ids::kBrowse);
  s += "dialog FIND_SERVER\n" + click(ids::find_server::kSearch) +
       select(ids::find_server::kServerList, 1) + "screenshot FIND_SERVER\n" +
       click(ids::find_server::kOk);
  // After OK the run is back on PARAM-SERVER with no new dialog line, so this picture shows the
  // page holding the server just chosen.
  s += "screenshot PARAM-SERVER\n" + click(ids::kNext);
  // The `answer ok` line answers a message box that follows Next on READY.
  s += "dialog READY\n" + click(ids::kNext) + "answer ok\n";
  s += "dialog COMPLETE\n" + click(ids::complete::kShowInfo);
  // Closing PARAM-INFO returns to COMPLETE, whose Finish button ends the run with exit code 0.
  s += "dialog PARAM-INFO\n" + click(ids::param_info::kClose) + "press Finish\n";
  return s;
}

// Every grouped page of kGroupedPages, the expression builder and the
// e-mail server search.
std::string groupedPagesScript() {
  std::string s = "dialog START-WIZARD\n" + click(ids::kNext) + "file Alert via Clickatell.vbt\n";
  s += "dialog HEADER-INFO\n" + click(ids::kNext);
  // The builder fills the gaps of the typed text with "The server name"
  // and the time the alert was generated (list entry 5).
  s += "dialog PARAM-MESSAGE\n" + click(ids::message::kTextBuilder);
  // Caret 25 lies in the double space after "on": "Check <$$TEST> failed on " is 6 + 8 + 11 = 25
  // characters. Caret 39 is set after the server name has been inserted, so it counts that
  // inserted text.
  s += "dialog MSG-BUILDER\n" +
       set(ids::builder::kText, "Check <$$TEST> failed on  at : <$$ERROR>") +
       caret(ids::builder::kText, 25) + click(ids::builder::kServerName) +
       caret(ids::builder::kText, 39) + select(ids::builder::kCatalogue, 5) +
       click(ids::builder::kInsert) + "screenshot MSG-BUILDER\n" + click(ids::builder::kOk);
  // OK on the builder returns to PARAM-MESSAGE, which is pictured with the built text before
  // moving on.
  s += "screenshot PARAM-MESSAGE\n" + click(ids::kNext);
  s += "dialog PARAM-SMTPCONNECTION\n" + click(ids::kBrowse);
  // This search finds an e-mail server through the port that TourFolder listens on and passes as
  // QV_UI_SMTP_PORT, among the hosts in this tour's servers.
  s += "dialog FIND_EMAILSERVER\n" + click(ids::find_server::kSearch) +
       select(ids::find_server::kServerList, 1) + "screenshot FIND_EMAILSERVER\n" +
       click(ids::find_server::kOk);
  // These fields belong to PARAM-SMTPCONNECTION, reached again after the search's OK without a
  // dialog line of its own.
  s += set(ids::smtp::kRecipient, "ops@corp.example") +
       set(ids::smtp::kSender, "quorvel@corp.example") + "screenshot PARAM-SMTPCONNECTION\n" +
       click(ids::kNext);
  s += "dialog PARAM-SMTPUSER\n" + set(ids::logon::kUser, "mailer") +
       set(ids::logon::kPassword, "s3cret") + "screenshot PARAM-SMTPUSER\n" + click(ids::kNext);
  s += "dialog PARAM-SYSLOG\n" + set(ids::sys_log::kServer, "loghost") +
       "screenshot PARAM-SYSLOG\n" + click(ids::kNext);
  s += "dialog PARAM-EVENTLOG\n" + select(ids::event_log::kType, 1) +
       "screenshot PARAM-EVENTLOG\n" + click(ids::kNext);
  // The logon control ids are reused here, so the same ids serve the user and password fields of
  // this page as on PARAM-SMTPUSER.
  s += "dialog PARAM-SMS-HTTP1\n" + set(ids::sms_http1::kPhone, "447700900123") +
       set(ids::logon::kUser, "gateway") + set(ids::logon::kPassword, "s3cret") +
       "screenshot PARAM-SMS-HTTP1\n" + click(ids::kNext);
  s += "dialog PARAM-SMS-HTTP2\n" + click(ids::kNext);
  s += "dialog PARAM-SMS-API\n" + set(ids::sms_api::kApiId, "3412345") +
       "screenshot PARAM-SMS-API\n" + click(ids::kNext);
  s += "dialog PARAM-SMS-SMTP1\n" + set(ids::smtp::kSmsServer, "mail.corp.example") +
       "screenshot PARAM-SMS-SMTP1\n" + click(ids::kNext);
  s += "dialog PARAM-SMS-SMTP2\n" + click(ids::kNext);
  s += "dialog PARAM-DOMAIN\n" + set(ids::domain::kDomain, "corp.example.local") +
       "screenshot PARAM-DOMAIN\n" + click(ids::kNext);
  // Entry 1 of the data sources comes from the two that TourFolder's odbc.ini lists.
  s += "dialog PARAM-ODBC\n" + select(ids::odbc::kDataSource, 1) + "screenshot PARAM-ODBC\n" +
       click(ids::kNext);
  s += "dialog READY\n" + click(ids::kNext);
  s += "dialog COMPLETE\n" + click(ids::complete::kFinish);
  return s;
}

}  // namespace

// The bound of 32 matches the header's declaration and the 32 names given. The window-manager test
// requires each name to appear among the tours' dialog lines.
const char* const kWizardDialogs[32] = {
    "FILE_EXISTS",     "START-WIZARD",    "HEADER-INFO",       "SAVEAS",
    "READY",           "COMPLETE",        "PARAM-INFO",        "COMPILE_ERROR",
    "PARAM-TEXT",      "PARAM-LIST",      "PARAM-LIST-NOEDIT", "PARAM-2OPTION",
    "PARAM-FILE",      "PARAM-DIRECTORY", "PARAM-RUN",         "PARAM-WAVFILE",
    "PARAM-MESSAGE",   "MSG-BUILDER",     "PARAM-SMTPUSER",    "PARAM-SMTPCONNECTION",
    "PARAM-SYSLOG",    "PARAM-EVENTLOG",  "PARAM-SMS-API",     "PARAM-SMS-HTTP1",
    "PARAM-SMS-HTTP2", "PARAM-SMS-SMTP1", "PARAM-SMS-SMTP2",   "PARAM-SERVER",
    "PARAM-DOMAIN",    "PARAM-ODBC",      "FIND_SERVER",       "FIND_EMAILSERVER",
};

// Fields in order: what, target, script, servers, exitCode and written. A target is passed as the
// program's argument, and the fourth tour's target is an existing template, which leads to
// FILE_EXISTS and exit code 1.
const std::vector<WizardTour>& wizardTours() {
  // A function-local static, built on the first call; the scripts are built then.
  static const std::vector<WizardTour> tours = {
      {"the pages of one tag each, the server search and the information page", "",
       ownPagesScript(), "MAIL01,FILES01,SQL01,WEB01", 0, "ServiceWatch.vbs"},
      {"the grouped pages, the expression builder and the e-mail server search", "Alert.vbs",
       groupedPagesScript(), "localhost,127.0.0.1", 0, "Alert.vbs"},
      {"a template that does not compile", "",
       "dialog START-WIZARD\n" + click(ids::kNext) + "file Row Count.vbt\n" +
           "dialog COMPILE_ERROR\n" + click(ui::kIdOk) +
           "dialog START-WIZARD\nkey escape\nanswer yes\n",
       "", 0, ""},
      {"an existing target, the wizard cancelled", "Service Watch.vbt",
       "dialog FILE_EXISTS\n" + click(ids::file_exists::kCancelWizard), "", 1, ""},
  };
  // The reference stays valid until the program ends.
  return tours;
}

// Each std::ofstream is a temporary, so every file is closed and flushed by the end of its
// statement, before any run reads it.
TourFolder::TourFolder(const fs::path& folder) : folder_(folder) {
  std::ofstream(folder_ / "Service Watch.vbt") << kOwnPages;
  std::ofstream(folder_ / "Alert via Clickatell.vbt") << kGroupedPages;
  std::ofstream(folder_ / "Row Count.vbt") << kFaulty;
  // Two data sources for the ODBC page, in a configuration of the run's own.
  fs::create_directories(folder_ / "odbc");
  // run() sets ODBCSYSINI to this folder, so the driver and data sources named here are the ones
  // the run sees.
  std::ofstream(folder_ / "odbc/odbcinst.ini")
      << "[SQLite3]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n";
  std::ofstream(folder_ / "odbc/odbc.ini")
      << "[ODBC Data Sources]\nQuorvelDB=SQLite3\nInventory=SQLite3\n\n"
         "[QuorvelDB]\nDriver=SQLite3\nDatabase=/nonexistent/q.db\n\n"
         "[Inventory]\nDriver=SQLite3\nDatabase=/nonexistent/i.db\n";
  // An empty file: ODBCINI points here, so the user configuration adds no data sources.
  std::ofstream(folder_ / "odbc/user-odbc.ini");
  // A loopback port that accepts connections (into its backlog): an SMTP
  // server as far as the server search can tell.
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  // sin_port stays zero from the value-initialisation, so bind takes a free port, which
  // getsockname then reads back. For example, a chosen port of 40000 gives smtpPort_ = 40000 and
  // QV_UI_SMTP_PORT=40000.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  // The checks short-circuit: if any call fails, smtpPort_ stays 0 and ready() reports false. A
  // socket that opened still gets closed by the destructor.
  if (listener_ >= 0 && ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      ::listen(listener_, 8) == 0 &&
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
    smtpPort_ = ntohs(address.sin_port);
  }
}

// Copying is deleted, so only one object owns listener_ and closes it.
TourFolder::~TourFolder() {
  if (listener_ >= 0) ::close(listener_);
}

// Every run gets the same folder, ODBC files and SMTP port, and only the argument and server list
// change from one tour to the next.
ProgramRun TourFolder::run(const WizardTour& tour, const std::string& script) const {
  ProgramRun run{"qvscriptwizard",
                 {},
                 script,
                 folder_.string(),
                 {"XDG_DATA_DIRS=" + folder_.string(), "ODBCSYSINI=" + (folder_ / "odbc").string(),
                  "ODBCINI=" + (folder_ / "odbc/user-odbc.ini").string(),
                  "QV_UI_SMTP_PORT=" + std::to_string(smtpPort_)}};
  // An empty target passes no argument at all.
  if (!tour.target.empty()) run.args.push_back(tour.target);
  // The variable is left out when servers is empty, as it is in the third and fourth tours.
  if (!tour.servers.empty()) run.env.push_back("QV_UI_SERVERS=" + tour.servers);
  return run;
}

}  // namespace qv::gtktest
