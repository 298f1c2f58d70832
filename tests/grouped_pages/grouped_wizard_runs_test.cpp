// Whole wizard runs over templates with grouped pages: the sample templates
// end with every tag answered, and the answers that several pages share go
// to every tag of every group from the page shown last.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/grouped_pages/grouped_run.h"
#include "tests/os_odbc/odbc_config.h"
#include "wizard/res/dialogs/grouped_page_ids.h"

namespace qv::wizard::test {
namespace {

// Passes the header page with Next and nothing typed, so each run keeps what that page shows by
// default; runOn puts it between the template file step and the save-as page.
const std::string kHeaderAndTarget = "dialog HEADER-INFO\n" + click(ids::kNext);
// Placed after each case's page steps, so those steps must end on the Next of the last parameter
// page, leaving the wizard on the ready page.
const std::string kEnd =
    "dialog READY\n" + click(ids::kNext) + "dialog COMPLETE\n" + click(ids::complete::kFinish);

// Each test gets its own harness, which writes the templates and runs the wizard, and an ODBC
// listing with one data source; the ODBC sample selects entry 0 of that listing and expects its
// name after DSN=.
class GroupedWizardRuns : public ::testing::Test {
 protected:
  // Builds one whole wizard run: start page, the template file, header, save-as into the harness
  // directory, the caller's page steps, then kEnd. The generated script comes back in the run's
  // target.
  WizardRun runOn(const std::string& templatePath, std::string_view pages) {
    std::filesystem::remove(h.path("out.vbs"));  // else the save-as page asks to overwrite
    // The caller's pages sit between the save-as page and the ready page, so they must list the
    // template's parameter pages in the order the wizard shows them.
    const std::string script = "dialog START-WIZARD\n" + click(ids::kNext) + "file " +
                               templatePath + "\n" + kHeaderAndTarget + "dialog SAVEAS\n" +
                               set(ids::save_as::kPath, h.path("out.vbs")) + click(ids::kNext) +
                               std::string(pages) + kEnd;
    return h.run(script);
  }
  WizardHarness h;
  // Declared after h, so it is built after the harness and destroyed before it.
  qv::test::OdbcConfig odbc{{"QuorvelDB"}};
};

// Each case pairs a sample template from the source tree with the steps that answer its tags and
// pieces the generated script must contain.
TEST_F(GroupedWizardRuns, EverySampleTemplateEndsWithEveryTagAnswered) {
  struct Case {
    const char* file;
    std::string pages;
    std::vector<std::string> expected;  // pieces of the generated script
  };
  // Several expected pieces are never typed and come from page defaults: SMTP port 25, syslog port
  // 514, the SMS gateway host and port chosen by the template's file name, and the event type,
  // where list entry 1 stores 2 and so gives LogEvent(2,. The domain is split at its dots into DC=
  // parts joined by ", ".
  const Case cases[] = {
      {"Email Alert with SMTP Logon.vbt",
       "dialog PARAM-SMTPCONNECTION\n" + set(ids::smtp::kServer, "mail.corp.example") +
           set(ids::smtp::kRecipient, "ops@corp.example") +
           set(ids::smtp::kSender, "quorvel@corp.example") + click(ids::kNext) +
           "dialog PARAM-SMTPUSER\n" + set(ids::logon::kUser, "mailer") +
           set(ids::logon::kPassword, "s3cret") + click(ids::kNext),
       {"= \"mail.corp.example\"", "smtpserverport\") = 25", "\"mailer\"", "\"s3cret\""}},
      {"Syslog Alert.vbt",
       "dialog PARAM-SYSLOG\n" + set(ids::sys_log::kServer, "loghost") + click(ids::kNext),
       {"priority = 14 * 8 + 1", "\"loghost\"", "RemotePort = 514"}},
      {"Event Log Alert.vbt",
       "dialog PARAM-EVENTLOG\n" + select(ids::event_log::kType, 1) + click(ids::kNext),
       {"pc = \"\"", "LogEvent(2,"}},
      {"SMS Alert via Clickatell.vbt",
       "dialog PARAM-SMS-HTTP1\n" + set(ids::sms_http1::kPhone, "447700900123") +
           set(ids::logon::kUser, "gw") + set(ids::logon::kPassword, "pw") + click(ids::kNext) +
           "dialog PARAM-SMS-HTTP2\n" + click(ids::kNext) + "dialog PARAM-SMS-API\n" +
           set(ids::sms_api::kApiId, "3412345") + click(ids::kNext),
       {"\"http://sms.clickatell.example/http/sendmsg\"", "api_id=3412345", "Status <> 200",
        "Gateway sms.clickatell.example:80"}},
      {"SMS Alert by Email.vbt",
       "dialog PARAM-SMS-SMTP1\n" + set(ids::smtp::kSmsServer, "mail.corp.example") +
           set(ids::smtp::kRecipient, "sms@gw.example") +
           set(ids::smtp::kSender, "quorvel@corp.example") + click(ids::kNext) +
           "dialog PARAM-SMS-SMTP2\n" + set(ids::sms_http1::kPhone, "447700900123") +
           set(ids::logon::kUser, "gw") + set(ids::logon::kPassword, "pw") + click(ids::kNext),
       {"msg.To = \"sms@gw.example\"", "to:447700900123"}},
      {"Server Ping Check.vbt",
       "dialog PARAM-SERVER\n" + set(ids::server::kServer, "MAIL01") + click(ids::kNext),
       {"\"MAIL01\" & \"'\""}},
      {"Domain User Count.vbt",
       "dialog PARAM-DOMAIN\n" + set(ids::domain::kDomain, "corp.example.local") +
           click(ids::kNext),
       {"\"DC=corp, DC=example, DC=local\"", "\"corp.example.local has \""}},
      {"ODBC Row Count Check.vbt",
       "dialog PARAM-ODBC\n" + select(ids::odbc::kDataSource, 0) + click(ids::kNext),
       {"DSN=QuorvelDB;Server=;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The template is copied into the harness directory with h.write, and the script names that
    // copy, not the source file.
    const std::string source = std::string(QV_SOURCE_DIR) + "/templates/" + c.file;
    const WizardRun run = runOn(h.write(c.file, *os::readWholeFile(source)), c.pages);
    EXPECT_RUN_EXIT(run, 0);
    ASSERT_TRUE(run.target);
    // No "<PARAM:" left in the output means every tag got a value; the whole output is printed on
    // failure.
    EXPECT_EQ(run.target->find("<PARAM:"), std::string::npos) << *run.target;
    for (const std::string& piece : c.expected) {
      // Each piece is matched as a substring anywhere in the output, so pieces need not be whole
      // lines.
      EXPECT_NE(run.target->find(piece), std::string::npos) << piece << "\n" << *run.target;
    }
  }
}

// The ODBC page and the other page both write the one shared user and password, so the page shown
// second decides the value that appears on both lines of the output.
TEST_F(GroupedWizardRuns, TheUserAndPasswordOfThePageShownLastGoToEveryTag) {
  const std::string odbcLine =
      "b = \"<PARAM:Type=ODBCDSN>/<PARAM:Type=ODBCUser>/<PARAM:Type=ODBCPassword>\"\n";
  struct Case {
    const char* userTag;
    const char* passwordTag;
    // Chooses which line the template puts first, and so which page comes first; firstPage must be
    // the matching page's steps.
    bool odbcFirst;
    std::string firstPage, secondPage;
    // Expected output lines separated by "\r\n"; each line is checked on its own as a substring,
    // since other text may sit between them.
    std::string expected;
  };
  // Types the data source name into the field instead of selecting an entry from the listing.
  const std::string odbcPage = "dialog PARAM-ODBC\n" + set(ids::odbc::kDataSource, "QuorvelDB") +
                               set(ids::logon::kUser, "dbuser") +
                               set(ids::logon::kPassword, "dbpass") + click(ids::kNext);
  const Case cases[] = {
      {"SMTPUser", "SMTPPassword", false,
       "dialog PARAM-SMTPUSER\n" + set(ids::logon::kUser, "mailer") +
           set(ids::logon::kPassword, "mailpass") + click(ids::kNext),
       odbcPage, "a = \"dbuser/dbpass\"\r\nb = \"QuorvelDB/dbuser/dbpass\""},
      {"SMSHTTPUser", "SMSHTTPPassword", true, odbcPage,
       "dialog PARAM-SMS-HTTP1\n" + set(ids::sms_http1::kServer, "gw") +
           set(ids::sms_http1::kPhone, "1") + set(ids::logon::kUser, "smsuser") +
           set(ids::logon::kPassword, "smspass") + click(ids::kNext),
       "a = \"smsuser/smspass\"\r\nb = \"QuorvelDB/smsuser/smspass\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userTag);
    const std::string otherLine = "a = \"<PARAM:Type=" + std::string(c.userTag) +
                                  ">/<PARAM:Type=" + std::string(c.passwordTag) + ">\"\n";
    const std::string text = c.odbcFirst ? odbcLine + otherLine : otherLine + odbcLine;
    const WizardRun run = runOn(h.write("shared.vbt", text), c.firstPage + c.secondPage);
    EXPECT_RUN_EXIT(run, 0);
    ASSERT_TRUE(run.target);
    // Splits expected at "\r\n": for the last line find returns npos, substr takes the rest, and
    // at jumps to the end, ending the loop. "a = x\r\nb = y" gives "a = x" then "b = y".
    for (std::size_t at = 0; at < c.expected.size();) {
      const std::size_t end = c.expected.find("\r\n", at);
      const std::string line = c.expected.substr(at, end - at);
      EXPECT_NE(run.target->find(line), std::string::npos) << line << "\n" << *run.target;
      at = end == std::string::npos ? c.expected.size() : end + 2;
    }
  }
}

// Going Back from the text page and entering a second domain must replace the first domain in both
// domain tags, while the text answer typed before going Back is kept.
TEST_F(GroupedWizardRuns, GoingBackToTheDomainPageReplacesBothDomainTags) {
  const std::string t = h.write("d.vbt",
                                "d = \"<PARAM:Type=Domain>\"\n"
                                "dc = \"<PARAM:Type=DomainDC>\"\n"
                                "n = \"<PARAM:Type=Text;Question=Name>\"\n");
  // On the second visit to the text page nothing is typed; the "x" in the output shows the page
  // shows its earlier answer again.
  const WizardRun run =
      runOn(t, "dialog PARAM-DOMAIN\n" + set(ids::domain::kDomain, "corp.example.local") +
                   click(ids::kNext) + "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "x") +
                   click(ids::kBack) + "dialog PARAM-DOMAIN\n" +
                   set(ids::domain::kDomain, "sales.local") + click(ids::kNext) +
                   "dialog PARAM-TEXT\n" + click(ids::kNext));
  EXPECT_RUN_EXIT(run, 0);
  ASSERT_TRUE(run.target);
  // Compared whole, so no trace of the first domain may remain; "sales.local" becomes "DC=sales,
  // DC=local".
  EXPECT_EQ(*run.target, "d = \"sales.local\"\r\ndc = \"DC=sales, DC=local\"\r\nn = \"x\"\r\n");
}

}  // namespace
}  // namespace qv::wizard::test
