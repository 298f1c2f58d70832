// The SMS gateway pages: provider defaults from the template path, stored
// values over defaults, and the checks in order.
#include <gtest/gtest.h>

#include "tests/grouped_pages/fill_script.h"
#include "tests/grouped_pages/grouped_run.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/res/dialogs/grouped_page_ids.h"

namespace qv::wizard::test {
namespace {

using SmsPages = GroupedPages;
using Answers = std::initializer_list<std::string_view>;

// List order of the method control: entry 0 is GET, entry 1 is POST.
constexpr std::string_view kMethods = "[\"GET\",\"POST\"]";

TEST_F(SmsPages, TheTemplatePathChoosesTheProviderDefaults) {
  struct Case {
    const char* path;
    const char* server;
    const char* port;
    int method;  // 0 GET, 1 POST
    const char* url;
    const char* recipient;
  };
  const Case cases[] = {
      {"/t/SMS/CLICKATELL/Send SMS.vbt", "sms.clickatell.example", "80", 0,
       "http://sms.clickatell.example/http/sendmsg", "gateway@sms.clickatell.example"},
      {"/t/Bigfoot SMS.vbt", "sms.bigfoot.example", "8080", 1,
       "http://sms.bigfoot.example/services/smsgateway", ""},
      {"/t/intellisoft/Send.vbt", "sms.intellisoft.example", "80", 0,
       "http://sms.intellisoft.example/smsgateway/sendmsg.aspx", "gateway@sms.intellisoft.example"},
      // bigfoot wins on the web pages; it has no e-mail gateway, so intellisoft gives that.
      {"/t/bigfoot/intellisoft.vbt", "sms.bigfoot.example", "8080", 1,
       "http://sms.bigfoot.example/services/smsgateway", "gateway@sms.intellisoft.example"},
      {"/t/plain/Send SMS.vbt", "", "80", 0, "http://", ""},
      {"", "", "80", 0, "http://", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The template path must be set before the visits, since the pages read it when they open.
    state = WizardState{};
    state.templatePath = c.path;
    Visit v = visit("PARAM-SMS-HTTP1", lookScript("PARAM-SMS-HTTP1"));
    ASSERT_PAGE_RAN(v);
    EXPECT_TRUE(hasControl(v.transcript, ids::sms_http1::kServer, "edit", c.server));
    EXPECT_TRUE(hasControl(v.transcript, ids::sms_http1::kPort, "edit", c.port));
    EXPECT_TRUE(hasControl(v.transcript, ids::sms_http1::kMethod, listState(kMethods, c.method)));
    // The same store serves all three pages, so each page reads the one template path.
    v = visit("PARAM-SMS-HTTP2", lookScript("PARAM-SMS-HTTP2"));
    EXPECT_TRUE(hasControl(v.transcript, ids::sms_http2::kUrl, "edit", c.url));
    EXPECT_TRUE(hasControl(v.transcript, ids::sms_http2::kResultCode, "edit", "200"));
    v = visit("PARAM-SMS-SMTP1", lookScript("PARAM-SMS-SMTP1"));
    EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kRecipient, "edit", c.recipient));
    EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kPort, "edit", "25"));
    EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kSender, "edit", "Quorvel@<YourDomain>"));
  }
}

// The path chooses POST and port 8080, but a method picked on the page is stored and shown again
// instead; the port field, left untouched, stores its default 8080.
TEST_F(SmsPages, StoredGatewayValuesWinOverTheProviderDefaults) {
  state.templatePath = "/t/bigfoot/Send.vbt";
  Visit v =
      visit("PARAM-SMS-HTTP1", "dialog PARAM-SMS-HTTP1\n" + select(ids::sms_http1::kMethod, 0) +
                                   set(ids::sms_http1::kPhone, "447700900123") +
                                   set(ids::logon::kUser, "gwuser") +
                                   set(ids::logon::kPassword, "gwpass") + click(ids::kNext));
  ASSERT_PAGE_RAN(v);
  EXPECT_EQ(v.result, kPageNext);
  EXPECT_EQ(state.answers.smsHttpMethod, "GET");
  EXPECT_EQ(state.answers.smsHttpPort, 8080);
  v = visit("PARAM-SMS-HTTP1", lookScript("PARAM-SMS-HTTP1"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_http1::kMethod, listState(kMethods, 0)));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_http1::kPhone, "edit", "447700900123"));
  // The method is matched without regard to case.
  state.answers.smsHttpMethod = "post";
  v = visit("PARAM-SMS-HTTP1", lookScript("PARAM-SMS-HTTP1"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_http1::kMethod, listState(kMethods, 1)));
}

// The order is server, port, phone, user, password; a port of "0" is refused as missing.
TEST_F(SmsPages, HttpGatewayChecksInOrder) {
  struct Case {
    std::string server, port, phone, user, password;
    std::string_view refusal;
  };
  const Case cases[] = {
      {"", "80", "1", "u", "p", msg::kHttpServerMissing},
      {"gw", "0", "1", "u", "p", msg::kHttpPortMissing},
      {"gw", "80", "", "u", "p", msg::kPhoneMissing},
      {"gw", "80", "1", "", "p", msg::kGatewayUserMissing},
      {"gw", "80", "1", "u", "", msg::kGatewayPasswordMissing},
      {"gw", "80", "1", "u", "p", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    state = WizardState{};
    const bool ends = c.refusal.empty();
    const Visit v = visit("PARAM-SMS-HTTP1", fillScript("PARAM-SMS-HTTP1",
                                                        {{ids::sms_http1::kServer, c.server},
                                                         {ids::sms_http1::kPort, c.port},
                                                         {ids::sms_http1::kPhone, c.phone},
                                                         {ids::logon::kUser, c.user},
                                                         {ids::logon::kPassword, c.password}},
                                                        ends ? Answers{} : Answers{"ok"}, ends));
    ASSERT_PAGE_RAN(v);
    if (!ends) {
      EXPECT_TRUE(hasEvent(v.transcript, warning(c.refusal)));
    }
    EXPECT_EQ(v.result, ends ? kPageNext : kPageQuit);
    // The server is stored in every case, including the first, where the empty server is refused.
    EXPECT_EQ(state.answers.smsHttpServer, c.server);
  }
}

// This page uses the same phone and logon control ids as the HTTP gateway page and refuses with
// the same messages, and the phone is stored even when a later check refuses.
TEST_F(SmsPages, SmtpAccountAsksForPhoneUserAndPasswordLikeTheHttpGateway) {
  struct Case {
    std::string phone, user, password;
    std::string_view refusal;
  };
  const Case cases[] = {{"", "u", "p", msg::kPhoneMissing},
                        {"1", "", "p", msg::kGatewayUserMissing},
                        {"1", "u", "", msg::kGatewayPasswordMissing},
                        {"1", "u", "p", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    state = WizardState{};
    const bool ends = c.refusal.empty();
    const Visit v = visit("PARAM-SMS-SMTP2", fillScript("PARAM-SMS-SMTP2",
                                                        {{ids::sms_http1::kPhone, c.phone},
                                                         {ids::logon::kUser, c.user},
                                                         {ids::logon::kPassword, c.password}},
                                                        ends ? Answers{} : Answers{"ok"}, ends));
    ASSERT_PAGE_RAN(v);
    if (!ends) {
      EXPECT_TRUE(hasEvent(v.transcript, warning(c.refusal)));
    }
    EXPECT_EQ(state.answers.phoneNumber, c.phone);
  }
  // Shows the values of the last case, the only one not refused.
  const Visit v = visit("PARAM-SMS-SMTP2", lookScript("PARAM-SMS-SMTP2"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_http1::kPhone, "edit", "1"));
  EXPECT_TRUE(hasControl(v.transcript, ids::logon::kUser, "edit", "u"));
}

// The URL is checked before the result code; "0" and "abc" are both refused. The success text may
// stay empty, and a stored one is shown on return.
TEST_F(SmsPages, HttpRequestNeedsUrlAndResultCodeButNotTheTexts) {
  struct Case {
    std::string url, code;
    std::string_view refusal;
  };
  const Case cases[] = {{"", "200", msg::kUrlMissing},
                        {"http://gw/send", "0", msg::kResultCodeMissing},
                        {"http://gw/send", "abc", msg::kResultCodeMissing},
                        {"http://gw/send", "202", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url + " " + c.code);
    state = WizardState{};
    const bool ends = c.refusal.empty();
    const Visit v =
        visit("PARAM-SMS-HTTP2",
              fillScript("PARAM-SMS-HTTP2",
                         {{ids::sms_http2::kUrl, c.url}, {ids::sms_http2::kResultCode, c.code}},
                         ends ? Answers{} : Answers{"ok"}, ends));
    ASSERT_PAGE_RAN(v);
    if (!ends) {
      EXPECT_TRUE(hasEvent(v.transcript, warning(c.refusal)));
    }
    EXPECT_EQ(state.answers.smsHttpUrl, c.url);
  }
  // These are the last case's values, since each case reset the store.
  EXPECT_EQ(state.answers.smsHttpResultCode, 202);
  EXPECT_EQ(state.answers.smsHttpSuccessText, "");
  state.answers.smsHttpSuccessText = "OK:";
  const Visit v = visit("PARAM-SMS-HTTP2", lookScript("PARAM-SMS-HTTP2"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_http2::kUrl, "edit", "http://gw/send"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_http2::kResultCode, "edit", "202"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_http2::kSuccessText, "edit", "OK:"));
}

// An empty sender is refused before the recipient is looked at, as "no sender" with an empty
// recipient shows. An unchanged placeholder sender is refused, but a recipient containing the
// placeholder word passes.
TEST_F(SmsPages, SmtpGatewayChecksTheSenderBeforeTheRecipient) {
  struct Case {
    const char* what;
    std::string sender, recipient;
    Answers answers;
    Json shown;  // the message box that stops the page; null: none
    bool ends;
  };
  const std::string gw = "gateway@sms.clickatell.example";
  const Case cases[] = {
      {"untouched sender",
       "Quorvel@<YourDomain>",
       gw,
       {"ok"},
       warning(msg::kSenderPlaceholder),
       false},
      {"no sender", "", "", {"ok"}, warning(msg::kSenderMissing), false},
      {"sender without @, No",
       "alerts",
       gw,
       {"no"},
       question(msg::kSenderFormatQuestion, "no"),
       false},
      {"no recipient", "alerts@corp.example", "", {"ok"}, warning(msg::kRecipientMissing), false},
      {"recipient without @, No",
       "alerts@corp.example",
       "gateway",
       {"no"},
       question(msg::kRecipientFormatQuestion, "no"),
       false},
      {"recipient without @, Yes",
       "alerts@corp.example",
       "gateway",
       {"yes"},
       question(msg::kRecipientFormatQuestion, "yes"),
       true},
      // Only the sender is looked at for the placeholder word.
      {"recipient with the word", "alerts@corp.example", "sms@YourDomain.example", {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state = WizardState{};
    const Visit v =
        visit("PARAM-SMS-SMTP1", fillScript("PARAM-SMS-SMTP1",
                                            {{ids::smtp::kSmsServer, "mail.corp.example"},
                                             {ids::smtp::kSender, c.sender},
                                             {ids::smtp::kRecipient, c.recipient}},
                                            c.answers, c.ends));
    ASSERT_PAGE_RAN(v);
    if (!c.shown.empty()) {
      EXPECT_TRUE(hasEvent(v.transcript, c.shown));
    }
    EXPECT_EQ(v.result, c.ends ? kPageNext : kPageQuit);
    // The sender is stored as typed in every case, also when the recipient is then refused.
    EXPECT_EQ(state.answers.senderAddress, c.sender);
  }
  // The store holds the last case's values, which the page shows again.
  const Visit v = visit("PARAM-SMS-SMTP1", lookScript("PARAM-SMS-SMTP1"));
  EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kSmsServer, "edit", "mail.corp.example"));
  EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kSender, "edit", "alerts@corp.example"));
  EXPECT_TRUE(hasControl(v.transcript, ids::smtp::kRecipient, "edit", "sms@YourDomain.example"));
}

// The question label shows the page's own resource text, not the tag's question, and the tag's
// help appears nowhere; an empty API ID is refused.
TEST_F(SmsPages, ApiIdIsRequiredAndTheLabelsAreTheResourceTexts) {
  param.setQuestion("A question of the tag ...");
  param.setHelp("Help of the tag.");
  Visit v = visit("PARAM-SMS-API", fillScript("PARAM-SMS-API", {}, {"ok"}, false));
  ASSERT_PAGE_RAN(v);
  EXPECT_TRUE(hasEvent(v.transcript, warning(msg::kSmsApiIdMissing)));
  EXPECT_TRUE(hasControl(v.transcript, ids::kQuestion, "static", "Please enter your API ID ..."));
  // Searches every event, not just controls of one id, for any text equal to the tag's help.
  EXPECT_FALSE(hasControl(transcriptEvents(v.transcript), {{"text", "Help of the tag."}}));
  v = visit("PARAM-SMS-API", fillScript("PARAM-SMS-API", {{ids::sms_api::kApiId, "3412345"}}));
  // The ID is stored as text, exactly as typed.
  EXPECT_EQ(state.answers.smsApiId, "3412345");
  v = visit("PARAM-SMS-API", lookScript("PARAM-SMS-API"));
  EXPECT_TRUE(hasControl(v.transcript, ids::sms_api::kApiId, "edit", "3412345"));
}

}  // namespace
}  // namespace qv::wizard::test
