// Whole wizard runs on the scripted backend: the pages in order, Back and
// Next, cancelling, the existing-target question, failed compiles, the
// save-as checks, the completion and information pages, editing and the
// scripting library link.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/dialog_template.h"
#include "tests/scenarios/wizard_run.h"
#include "tests/support/script_lines.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/shell/launching.h"

namespace qv::wizard::test {
namespace {

using qv::test::click;
using qv::test::select;
using qv::test::set;

// Three pages: Text, List with editing, Option; a header and a TODO marker.
constexpr std::string_view kThreePages =
    "'**********\n"
    "' Says hello.\n"
    "' WIZARD:PARAMS=/s server\n"
    "' WIZARD:RESULTS=0 - done\n"
    "'**********\n"
    "name = \"<PARAM:Type=Text;Question=Name;Default=x>\"\n"
    "colour = \"<PARAM:Type=List;Question=Colour;Data=Red=1,Green=2>\"\n"
    "logIt = <PARAM:Type=Option;Question=Log;Data=Yes=1,No=0>\n"
    "' TODO: say more\n";

// The same without header block and TODO marker.
constexpr std::string_view kPlain =
    "name = \"<PARAM:Type=Text;Question=Name;Default=x>\"\n"
    "colour = \"<PARAM:Type=List;Question=Colour;Data=Red=1,Green=2>\"\n"
    "logIt = <PARAM:Type=Option;Question=Log;Data=Yes=1,No=0>\n";

// With no parameter tags, the generated script is the template copied with CR LF line ends, and no
// parameter or ready page is shown.
constexpr std::string_view kNoTags = "WScript.Echo \"hello\"\n";
// A tag with an unknown Type, so compiling fails and the COMPILE_ERROR page is shown.
constexpr std::string_view kFaulty = "x = <PARAM:Type=Nonsense;Question=What>\n";

// The parameter pages of kThreePages answered Alice, Green (label) and No.
std::string answerPages() {
  // Index 1 of the list is its second entry, Green; the output holds the label "Green", not its
  // value 2, while the Option page's second choice No is written as its value 0, as kAnsweredBody
  // shows.
  std::string s = "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "Alice") + click(ids::kNext);
  s += "dialog PARAM-LIST\n" + select(ids::kListChoice, 1) + click(ids::kNext);
  s += "dialog PARAM-2OPTION\n" + click(ids::kOption2) + click(ids::kNext);
  return s;
}
const std::string kAnswers = answerPages();
// The three tag lines of kPlain after answerPages, each ended with CR LF.
constexpr std::string_view kAnsweredBody =
    "name = \"Alice\"\r\ncolour = \"Green\"\r\nlogIt = 0\r\n";
const std::string kHeader = "dialog HEADER-INFO\n" + click(ids::kNext);
const std::string kReady = "dialog READY\n" + click(ids::kNext);
const std::string kFinish = "dialog COMPLETE\n" + click(ids::complete::kFinish);

// Puts a CR before every LF, so "a\nb\n" becomes "a\r\nb\r\n"; a CR already there is not checked
// for, which the LF-only templates here never need.
std::string crlf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// templ writes the template under the harness folder (t.vbt unless named) and returns its full
// path; writing the same name again replaces the file.
class WizardRuns : public ::testing::Test {
 protected:
  std::string templ(std::string_view text, std::string_view name = "t.vbt") {
    return h.write(name, text);
  }
  WizardHarness h;
};

TEST_F(WizardRuns, WithoutArgumentEveryPageComesInTurn) {
  const std::string t = templ(kThreePages);
  const std::string target = h.path("out.vbs");
  const WizardRun run =
      h.run(welcome(t) + std::string(kHeader) + saveAs(target) + std::string(kAnswers) +
            std::string(kReady) + "answer ok\n" + std::string(kFinish));
  EXPECT_RUN_EXIT(run, 0);
  ASSERT_TRUE(run.target);
  EXPECT_NE(run.target->find(std::string(kAnsweredBody)), std::string::npos) << *run.target;
  EXPECT_EQ(*run.target, crlf(kThreePages)
                             .replace(crlf(kThreePages).find("name"), crlf(kPlain).size(),
                                      std::string(kAnsweredBody)));
  // The sequencer hides itself; the working page shows while compiling and generating.
  EXPECT_TRUE(hasEvent(run.transcript(), {{"event", "show"}, {"dialog", "WORKING"}}));
  // The working page closes once after compiling and once after generating.
  EXPECT_EQ(countEvents(run.transcript(), {{"event", "close"}, {"dialog", "WORKING"}}), 2);
  EXPECT_TRUE(hasEvent(run.transcript(), {{"event", "progress"},
                                          {"dialog", "WORKING"},
                                          {"id", ids::working::kProgressBar},
                                          {"position", 100}}));
  // With no target given, the save-as page offers NewScript.vbs in the program folder.
  EXPECT_TRUE(hasControl(run.transcript(), ids::save_as::kPath, "edit",
                         h.env.programFolder + "NewScript.vbs"));
  EXPECT_TRUE(hasControl(run.transcript(), ids::complete::kScript, "edit",
                         crlf(kThreePages)
                             .replace(crlf(kThreePages).find("name"), crlf(kPlain).size(),
                                      std::string(kAnsweredBody))));
  EXPECT_TRUE(hasEvent(run.transcript(), {{"event", "exit"}, {"code", 0}}));
}

// The cases run in order and no folder is removed, so in the last case both folders exist and the
// shared one is expected; with neither, the open-file event carries a null folder.
TEST_F(WizardRuns, TheOpenFileDialogStartsInTheTemplateFolderWhenThereIsOne) {
  struct Case {
    const char* name;
    const char* create;  // folder to create, or null
    std::optional<std::string> folder;
  };
  const std::string shared = h.path("share/Script Templates");
  const std::string local = h.path("program/Script Templates");
  const Case cases[] = {{"none", nullptr, std::nullopt},
                        {"beside the program", "program/Script Templates", local},
                        {"shared", "share/Script Templates", shared}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.create) std::filesystem::create_directories(h.path(c.create));
    // "file cancel" cancels the open-file dialog, "answer ok" dismisses the hint to select a
    // template, and Escape with yes quits on the welcome page.
    const WizardRun run = h.run("dialog START-WIZARD\n" + click(ids::kNext) +
                                "file cancel\nanswer ok\n"
                                "key escape\nanswer yes\n");
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_TRUE(hasEvent(run.transcript(),
                         {{"event", "file"}, {"folder", c.folder ? Json(*c.folder) : Json()}}))
        << run.transcript();
    EXPECT_TRUE(hasMessage(run.transcript(), texts::kSelectTemplateHint));
    EXPECT_TRUE(hasMessage(run.transcript(), texts::kQuitQuestion));
    EXPECT_FALSE(run.target);
  }
}

TEST_F(WizardRuns, ANewTargetOnTheCommandLineSkipsTheSaveAsPage) {
  const std::string t = templ(kPlain);
  const std::string target = h.path("new.vbs");
  const WizardRun run = h.run(welcome(t) + std::string(kHeader) + std::string(kAnswers) +
                                  std::string(kReady) + std::string(kFinish),
                              {target}, "new.vbs");
  EXPECT_RUN_EXIT(run, 0);
  EXPECT_FALSE(hasEvent(run.transcript(), {{"dialog", "SAVEAS"}}));
  EXPECT_EQ(run.target, std::string(kAnsweredBody));
}

// Cancelling the wizard exits with 1 and keeps the old bytes; the overwrite button, Escape and
// pressing the button by its label all go on to a full run that writes the answers, and the quoted
// argument still names old.vbs.
TEST_F(WizardRuns, AnExistingTargetAsksWhatToDo) {
  struct Case {
    const char* name;
    std::string choice;
    bool quoted;
    int exitCode;
    bool generated;
  };
  const Case cases[] = {
      {"cancel the wizard", click(ids::file_exists::kCancelWizard), false, 1, false},
      {"overwrite", click(ids::file_exists::kOverwrite), false, 0, true},
      {"escape overwrites", "key escape\n", false, 0, true},
      {"overwrite, path in quotation marks", "press Overwrite the file\n", true, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string t = templ(kPlain);
    // Rewritten each round, since the overwrite cases replaced its content.
    const std::string target = h.write("old.vbs", "old\r\n");
    std::string script = "dialog FILE_EXISTS\n" + c.choice;
    if (c.generated) {
      script += welcome(t) + std::string(kHeader) + std::string(kAnswers) + std::string(kReady) +
                std::string(kFinish);
    }
    const WizardRun run = h.run(script, {c.quoted ? "\"" + target + "\"" : target}, "old.vbs");
    EXPECT_RUN_EXIT(run, c.exitCode);
    EXPECT_EQ(run.target, c.generated ? std::string(kAnsweredBody) : "old\r\n");
    EXPECT_FALSE(hasEvent(run.transcript(), {{"dialog", "SAVEAS"}}));
    // The welcome page appears only in the runs that go on to generate.
    EXPECT_EQ(hasEvent(run.transcript(), {{"dialog", "START-WIZARD"}}), c.generated);
  }
}

// Enter or the edit button on the existing-file question goes straight to the completion page,
// which shows the file with CR LF line ends and writes nothing; the information button is enabled
// only when the script has a header block.
TEST_F(WizardRuns, EditingAnExistingScriptShowsOnlyTheCompletionPage) {
  struct Case {
    const char* name;
    std::string script;
    std::string choice;
    bool infoEnabled;
  };
  const Case cases[] = {
      {"with header, Enter edits", std::string(kThreePages), "key enter\n", true},
      {"without header", std::string(kPlain), click(ids::file_exists::kEditExisting), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string target = h.write("old.vbs", c.script);
    std::string script = "dialog FILE_EXISTS\n" + c.choice + "dialog COMPLETE\n";
    if (c.infoEnabled) {
      script += click(ids::complete::kShowInfo) + "dialog PARAM-INFO\nkey escape\n" +
                click(ids::param_info::kClose);
    }
    script += "key escape\n" + click(ids::complete::kFinish);  // Escape does nothing on either page
    const WizardRun run = h.run(script, {target}, "old.vbs");
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_EQ(run.target, c.script);  // untouched
    EXPECT_TRUE(hasControl(run.transcript(), ids::complete::kScript, "edit", crlf(c.script)));
    EXPECT_FALSE(
        hasEvent(run.transcript(), {{"event", "message"}}));  // no TODO notice on this route
    EXPECT_TRUE(hasControl(run.transcript(), ids::complete::kShowInfo, "button",
                           "Show Calling Parameters && Return Values ...",
                           {{"enabled", c.infoEnabled}}));
    if (c.infoEnabled) {
      EXPECT_TRUE(
          hasControl(run.transcript(), ids::param_info::kParams, "edit", "/s server\r\n\r\n"));
      EXPECT_TRUE(hasControl(run.transcript(), ids::param_info::kResults, "edit", "0 - done"));
    }
  }
}

// The list takes typed text such as Blue, which is not one of its entries; the list page shows Red
// again when reached by Back, while the Text page keeps Alice and the Option page keeps No
// checked.
TEST_F(WizardRuns, BackAndNextKeepTheAnswers) {
  const std::string t = templ(kPlain);
  std::string script = welcome(t) + std::string(kHeader) + saveAs(h.path("out.vbs"));
  script += "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "Alice") + click(ids::kNext);
  script += "dialog PARAM-LIST\n" + set(ids::kListChoice, "Blue") + click(ids::kNext);
  script +=
      "dialog PARAM-2OPTION\n" + click(ids::kOption2) + click(ids::kBack);  // page 3 back to 2
  script += "dialog PARAM-LIST\n" + click(ids::kBack);  // shows Red again; back to 1
  script += "dialog PARAM-TEXT\n" + click(ids::kNext);  // shows Alice
  script += "dialog PARAM-LIST\n" + set(ids::kListChoice, "Blue") + click(ids::kNext);
  script += "dialog PARAM-2OPTION\n" + click(ids::kNext);  // option 2 still checked
  script += "dialog READY\n" + click(ids::kBack);          // back to the last page
  script +=
      "dialog PARAM-2OPTION\n" + click(ids::kNext) + std::string(kReady) + std::string(kFinish);
  const WizardRun run = h.run(script);
  EXPECT_RUN_EXIT(run, 0);
  EXPECT_EQ(run.target, "name = \"Alice\"\r\ncolour = \"Blue\"\r\nlogIt = 0\r\n");
  // Opening events of one dialog in the order they happened, so index 1 is the second visit.
  const auto opened = [&run](std::string_view dialog) {
    return eventsWith(run.transcript(), {{"event", "open"}, {"dialog", dialog}});
  };
  const std::vector<Json> textPages = opened("PARAM-TEXT");
  ASSERT_GE(textPages.size(), 2u);
  EXPECT_TRUE(
      hasControl({textPages[1]}, {{"id", ids::kTextAnswer}, {"kind", "edit"}, {"text", "Alice"}}));
  const std::vector<Json> listPages = opened("PARAM-LIST");
  ASSERT_GE(listPages.size(), 2u);
  EXPECT_TRUE(
      hasControl({listPages[1]}, {{"id", ids::kListChoice}, {"kind", "combo"}, {"text", "Red"}}));
  const std::vector<Json> optionPages = opened("PARAM-2OPTION");
  ASSERT_GE(optionPages.size(), 3u);
  // Indices 1 and 2 are the second and third visits to the option page, both reached after No was
  // checked on the first.
  for (int visit : {1, 2}) {
    EXPECT_TRUE(hasControl({optionPages[visit]}, {{"id", ids::kOption2},
                                                  {"kind", "radio"},
                                                  {"text", "No"},
                                                  {"enabled", true},
                                                  {"visible", true},
                                                  {"checked", true}}));
  }
}

// The steps of a run without argument, each a page and what the user does
// there; cancelling at each one in turn.
struct Step {
  std::string dialog;
  std::string actions;
  // The message that cancelling asks on this page: the welcome page asks about quitting, the
  // save-as page about quitting without a script, and the rest about cancelling.
  std::string_view question;
};

// For each step, the run is scripted up to it and then cancelled: confirmed with yes, it ends with
// 0 and writes nothing; answered no, the page's own actions and all later steps follow, and the
// full script is written.
TEST_F(WizardRuns, CancelOnEveryPageAsksAndYesEndsWithoutWriting) {
  const std::string t = templ(kThreePages);
  const std::string target = h.path("out.vbs");
  const std::vector<Step> steps = {
      {"START-WIZARD", click(ids::kNext) + "file " + t + "\n", texts::kQuitQuestion},
      {"HEADER-INFO", click(ids::kNext), texts::kCancelQuestion},
      {"SAVEAS", set(ids::save_as::kPath, target) + click(ids::kNext),
       texts::kQuitWithoutScriptQuestion},
      {"PARAM-TEXT", set(ids::kTextAnswer, "Alice") + click(ids::kNext), texts::kCancelQuestion},
      {"PARAM-LIST", select(ids::kListChoice, 1) + click(ids::kNext), texts::kCancelQuestion},
      {"PARAM-2OPTION", click(ids::kOption2) + click(ids::kNext), texts::kCancelQuestion},
      {"READY", click(ids::kNext), texts::kCancelQuestion},
  };
  for (std::size_t at = 0; at < steps.size(); ++at) {
    for (const bool confirmed : {true, false}) {
      SCOPED_TRACE(steps[at].dialog + (confirmed ? " yes" : " no"));
      std::filesystem::remove(target);
      std::string script;
      for (std::size_t i = 0; i < at; ++i)
        script += "dialog " + steps[i].dialog + "\n" + steps[i].actions;
      script += "dialog " + steps[at].dialog + "\n" +
                (confirmed ? "key escape\nanswer yes\n" : click(ids::kCancel) + "answer no\n");
      if (!confirmed) {
        for (std::size_t i = at; i < steps.size(); ++i) {
          // The step where Cancel was refused already has its dialog line, so only its actions are
          // added.
          script += (i == at ? "" : "dialog " + steps[i].dialog + "\n") + steps[i].actions;
        }
        script += "answer ok\n" + std::string(kFinish);
      }
      const WizardRun run = h.run(script);
      EXPECT_RUN_EXIT(run, 0);
      EXPECT_TRUE(hasMessage(run.transcript(), steps[at].question,
                             {{"title", "Quorvel Scripting Wizard"}, {"icon", "question"}}));
      if (confirmed) {
        // The save-as page's check leaves no empty file behind.
        EXPECT_EQ(run.target, std::nullopt);
        EXPECT_FALSE(hasEvent(run.transcript(), {{"dialog", "COMPLETE"}}));
      } else {
        EXPECT_EQ(run.target, crlf(kThreePages)
                                  .replace(crlf(kThreePages).find("name"), crlf(kPlain).size(),
                                           std::string(kAnsweredBody)));
      }
    }
  }
}

// A failed compile leads back to the welcome page, where either a good template is chosen or the
// run is quit; START-WIZARD opens three times, since the sequencer counts as one.
TEST_F(WizardRuns, AfterAFailedCompileTheWelcomePageComesBack) {
  const std::string faulty = templ(kFaulty, "faulty.vbt");
  const std::string good = templ(kPlain, "good.vbt");
  const std::string target = h.path("cl.vbs");
  struct Case {
    const char* name;
    std::string afterError;
    bool generated;
  };
  const Case cases[] = {
      {"another template",
       welcome(good) + std::string(kHeader) + std::string(kAnswers) + std::string(kReady) +
           std::string(kFinish),
       true},
      {"quit", "dialog START-WIZARD\nkey escape\nanswer yes\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(target);
    // The target named on the command line still stands after the failure:
    // no save-as page follows the second template.
    const WizardRun run =
        h.run(welcome(faulty) + "dialog COMPILE_ERROR\n" + click(ui::kIdOk) + c.afterError,
              {target}, "cl.vbs");
    EXPECT_RUN_EXIT(run, 0);
    // cl.vbs is removed before each round, so the quit case must leave no file.
    EXPECT_EQ(run.target, c.generated ? std::optional<std::string>(kAnsweredBody) : std::nullopt);
    EXPECT_FALSE(hasEvent(run.transcript(), {{"dialog", "SAVEAS"}}));
    EXPECT_EQ(countEvents(run.transcript(), {{"event", "open"}, {"dialog", "START-WIZARD"}}),
              3);  // sequencer + 2 welcomes
  }
}

// The header text box is empty for kPlain; the description and "Compilation successful" appear
// somewhere in the page's control texts only when the template has a header block.
TEST_F(WizardRuns, HeaderPageShowsTheDescriptionOrNothing) {
  struct Case {
    std::string_view templateText;
    bool hasHeader;
  };
  const Case cases[] = {{kThreePages, true}, {kPlain, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hasHeader);
    const std::string t = templ(c.templateText);
    const WizardRun run =
        h.run(welcome(t) + std::string(kHeader) + "dialog SAVEAS\nkey escape\nanswer yes\n");
    EXPECT_RUN_EXIT(run, 0);
    const std::vector<Json> opened =
        eventsWith(run.transcript(), {{"event", "open"}, {"dialog", "HEADER-INFO"}});
    ASSERT_FALSE(opened.empty()) << run.transcript();
    const Json* header = controlOf(opened.front(), ids::kHeaderText);
    ASSERT_NE(header, nullptr) << opened.front();
    EXPECT_EQ(header->value("kind", ""), "edit");
    EXPECT_EQ(textOf(*header, "text") == "", !c.hasHeader) << *header;
    // The description is a line among a control's text: searched within the texts.
    const auto pageSays = [&opened](std::string_view part) {
      for (const Json& control : opened.front().value("controls", Json::array())) {
        if (textOf(control, "text").value_or("").find(part) != std::string::npos) return true;
      }
      return false;
    };
    EXPECT_EQ(pageSays("Says hello."), c.hasHeader);
    EXPECT_EQ(pageSays("Compilation successful"), c.hasHeader);
  }
}

TEST_F(WizardRuns, SaveAsChecksTheFileBeforeAnyPage) {
  const std::string t = templ(kPlain);
  const std::string existing = h.write("exists.vbs", "keep\r\n");
  const std::string fresh = h.path("fresh.vbs");
  struct Case {
    const char* name;
    // Each case's last actions accept a name, after which the run quits on the Text page.
    std::string actions;       // on SAVEAS, ending with the page accepted
    std::string_view warning;  // expected refusal, if any
    // Passed as targetName, so run.target reads the accepted file: kept bytes for exists.vbs, and
    // nullopt for fresh.vbs, which the check must not leave behind.
    std::string acceptedName;  // the file accepted before the first page
  };
  const Case cases[] = {
      {"empty",
       set(ids::save_as::kPath, "") + click(ids::kNext) + "answer ok\n" +
           set(ids::save_as::kPath, fresh) + click(ids::kNext),
       texts::kEnterFileName, "fresh.vbs"},
      {"quotation marks",
       set(ids::save_as::kPath, "\"" + fresh + "\"") + click(ids::kNext),
       {},
       "fresh.vbs"},
      {"existing, No then Yes",
       set(ids::save_as::kPath, existing) + click(ids::kNext) + "answer no\ndump\n" +
           click(ids::kNext) + "answer yes\n",
       {},
       "exists.vbs"},
      {"folder missing",
       set(ids::save_as::kPath, h.path("nowhere/x.vbs")) + click(ids::kNext) + "answer ok\n" +
           set(ids::save_as::kPath, fresh) + click(ids::kNext),
       texts::kCannotAccessFile, "fresh.vbs"},
      {"a folder",
       set(ids::save_as::kPath, h.path("program")) + click(ids::kNext) + "answer ok\n" +
           set(ids::save_as::kPath, fresh) + click(ids::kNext),
       texts::kCannotAccessFile, "fresh.vbs"},
      {"browse", click(ids::kBrowse) + "file " + fresh + "\n" + click(ids::kNext), {}, "fresh.vbs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh.vbs left over from an earlier case would make the absence check meaningless.
    std::filesystem::remove(fresh);
    const WizardRun run = h.run(welcome(t) + std::string(kHeader) + "dialog SAVEAS\n" + c.actions +
                                    "dialog PARAM-TEXT\nkey escape\nanswer yes\n",
                                {}, c.acceptedName);
    EXPECT_RUN_EXIT(run, 0);
    // Cases that expect no refusal leave warning empty.
    if (!c.warning.empty()) {
      EXPECT_TRUE(hasMessage(run.transcript(), c.warning,
                             {{"title", "Quorvel Scripting Wizard"}, {"icon", "warning"}}));
    }
    // Accepting appends nothing: an existing file is kept, a new one is not
    // left behind by the check.
    EXPECT_EQ(run.target, c.acceptedName == "exists.vbs" ? std::optional<std::string>("keep\r\n")
                                                         : std::nullopt);
    if (std::string_view(c.name).starts_with("existing")) {
      EXPECT_TRUE(hasMessage(run.transcript(), texts::kOverwriteQuestion));
      // After No, the dump shows the page still holding the existing file's path, so the second
      // Next asks again and yes accepts it.
      EXPECT_TRUE(hasControl(eventsNamed(run.transcript(), "dump"),
                             {{"id", ids::save_as::kPath}, {"kind", "edit"}, {"text", existing}}));
    }
  }
}

// After the header page the run goes straight to the completion page, with no parameter or ready
// page to answer.
TEST_F(WizardRuns, ATemplateWithoutTagsIsCopiedWithoutPages) {
  const std::string t = templ(kNoTags);
  const WizardRun run = h.run(welcome(t) + std::string(kHeader) + std::string(kFinish),
                              {h.path("copy.vbs")}, "copy.vbs");
  EXPECT_RUN_EXIT(run, 0);
  EXPECT_EQ(run.target, crlf(kNoTags));
  EXPECT_FALSE(hasEvent(run.transcript(), {{"dialog", "READY"}}));
}

TEST_F(WizardRuns, CompletionPageTellsAboutTodoAndOffersTheInformation) {
  struct Case {
    std::string_view templateText;
    bool todo;
  };
  const Case cases[] = {{kThreePages, true}, {kPlain, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.todo);
    std::filesystem::remove(h.path("o.vbs"));
    const std::string t = templ(c.templateText);
    const WizardRun run =
        h.run(welcome(t) + std::string(kHeader) + std::string(kAnswers) + std::string(kReady) +
                  (c.todo ? "answer ok\n" : "") + std::string(kFinish),
              {h.path("o.vbs")}, "o.vbs");
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_EQ(hasMessage(run.transcript(), texts::kTodoNotice,
                         {{"title", "Quorvel Scripting Wizard"}, {"icon", "information"}}),
              c.todo);
    EXPECT_TRUE(hasControl(run.transcript(), ids::complete::kShowInfo, "button",
                           "Show Calling Parameters && Return Values ...", {{"enabled", c.todo}}));
  }
}

// The "|" separates result entries, which the page shows as lines joined by CR LF; with no PARAMS
// entry the parameter box shows the placeholder, and Close ends the page with result 0.
TEST_F(WizardRuns, InformationPageWithResultsOnly) {
  const std::string script = h.write("r.vbs", "'****\n' WIZARD:RESULTS=1 - bad|0 - good\n'****\n");
  const WizardRun run =
      h.run("dialog FILE_EXISTS\n" + click(ids::file_exists::kEditExisting) + "dialog COMPLETE\n" +
                click(ids::complete::kShowInfo) + "dialog PARAM-INFO\n" +
                click(ids::param_info::kClose) + click(ids::complete::kFinish),
            {script}, "r.vbs");
  EXPECT_RUN_EXIT(run, 0);
  EXPECT_TRUE(
      hasControl(run.transcript(), ids::param_info::kParams, "edit", "[No details available]"));
  EXPECT_TRUE(
      hasControl(run.transcript(), ids::param_info::kResults, "edit", "1 - bad\r\n0 - good"));
  EXPECT_TRUE(
      hasEvent(run.transcript(), {{"event", "close"}, {"dialog", "PARAM-INFO"}, {"result", 0}}));
}

// An empty file still counts as an existing script, so the question is asked; the completion page
// shows an empty text and no message.
TEST_F(WizardRuns, EmptyOrUnreadableTargetOnTheCompletionPage) {
  // An empty existing script: nothing to show, nothing to say.
  const std::string empty = h.write("empty.vbs", "");
  WizardRun run = h.run("dialog FILE_EXISTS\n" + click(ids::file_exists::kEditExisting) +
                            "dialog COMPLETE\n" + click(ids::complete::kFinish),
                        {empty}, "empty.vbs");
  EXPECT_RUN_EXIT(run, 0);
  EXPECT_FALSE(hasEvent(run.transcript(), {{"event", "message"}}));
  EXPECT_TRUE(hasControl(run.transcript(), ids::complete::kScript, "edit", ""));
}

// Both the edit click and the press by label launch the editor on the quoted target, so two launch
// events are expected; with launchFails set, each launch reports failure and one warning, answered
// ok.
TEST_F(WizardRuns, EditStartsTheEditorEachTimeAndReportsAFailure) {
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails);
    const std::string target = h.write("e.vbs", "x\r\n");
    ui::script::ScriptSettings settings;
    settings.launchFails = fails;
    const std::string warning = fails ? "answer ok\n" : "";
    const WizardRun run = h.run("dialog FILE_EXISTS\n" + click(ids::file_exists::kEditExisting) +
                                    "dialog COMPLETE\n" + click(ids::complete::kEdit) + warning +
                                    "press Edit ...\n" + warning + click(ids::complete::kFinish),
                                {target}, "e.vbs", settings);
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_EQ(countEvents(run.transcript(), {{"event", "launch"},
                                             {"command", "notepad.exe \"" + target + "\""},
                                             {"ok", !fails}}),
              2);
    EXPECT_EQ(
        countEvents(run.transcript(), {{"event", "message"}, {"text", texts::kCannotEditScript}}),
        fails ? 2 : 0);
  }
}

// The harness writes Dummy.htm beside the program; the first round uses it and the second removes
// it, which lasts for the rest of the test, so the rounds must run in this order; without it, a
// warning replaces the browser launch.
TEST_F(WizardRuns, LibraryLinkNeedsTheProbeFileBesideTheProgram) {
  for (const bool probe : {true, false}) {
    SCOPED_TRACE(probe);
    if (!probe) std::filesystem::remove(h.path("program/Dummy.htm"));
    const WizardRun run = h.run("dialog START-WIZARD\n" + click(ids::start::kLibrary) +
                                (probe ? "" : "answer ok\n") + "key escape\nanswer yes\n");
    EXPECT_RUN_EXIT(run, 0);
    EXPECT_EQ(hasEvent(run.transcript(),
                       {{"event", "launch"},
                        {"command", "x-www-browser " + std::string(kScriptingLibraryAddress)},
                        {"ok", true}}),
              probe);
    EXPECT_EQ(hasMessage(run.transcript(), texts::kNoBrowser,
                         {{"title", "Quorvel Scripting Wizard"}, {"icon", "warning"}}),
              !probe);
    EXPECT_FALSE(hasEvent(run.transcript(), {{"event", "launch"}}) && !probe);
  }
}

}  // namespace
}  // namespace qv::wizard::test
