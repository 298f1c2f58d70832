// PARAM-MESSAGE on its own: the defaults, the stored values, the refusals,
// the cuts, and that the page cannot act while its builder is open.
#include <gtest/gtest.h>

#include "tests/message/message_run.h"
#include "wizard/message/param_message.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard::test {
namespace {

constexpr std::string_view kDefaultTitle = "Error detected on server <$$SERVER> ...";
constexpr std::string_view kDefaultText =
    "The following error was detected on server <$$SERVER> at <$$TIMELOGGED>. Check: <$$TEST>, "
    "Error: <$$ERROR>";
// The opening text for templates that look like SMS gateway templates.
constexpr std::string_view kSmsText = "<$$ERROR,100> occurred on server <$$SERVER>";
constexpr std::string_view kTitleWarning =
    "Please enter the title of the message that is to be sent ...";
constexpr std::string_view kTextWarning =
    "Please enter the text of the message that is to be sent or logged ...";

// Escape, then "yes" to confirm leaving, ends the page with kPageQuit.
constexpr std::string_view kCancelPage = "key escape\nanswer yes\n";

TEST(MessagePage, ShowsItsPromptsAndFootnote) {
  WizardState state;
  const PageRun run = runMessagePage(state, "dialog PARAM-MESSAGE\n" + std::string(kCancelPage));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_TRUE(hasControl(run.transcript, ids::message::kTitlePrompt, "static",
                         "Please enter the text that will be sent as the title of the alert "
                         "(in e-mails etc.) * ... "));
  EXPECT_TRUE(hasControl(run.transcript, ids::message::kTextPrompt, "static",
                         "Please enter the message text that will be sent or logged * ... "));
  EXPECT_TRUE(hasControl(run.transcript, ids::message::kFootnote, "static",
                         "* Place-markers can be used to include alert-specific details.    "
                         "    For help, see product documentation."));
  EXPECT_TRUE(
      hasEvent(run.transcript, {{"event", "open"},
                                {"dialog", "PARAM-MESSAGE"},
                                {"title", "Quorvel Scripting Wizard - Information Required"}}));
  EXPECT_EQ(run.result, kPageQuit);
}

TEST(MessagePage, OpensWithTheDefaultsAndTheSmsTextForGatewayTemplates) {
  struct Case {
    std::string_view templatePath;
    std::string_view text;
  };
  // Per these cases the match ignores case and looks at the whole path, folder names included:
  // "IntelliSoft" counts as a folder, and "bigfootSms" counts as part of a file name.
  // "click-a-tell" does not match.
  const Case cases[] = {
      {"", kDefaultText},
      {"/srv/templates/Disk Alert.vbt", kDefaultText},
      {"/srv/templates/CLICKATELL Alert.vbt", kSmsText},
      {"C:\\Templates\\clickatell.vbt", kSmsText},
      {"/t/IntelliSoft/alert.vbt", kSmsText},
      {"/t/bigfootSms.vbt", kSmsText},
      {"/t/click-a-tell.vbt", kDefaultText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.templatePath));
    WizardState state;
    state.templatePath = std::string(c.templatePath);
    const PageRun run = runMessagePage(state, "dialog PARAM-MESSAGE\n" + std::string(kCancelPage));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasControl(run.transcript, ids::message::kTitle, "edit", kDefaultTitle));
    EXPECT_TRUE(hasControl(run.transcript, ids::message::kText, "edit", c.text));
    // The free function agrees with what the page showed for each path.
    EXPECT_EQ(isSmsGatewayTemplate(c.templatePath), c.text == kSmsText);
  }
}

TEST(MessagePage, StoredValuesWinOverTheDefaultsOneByOne) {
  struct Case {
    std::string title, text;
    std::string_view shownTitle, shownText;
  };
  // Each stored value replaces only its own default. With this SMS-gateway path, an empty stored
  // text falls back to the SMS text, and CRLF line breaks survive.
  const Case cases[] = {{"T", "Line 1\r\nLine 2", "T", "Line 1\r\nLine 2"},
                        {"T", "", "T", kSmsText},
                        {"", "X", kDefaultTitle, "X"}};
  for (const Case& c : cases) {
    WizardState state;
    state.templatePath = "/t/clickatell.vbt";
    state.answers.messageTitle = c.title;
    state.answers.messageText = c.text;
    const PageRun run = runMessagePage(state, "dialog PARAM-MESSAGE\n" + click(ids::kNext));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(hasControl(run.transcript, ids::message::kTitle, "edit", c.shownTitle));
    EXPECT_TRUE(hasControl(run.transcript, ids::message::kText, "edit", c.shownText));
    // Next stores what the fields show.
    EXPECT_EQ(state.answers.messageTitle, c.shownTitle);
    EXPECT_EQ(state.answers.messageText, c.shownText);
  }
}

TEST(MessagePage, EmptyTitleOrTextIsRefusedOnNextAndBack) {
  struct Case {
    int field;
    std::string_view warning;
  };
  // Each field is emptied in turn, and both Next and Back are tried, four runs in all.
  const Case cases[] = {{ids::message::kTitle, kTitleWarning}, {ids::message::kText, kTextWarning}};
  for (const Case& c : cases) {
    for (const int button : {ids::kNext, ids::kBack}) {
      SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(button));
      WizardState state;
      const PageRun run =
          runMessagePage(state, "dialog PARAM-MESSAGE\n" + set(c.field, "") + click(button) +
                                    "answer ok\n" + set(c.field, "Filled") + click(button));
      ASSERT_EQ(run.exitCode, 0) << run.transcript;
      EXPECT_EQ(countEvents(run.transcript, {{"event", "message"},
                                             {"text", c.warning},
                                             {"title", "Quorvel Scripting Wizard"},
                                             {"icon", "warning"}}),
                1);
      EXPECT_EQ(run.result, button == ids::kNext ? kPageNext : kPageBack);
      EXPECT_EQ(
          c.field == ids::message::kTitle ? state.answers.messageTitle : state.answers.messageText,
          "Filled");
    }
  }
}

TEST(MessagePage, OverlongEntriesAreCutNotRefused) {
  struct Case {
    int field;
    std::size_t typed, stored;
  };
  // The title keeps at most 259 bytes and the text at most 49,999. Longer input is cut without a
  // warning.
  const Case cases[] = {{ids::message::kTitle, 259, 259},
                        {ids::message::kTitle, 300, 259},
                        {ids::message::kText, 49999, 49999},
                        {ids::message::kText, 50500, 49999}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.typed));
    WizardState state;
    const PageRun run =
        runMessagePage(state, "dialog PARAM-MESSAGE\n" + set(c.field, std::string(c.typed, 'w')) +
                                  click(ids::kNext));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(
        c.field == ids::message::kTitle ? state.answers.messageTitle : state.answers.messageText,
        std::string(c.stored, 'w'));
  }
}

TEST(MessagePage, EnterInTheTextPressesNext) {
  WizardState state;
  const PageRun run = runMessagePage(
      state, "dialog PARAM-MESSAGE\n" + set(ids::message::kText, "Disk full") + "key enter\n");
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_EQ(run.result, kPageNext);
  EXPECT_EQ(state.answers.messageText, "Disk full");
}

TEST(MessagePage, BackIsDisabledOnTheFirstPage) {
  // The third argument is the page's ordinal in the wizard; only ordinal 1 disables Back.
  for (const int ordinal : {1, 2}) {
    WizardState state;
    const PageRun run =
        runMessagePage(state, "dialog PARAM-MESSAGE\n" + std::string(kCancelPage), ordinal);
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_TRUE(
        hasControl(run.transcript, ids::kBack, "button", "<- Back", {{"enabled", ordinal != 1}}));
  }
}

// Stands in for a user who reaches the page behind an open builder: a timer
// on the page sends it every command it knows while the builder waits.
class ReachingBehindTheBuilder final : public ui::DialogProc {
 public:
  // Wraps a real MessagePage and passes every call through to it.
  ReachingBehindTheBuilder(WizardContext& ctx, TemplateParam& param) : page_(ctx, param) {}
  void onInit(ui::Dialog& dialog) override {
    page_.onInit(dialog);
    // 50 ms is shorter than the script's "wait 100" inside the builder, so the timer fires while
    // the builder is open.
    dialog.setTimer(kTimer, 50);
  }
  void onCommand(ui::Dialog& dialog, int id) override { page_.onCommand(dialog, id); }
  void onTimer(ui::Dialog& dialog, int id) override {
    if (id != kTimer) return;
    // Killed before sending, so the burst of commands happens only once.
    dialog.killTimer(kTimer);
    // Both builder buttons, Next, Back and Cancel, each sent straight to the page, outside the
    // script.
    for (const int command : {ids::message::kTitleBuilder, ids::message::kTextBuilder, ids::kNext,
                              ids::kBack, ids::kCancel}) {
      page_.onCommand(dialog, command);
    }
  }

 private:
  static constexpr int kTimer = 77;
  MessagePage page_;
};

TEST(MessagePage, NeitherASecondBuilderNorLeavingThePageWhileOneIsOpen) {
  WizardState state;
  TemplateParam param = messageParam();
  const PageRun run = runOnWizard(state,
                                  "dialog PARAM-MESSAGE\n" + click(ids::message::kTitleBuilder) +
                                      "dialog MSG-BUILDER\nwait 100\n" +
                                      set(ids::builder::kText, "From the builder") +
                                      click(ids::builder::kOk) + click(ids::kNext),
                                  [&](WizardContext& ctx) {
                                    // The page lives inside the lambda and runs as a modal
                                    // PARAM-MESSAGE dialog on the wizard context.
                                    ReachingBehindTheBuilder page(ctx, param);
                                    return ctx.ui().runModal(res::kParamMessage, page);
                                  });
  // An unguarded page would open a second builder or a message box here,
  // which the script does not announce, or end under the builder.
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_EQ(run.result, kPageNext);
  EXPECT_EQ(state.answers.messageTitle, "From the builder");
  EXPECT_FALSE(hasEvent(run.transcript, {{"event", "message"}}));
  // One builder listed, by its opening or a dump alike.
  EXPECT_EQ(countEvents(run.transcript, {{"event", "open"}, {"dialog", "MSG-BUILDER"}}) +
                countEvents(run.transcript, {{"event", "dump"}, {"dialog", "MSG-BUILDER"}}),
            1);
}

}  // namespace
}  // namespace qv::wizard::test
