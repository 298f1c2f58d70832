// PARAM-SMTPCONNECTION, PARAM-SMTPUSER, PARAM-SYSLOG and PARAM-EVENTLOG: what
// they show on the first visit and on return, their checks in order, and
// what each stores before a later check refuses.
#include <gtest/gtest.h>

#include "tests/grouped_pages/fill_script.h"
#include "tests/grouped_pages/grouped_run.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/res/dialogs/find_server_ids.h"
#include "wizard/res/dialogs/grouped_page_ids.h"

namespace qv::wizard::test {
namespace {

// Used both as the page resource for visit and as the dialog name in the scripts.
constexpr std::string_view kSmtp = "PARAM-SMTPCONNECTION";

using MailPages = GroupedPages;

// The fixture's state is not reset between visits, so the third visit shows what the second one
// stored, the port read back as text.
TEST_F(MailPages, SmtpConnectionShowsPort25FirstAndTheEnteredValuesOnReturn) {
  Visit v = visit(kSmtp, lookScript(kSmtp));
  ASSERT_PAGE_RAN(v);
  for (const auto& [id, text] : {std::pair{ids::smtp::kServer, ""},
                                 {ids::smtp::kPort, "25"},
                                 {ids::smtp::kRecipient, ""},
                                 {ids::smtp::kSender, ""}}) {
    // Streams the id on failure to tell which field of the loop differed.
    EXPECT_TRUE(hasControl(v.transcript, id, "edit", text)) << id;
  }
  v = visit(kSmtp, fillScript(kSmtp, {{ids::smtp::kServer, "mail.corp.example"},
                                      {ids::smtp::kPort, "2525"},
                                      {ids::smtp::kRecipient, "ops@corp.example"},
                                      {ids::smtp::kSender, "quorvel@corp.example"}}));
  ASSERT_PAGE_RAN(v);
  EXPECT_EQ(v.result, kPageNext);
  v = visit(kSmtp, lookScript(kSmtp));
  EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kServer, "edit", "mail.corp.example"));
  EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kPort, "edit", "2525"));
  EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kRecipient, "edit", "ops@corp.example"));
  EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kSender, "edit", "quorvel@corp.example"));
}

// The checks run server, port, recipient, sender; the page stops at the first refusal. Each case
// shows what reached the store: the server is stored in every case, and the recipient only when
// the port check passes, so "port cleared" leaves the recipient empty though one was typed.
TEST_F(MailPages, SmtpConnectionChecksInOrderAndKeepsWhatItReadBeforeARefusal) {
  struct Case {
    const char* what;
    std::string server, port, recipient, sender;
    std::initializer_list<std::string_view> answers;
    Json shown;  // the message, or the question, that stops the page; null: none
    bool ends;
    std::string storedRecipient;  // what the recipient field left in the store
  };
  const std::string ok = "ops@corp.example";
  const std::string from = "quorvel@corp.example";
  // The placeholder check matches regardless of case ("<YourDomain>" and "yourdomain" are both
  // refused). An address without @ asks a yes/no question: No keeps the page open, Yes lets it end
  // with Next.
  const Case cases[] = {
      {"no server", "", "25", ok, from, {"ok"}, warning(msg::kSmtpServerMissing), false, ""},
      {"port cleared", "mail", "", ok, from, {"ok"}, warning(msg::kSmtpPortMissing), false, ""},
      {"port 0", "mail", "0", ok, from, {"ok"}, warning(msg::kSmtpPortMissing), false, ""},
      {"no recipient", "mail", "25", "", from, {"ok"}, warning(msg::kRecipientMissing), false, ""},
      {"suggested recipient",
       "mail",
       "25",
       "Someone@<YourDomain>",
       from,
       {"ok"},
       warning(msg::kRecipientPlaceholder),
       false,
       "Someone@<YourDomain>"},
      {"placeholder in lower case",
       "mail",
       "25",
       "me@yourdomain.com",
       from,
       {"ok"},
       warning(msg::kRecipientPlaceholder),
       false,
       "me@yourdomain.com"},
      {"recipient without @, No",
       "mail",
       "25",
       "admin",
       from,
       {"no"},
       question(msg::kRecipientFormatQuestion, "no"),
       false,
       "admin"},
      {"recipient without @, Yes",
       "mail",
       "25",
       "admin",
       from,
       {"yes"},
       question(msg::kRecipientFormatQuestion, "yes"),
       true,
       "admin"},
      {"no sender", "mail", "25", ok, "", {"ok"}, warning(msg::kSenderMissing), false, ok},
      {"suggested sender",
       "mail",
       "25",
       ok,
       "Quorvel@<YourDomain>",
       {"ok"},
       warning(msg::kSenderPlaceholder),
       false,
       ok},
      {"sender without @, No",
       "mail",
       "25",
       ok,
       "alerts",
       {"no"},
       question(msg::kSenderFormatQuestion, "no"),
       false,
       ok},
      {"sender without @, Yes",
       "mail",
       "25",
       ok,
       "alerts",
       {"yes"},
       question(msg::kSenderFormatQuestion, "yes"),
       true,
       ok},
      {"all in order", "mail", "25", ok, from, {}, {}, true, ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty store, so values of the previous case do not reach its checks
    // of stored values.
    state = WizardState{};
    const Visit v = visit(kSmtp, fillScript(kSmtp,
                                            {{ids::smtp::kServer, c.server},
                                             {ids::smtp::kPort, c.port},
                                             {ids::smtp::kRecipient, c.recipient},
                                             {ids::smtp::kSender, c.sender}},
                                            c.answers, c.ends));
    ASSERT_PAGE_RAN(v);
    // Besides the cancel question that leaves a page that stays open.
    EXPECT_EQ(countEvents(v.transcript, {{"event", "message"}}),
              (c.shown.empty() ? 0 : 1) + (c.ends ? 0 : 1));
    if (!c.shown.empty()) {
      EXPECT_TRUE(hasEvent(v.transcript, c.shown));
    }
    // A refused page stays open and is left through the cancel steps of fillScript, which gives
    // kPageQuit.
    EXPECT_EQ(v.result, c.ends ? kPageNext : kPageQuit);
    // Holds in every case, even "no server", where the empty text is stored before the refusal.
    EXPECT_EQ(state.answers.smtpServer, c.server);
    EXPECT_EQ(state.answers.recipientAddress, c.storedRecipient);
  }
}

// Back is not a way around the checks: an empty page clicked Back shows the missing-server warning
// like Next does.
TEST_F(MailPages, BackRunsTheSameChecks) {
  Visit v = visit(kSmtp, fillScript(kSmtp, {}, {"ok"}, false, ids::kBack));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(hasEvent(v.transcript, warning(msg::kSmtpServerMissing)));
  // The port field is not typed here; it keeps its shown default, so 25 is what reaches the store.
  v = visit(kSmtp, fillScript(kSmtp,
                              {{ids::smtp::kServer, "m"},
                               {ids::smtp::kRecipient, "a@b"},
                               {ids::smtp::kSender, "c@d"}},
                              {}, true, ids::kBack));
  ASSERT_PAGE_RAN(v);
  EXPECT_EQ(v.result, kPageBack);
  EXPECT_EQ(state.answers.smtpPort, 25);
}

// The user is checked before the password, and the user is stored even when the password is
// refused, as the second case shows.
TEST_F(MailPages, SmtpUserRefusesAnEmptyUserThenAnEmptyPassword) {
  struct Case {
    std::string user, password;
    std::string_view refusal;
  };
  const Case cases[] = {{"", "secret", msg::kSmtpUserMissing},
                        {"mailer", "", msg::kSmtpPasswordMissing},
                        {"mailer", "secret", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user + "/" + c.password);
    state = WizardState{};
    const bool ends = c.refusal.empty();
    const Visit v =
        visit("PARAM-SMTPUSER",
              fillScript("PARAM-SMTPUSER",
                         {{ids::logon::kUser, c.user}, {ids::logon::kPassword, c.password}},
                         ends ? std::initializer_list<std::string_view>{}
                              : std::initializer_list<std::string_view>{"ok"},
                         ends));
    ASSERT_PAGE_RAN(v);
    if (!ends) {
      EXPECT_TRUE(hasEvent(v.transcript, warning(c.refusal)));
    }
    EXPECT_EQ(state.answers.userId, c.user);
  }
  // State was reset only at the start of each case, so this visit shows the values of the last
  // case.
  const Visit v = visit("PARAM-SMTPUSER", lookScript("PARAM-SMTPUSER"));
  EXPECT_TRUE(hasControl(v.transcript, ids::logon::kUser, "edit", "mailer"));
  EXPECT_TRUE(hasControl(v.transcript, ids::logon::kPassword, "edit", "secret"));
}

// A stored 0 port or facility counts as unset, and the page shows its defaults, 514 and 14; a
// stored nonzero severity replaces the default 1.
TEST_F(MailPages, SyslogShowsItsDefaultsUntilValuesAreStored) {
  Visit v = visit("PARAM-SYSLOG", lookScript("PARAM-SYSLOG"));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kServer, "edit", ""));
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kPort, "edit", "514"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kSeverity, "edit", "1"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kFacility, "edit", "14"));
  state.answers.syslogServer = "loghost";
  state.answers.syslogSeverity = 7;  // port and facility stay at 0: defaults shown
  v = visit("PARAM-SYSLOG", lookScript("PARAM-SYSLOG"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kServer, "edit", "loghost"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kPort, "edit", "514"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kSeverity, "edit", "7"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sys_log::kFacility, "edit", "14"));
}

// Text that does not convert to a number is refused like 0: "high" and "local0" get the same
// warning as "0", and an empty port is refused too.
TEST_F(MailPages, SyslogRefusesWhatDoesNotConvertToANumberOtherThan0) {
  struct Case {
    std::string server, port, severity, facility;
    std::string_view refusal;
  };
  const Case cases[] = {
      {"", "514", "1", "14", msg::kSyslogServerMissing},
      {"log", "", "1", "14", msg::kSyslogPortMissing},
      {"log", "514", "0", "14", msg::kSyslogSeverityMissing},
      {"log", "514", "high", "14", msg::kSyslogSeverityMissing},
      {"log", "514", "7", "0", msg::kSyslogFacilityMissing},
      {"log", "514", "7", "local0", msg::kSyslogFacilityMissing},
      {"log", "514", "7", "23", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port + "/" + c.severity + "/" + c.facility);
    state = WizardState{};
    const bool ends = c.refusal.empty();
    const Visit v =
        visit("PARAM-SYSLOG", fillScript("PARAM-SYSLOG",
                                         {{ids::sys_log::kServer, c.server},
                                          {ids::sys_log::kPort, c.port},
                                          {ids::sys_log::kSeverity, c.severity},
                                          {ids::sys_log::kFacility, c.facility}},
                                         ends ? std::initializer_list<std::string_view>{}
                                              : std::initializer_list<std::string_view>{"ok"},
                                         ends));
    ASSERT_PAGE_RAN(v);
    if (!ends) {
      EXPECT_TRUE(hasEvent(v.transcript, warning(c.refusal)));
    }
    EXPECT_EQ(v.result, ends ? kPageNext : kPageQuit);
    // Only a page that passed every check is checked for the converted numbers, 7 and 23.
    if (ends) {
      EXPECT_EQ(state.answers.syslogSeverity, 7);
      EXPECT_EQ(state.answers.syslogFacility, 23);
    }
  }
}

// The list position maps to the stored type 0→1, 1→2, 2→4. With no entry selected the page stores
// 4 and shows the third entry on return, the same as choosing it.
TEST_F(MailPages, EventLogStoresTheTypeOfTheEntryAndShowsItAgain) {
  struct Case {
    int entry;  // -1: none selected
    std::int32_t stored;
    int shownOnReturn;
  };
  // Columns: entry selected, type stored, entry shown on the next visit.
  const Case cases[] = {{0, 1, 0}, {1, 2, 1}, {2, 4, 2}, {-1, 4, 2}};
  constexpr std::string_view kItems = "[\"Error\",\"Warning\",\"Information\"]";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    state = WizardState{};
    Visit v = visit("PARAM-EVENTLOG", lookScript("PARAM-EVENTLOG"));
    // A fresh store shows the first entry selected.
    EXPECT_TRUE(hasControl(v.transcript, ids::event_log::kType, listState(kItems, 0)));
    // An empty PC name is the local PC, and is accepted.
    v = visit("PARAM-EVENTLOG", "dialog PARAM-EVENTLOG\n" + select(ids::event_log::kType, c.entry) +
                                    click(ids::kNext));
    ASSERT_PAGE_RAN(v);
    EXPECT_EQ(v.result, kPageNext);
    EXPECT_EQ(state.answers.eventType, c.stored);
    EXPECT_EQ(state.answers.eventLogPc, "");
    v = visit("PARAM-EVENTLOG", lookScript("PARAM-EVENTLOG"));
    EXPECT_TRUE(
        hasControl(v.transcript, ids::event_log::kType, listState(kItems, c.shownOnReturn)));
  }
}

// The browse button opens a server search (FIND_SERVER for plain server fields, FIND_EMAILSERVER
// for mail server fields). Cancelling it leaves the typed text, ignores the server name left in
// the state from earlier, and gives the button back enabled.
TEST_F(MailPages, ServerButtonsPutAChosenServerIntoTheirFieldAndKeepItOnCancel) {
  struct Case {
    std::string_view dialog;
    int field;
    std::string_view search;
  };
  const Case cases[] = {{"PARAM-SYSLOG", ids::sys_log::kServer, "FIND_SERVER"},
                        {"PARAM-EVENTLOG", ids::event_log::kPc, "FIND_SERVER"},
                        {"PARAM-SERVER", ids::server::kServer, "FIND_SERVER"},
                        {"PARAM-SMTPCONNECTION", ids::smtp::kServer, "FIND_EMAILSERVER"},
                        {"PARAM-SMS-SMTP1", ids::smtp::kSmsServer, "FIND_EMAILSERVER"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    state = WizardState{};
    state.selectedServerName = "STALE";  // from an earlier search: must not be taken
    const Visit v =
        visit(c.dialog, "dialog " + std::string(c.dialog) + "\n" + set(c.field, "typed") +
                            click(ids::kBrowse) + "dialog " + std::string(c.search) + "\n" +
                            click(ids::find_server::kCancel) + "dump\n" + std::string(kLeave));
    ASSERT_PAGE_RAN(v);
    // Only events from the dump on are checked, so the field text seen is the one after the search
    // closed.
    const std::vector<Json> after = eventsFrom(v.transcript, {{"event", "dump"}});
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(hasControl(after, {{"id", c.field}, {"kind", "edit"}, {"text", "typed"}}));
    EXPECT_TRUE(hasControl(
        after, {{"id", ids::kBrowse}, {"kind", "button"}, {"text", "..."}, {"enabled", true}}));
  }
}

// Picking a server in the search and pressing OK writes that name over what was typed in the
// field.
TEST_F(MailPages, AServerChosenInTheSearchReplacesTheFieldText) {
  ui::script::ScriptSettings settings;
  // The scripted backend lists this one server on Search, so entry 0 of the server list exists
  // when it is selected.
  settings.servers = std::vector<std::string>{"LOGHOST"};
  const Visit v =
      visit("PARAM-SYSLOG",
            "dialog PARAM-SYSLOG\n" + set(ids::sys_log::kServer, "typed") + click(ids::kBrowse) +
                "dialog FIND_SERVER\n" + click(ids::find_server::kSearch) +
                select(ids::find_server::kServerList, 0) + click(ids::find_server::kOk) + "dump\n" +
                std::string(kLeave),
            settings);
  ASSERT_PAGE_RAN(v);
  const std::vector<Json> after = eventsFrom(v.transcript, {{"event", "dump"}});
  EXPECT_TRUE(
      hasControl(after, {{"id", ids::sys_log::kServer}, {"kind", "edit"}, {"text", "LOGHOST"}}))
      << v.transcript;
  EXPECT_TRUE(hasControl(
      after, {{"id", ids::kBrowse}, {"kind", "button"}, {"text", "..."}, {"enabled", true}}));
}

}  // namespace
}  // namespace qv::wizard::test
