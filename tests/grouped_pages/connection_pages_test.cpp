// PARAM-SERVER, PARAM-DOMAIN and PARAM-ODBC, the last on the real driver
// manager with a temporary configuration and on a listing that fails.
#include <gtest/gtest.h>

#include "tests/grouped_pages/fill_script.h"
#include "tests/grouped_pages/grouped_run.h"
#include "tests/os_odbc/odbc_config.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/pages/param_domain.h"
#include "wizard/res/dialogs/grouped_page_ids.h"

namespace qv::wizard::test {
namespace {

using ConnectionPages = GroupedPages;
using Answers = std::initializer_list<std::string_view>;

// The record's default must not fill the server field: an empty submit is warned about, the
// warning is answered OK, and the page stays open.
TEST_F(ConnectionPages, ServerKeepsItsAnswerInItsRecordAndIgnoresDefault) {
  param.setDefaultValue("DEFAULTSRV");
  Visit v = visit("PARAM-SERVER", fillScript("PARAM-SERVER", {}, {"ok"}, false));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(hasControl(v.transcript, ids::server::kServer, "edit", ""));
  EXPECT_TRUE(hasEvent(v.transcript, warning(msg::kServerMissing)));
  EXPECT_TRUE(hasControl(v.transcript, ids::kQuestion, "static",
                         "Please enter the server you wish to access ..."));
  // A 1200-byte entry is stored as only its first 999 bytes.
  v = visit("PARAM-SERVER",
            fillScript("PARAM-SERVER", {{ids::server::kServer, std::string(1200, 's')}}));
  EXPECT_EQ(param.answer(), std::string(999, 's'));
  param.setAnswer("DB01");
  param.setQuestion("Which database server ...");
  // Looking at the page again shows the stored answer and the record's own question, while the
  // help text is fixed.
  v = visit("PARAM-SERVER", lookScript("PARAM-SERVER"));
  EXPECT_TRUE(hasControl(v.transcript, ids::server::kServer, "edit", "DB01"));
  EXPECT_TRUE(hasControl(v.transcript, ids::kQuestion, "static", "Which database server ..."));
  EXPECT_TRUE(hasControl(v.transcript, ids::kHelp, "static",
                         "This is the name or IP address of the server which the script will "
                         "connect to in order to perform its logic. "));
}

TEST(DirectoryName, PiecesBetweenDotsAndLineBreaksAndTheFieldBound) {
  std::string ones = "a";
  // Each "a" becomes "DC=a" (4 bytes) and pieces are joined by ", " (2 bytes), so 333 pieces make
  // 1332 + 664 = 1996 bytes.
  for (int i = 1; i < 333; ++i) ones += ".a";  // 333 pieces: 333 * 4 + 332 * 2 = 1996 bytes
  struct Case {
    std::string domain;
    std::optional<std::string> dc;  // nullopt: does not fit
    std::size_t size;
  };
  // Empty pieces from leading, trailing or doubled dots are dropped, a CR LF splits pieces as a
  // dot does, and a name of dots alone gives an empty but present result; adding "bcd" to the last
  // piece gives 1999 bytes, which is the largest that fits.
  const Case cases[] = {
      {"corp.example.local", "DC=corp, DC=example, DC=local", 29},
      {"MYDOMAIN", "DC=MYDOMAIN", 11},
      {".example..com.", "DC=example, DC=com", 18},
      {"corp\r\nexample", "DC=corp, DC=example", 19},
      {"...", "", 0},
      {ones + "bcd", std::nullopt, 1999},  // fits exactly
      {ones + "bcde", std::nullopt, 0},    // 2000 bytes
      {ones + ".a", std::nullopt, 0},      // 334 pieces, 2002 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.domain.substr(0, 40));
    const std::optional<std::string> dc = directoryNameOf(c.domain);
    if (c.dc) {
      EXPECT_EQ(dc, c.dc);
    } else {
      // For the long cases only the size is checked: a result exists exactly when a nonzero size
      // is given.
      EXPECT_EQ(dc.has_value(), c.size != 0);
    }
    if (dc) {
      EXPECT_EQ(dc->size(), c.size);
    }
  }
}

TEST_F(ConnectionPages, DomainStoresTheNameAndItsDirectoryForm) {
  struct Case {
    std::string entered;
    Answers answers;
    bool ends;
    std::string dc;
  };
  // A dotted name is taken at once; a name without a dot raises the format question, where "yes"
  // stores it and "no" keeps the page open with nothing stored.
  const Case cases[] = {
      {"corp.example.local", {}, true, "DC=corp, DC=example, DC=local"},
      {"MYDOMAIN", {"yes"}, true, "DC=MYDOMAIN"},
      {"MYDOMAIN", {"no"}, false, ""},
      {".example..com.", {}, true, "DC=example, DC=com"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    // The state is reset for every case so that one case's stored answers cannot satisfy the next.
    state = WizardState{};
    const Visit v =
        visit("PARAM-DOMAIN",
              fillScript("PARAM-DOMAIN", {{ids::domain::kDomain, c.entered}}, c.answers, c.ends));
    ASSERT_PAGE_RAN(v);
    EXPECT_EQ(hasMessage(v.transcript, msg::kDomainFormatQuestion), c.answers.size() == 1);
    EXPECT_EQ(state.answers.domainName, c.ends ? c.entered : "");
    EXPECT_EQ(state.answers.domainDc, c.dc);
  }
}

TEST_F(ConnectionPages, DomainReplacesBothTextsOnReturnOrKeepsBothWhenRefused) {
  Visit v = visit("PARAM-DOMAIN",
                  fillScript("PARAM-DOMAIN", {{ids::domain::kDomain, "corp.example.local"}}));
  ASSERT_PAGE_RAN(v);
  // The page opens with the stored name, and Back still stores the newly typed name together with
  // its directory form.
  v = visit("PARAM-DOMAIN", "dialog PARAM-DOMAIN\ndump\n" +
                                set(ids::domain::kDomain, "sales.local") + click(ids::kBack));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(hasControl(v.transcript, ids::domain::kDomain, "edit", "corp.example.local"));
  EXPECT_EQ(v.result, kPageBack);
  EXPECT_EQ(state.answers.domainName, "sales.local");
  EXPECT_EQ(state.answers.domainDc, "DC=sales, DC=local");

  // 500 one-letter pieces would give a directory form of 2998 bytes.
  std::string tooMany = "a";
  for (int i = 1; i < 500; ++i) tooMany += ".a";
  v = visit("PARAM-DOMAIN",
            fillScript("PARAM-DOMAIN", {{ids::domain::kDomain, tooMany}}, {"ok"}, false));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(hasEvent(v.transcript, warning(msg::kDomainTooLong)));
  EXPECT_EQ(state.answers.domainName, "sales.local");
  EXPECT_EQ(state.answers.domainDc, "DC=sales, DC=local");
  v = visit("PARAM-DOMAIN",
            fillScript("PARAM-DOMAIN", {{ids::domain::kDomain, ""}}, {"ok"}, false));
  EXPECT_TRUE(hasEvent(v.transcript, warning(msg::kDomainMissing)));
}

// Whether the data source combo box shows this edit text and these entries,
// none selected.
bool showsDataSources(const Visit& v, std::string_view text, std::string_view itemsJson) {
  Json members = listState(itemsJson, -1);
  members.update({{"enabled", true}, {"visible", true}});
  return hasControl(v.transcript, ids::odbc::kDataSource, "combo", text, members);
}

TEST_F(ConnectionPages, OdbcListsTheDefinedSourcesSortedAndShowsTheStoredOneOnReturn) {
  // Three sources are defined in the temporary configuration; the combo lists them ordered without
  // regard to case, and Next stores the typed name.
  qv::test::OdbcConfig config({"Metrics", "alerts", "Inventory"});
  os::DriverManagerSources sources;
  Visit v = visitOdbc(sources, "dialog PARAM-ODBC\n" + set(ids::odbc::kDataSource, "Inventory") +
                                   click(ids::kNext));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(showsDataSources(v, "", "[\"alerts\",\"Inventory\",\"Metrics\"]")) << v.transcript;
  EXPECT_FALSE(hasEvent(v.transcript, {{"event", "message"}}));
  EXPECT_EQ(v.result, kPageNext);
  EXPECT_EQ(state.answers.odbcDsn, "Inventory");
  // On return the stored name is the combo's edit text, and the list is the same.
  v = visitOdbc(sources, lookScript("PARAM-ODBC"));
  EXPECT_TRUE(showsDataSources(v, "Inventory", "[\"alerts\",\"Inventory\",\"Metrics\"]"));
}

TEST_F(ConnectionPages, OdbcWithNoSourceDefinedListsNothingAndSaysNothing) {
  qv::test::OdbcConfig config({});
  os::DriverManagerSources sources;
  const Visit v = visitOdbc(sources, lookScript("PARAM-ODBC"));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(showsDataSources(v, "", "[]"));
  EXPECT_EQ(countEvents(v.transcript, {{"event", "message"}}), 1);  // the cancel question only
}

TEST_F(ConnectionPages, AFailedListingIsToldAndATypedNameIsStillTaken) {
  struct Case {
    os::OdbcStatus status;
    std::string_view message;
  };
  const Case cases[] = {{os::OdbcStatus::CannotAllocate, msg::kOdbcUnavailable},
                        {os::OdbcStatus::FetchError, msg::kOdbcListFailed}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    state = WizardState{};
    state.answers.userId = "kept";
    // A listing that fails with the given status leaves the combo empty.
    os::ListedOdbcSources sources({c.status, {}});
    // The warning comes while the page opens, before it waits for the user.
    const Visit v = visitOdbc(sources, "answer ok\ndialog PARAM-ODBC\n" +
                                           set(ids::odbc::kDataSource, "QuorvelDB") +
                                           set(ids::logon::kUser, "") + click(ids::kNext));
    ASSERT_PAGE_RAN(v);
    EXPECT_TRUE(hasEvent(v.transcript, warning(c.message)));
    EXPECT_TRUE(showsDataSources(v, "", "[]"));
    EXPECT_EQ(v.result, kPageNext);
    EXPECT_EQ(state.answers.odbcDsn, "QuorvelDB");
    // Server, database, user and password may all be empty.
    EXPECT_EQ(state.answers.userId, "");
  }
}

TEST_F(ConnectionPages, OdbcNeedsADataSourceNameOnly) {
  // The listing returns "B" before "A", so index 0 selecting "A" shows that the entries are
  // sorted.
  os::ListedOdbcSources sources({os::OdbcStatus::Ok, {"B", "A"}});
  Visit v =
      visitOdbc(sources, fillScript("PARAM-ODBC", {{ids::odbc::kServer, "DBSRV"}}, {"ok"}, false));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(hasEvent(v.transcript, warning(msg::kOdbcDsnMissing)));
  // A server typed without a data source name is refused with a warning and is not stored.
  EXPECT_EQ(state.answers.odbcServer, "");  // nothing after the refused name was read
  v = visitOdbc(sources,
                "dialog PARAM-ODBC\n" + select(ids::odbc::kDataSource, 0) + click(ids::kBack));
  // Back stores the selected name even though the page is left backward.
  EXPECT_EQ(v.result, kPageBack);
  EXPECT_EQ(state.answers.odbcDsn, "A");
}

TEST_F(ConnectionPages, TheAdministratorIsStartedByNameAndAFailureIsTold) {
  // The administrator button must launch by that command whether or not the launch succeeds, and
  // only a failed launch shows a warning, which is answered OK.
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    ui::script::ScriptSettings settings;
    settings.launchFails = fails;
    os::ListedOdbcSources sources({os::OdbcStatus::Ok, {}});
    const Visit v = visitOdbc(sources,
                              "dialog PARAM-ODBC\n" + click(ids::odbc::kAdministrator) +
                                  std::string(fails ? "answer ok\n" : "") + std::string(kLeave),
                              settings);
    ASSERT_PAGE_RAN(v);
    EXPECT_TRUE(
        hasEvent(v.transcript, {{"event", "launch"}, {"command", "ODBCAD32.EXE"}, {"ok", !fails}}));
    EXPECT_EQ(hasEvent(v.transcript, warning(msg::kOdbcAdministratorFailed)), fails);
  }
}

}  // namespace
}  // namespace qv::wizard::test
