// The scripted backend driving the kit's sample program: every action of the
// script format and what it writes to the transcript.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/script/script_run.h"
#include "tests/support/script_lines.h"
#include "tests/support/transcript.h"
#include "tools/kit-demo/demo_dialogs.h"

namespace qv {
namespace {

using test::caret;
using test::check;
using test::click;
using test::select;
using test::set;
using test::uncheck;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::script::runScriptText;

// Every test of the sample runs through here, so a test passes only its script; the lambda hands
// the scripted platform to demo::runDemo and returns what the sample returns.
ui::script::ScriptedResult runDemo(const std::string& script) {
  return runScriptText(script, [](ui::Platform& p) { return demo::runDemo(p); });
}

// Opens the sample, does `body` (whole lines), then leaves with Cancel.
ui::script::ScriptedResult inSample(const std::string& body) {
  // The dialog line announces DEMO-MAIN before the body, the dump after it records the state a
  // case checks, and the Cancel click closes the sample so no line is left over. A body must end
  // in a newline, or its last line runs into "dump".
  return runDemo("dialog DEMO-MAIN\n" + body + "dump\n" + click(ui::kIdCancel));
}

// Control `id`'s object in a transcript line as the backend writes it: its
// id, then `rest` (the other members, with their leading comma).
std::string controlJson(int id, std::string_view rest) {
  // The closing brace comes only if `rest` carries it, so a case can match just the first members
  // of a control. For example, controlJson(7, ",\"kind\":\"edit\"") gives {"id":7,"kind":"edit".
  return "{\"id\":" + std::to_string(id) + std::string(rest);
}

// inSample writes its dump after the body, so the last dump holds the state after every action.
// With no dump the empty string fails any HasSubstr check.
std::string lastDump(const ui::script::ScriptedResult& r) {
  auto dumps = test::eventLines(r.transcript, "dump");
  return dumps.empty() ? std::string() : dumps.back();
}

TEST(ScriptBackend, OpenListsEveryControlWithItsState) {
  const auto r = runDemo("dialog DEMO-MAIN\n" + click(ui::kIdCancel));
  ASSERT_EQ(r.exitCode, 0) << r.transcript;
  const auto open = test::eventLines(r.transcript, "open");
  ASSERT_EQ(open.size(), 1u);
  // The header fragment fixes the order of the dialog's own members and that the control list
  // follows them. Each control is matched alone below, so the order of the controls in the list is
  // not pinned.
  EXPECT_THAT(
      open[0],
      HasSubstr(
          R"({"event":"open","dialog":"DEMO-MAIN","title":"Dialog Kit Sample","modal":true,"visible":true,"controls":[)"));
  EXPECT_THAT(
      open[0],
      HasSubstr(controlJson(
          demo::kNameLabel,
          R"(,"kind":"static","text":"Name && address :","enabled":true,"visible":true})")));
  // Small is already checked in the open event, before any script action.
  EXPECT_THAT(
      open[0],
      HasSubstr(controlJson(
          demo::kSmall,
          R"(,"kind":"radio","text":"Small","enabled":true,"visible":true,"checked":true})")));
  // A sorted combo orders by bytes with letters compared without case; equal
  // entries keep the order in which they were added.
  EXPECT_THAT(open[0], HasSubstr(R"("items":["blue","Green","green","red"],"selected":-1)"));
  // A combo's text follows its selected entry: selected 0 gives "Square".
  EXPECT_THAT(
      open[0],
      HasSubstr(controlJson(
          demo::kShape,
          R"(,"kind":"combo","text":"Square","enabled":true,"visible":true,"items":["Square","Circle","Triangle"],"selected":0})")));
  EXPECT_THAT(open[0],
              HasSubstr(controlJson(
                  demo::kProgress,
                  R"(,"kind":"progress","text":"","enabled":true,"visible":true,"position":0})")));
  // Only the webview's kind is fixed; its other members are left unchecked.
  EXPECT_THAT(open[0], HasSubstr(controlJson(demo::kView, R"(,"kind":"webview")")));
  EXPECT_THAT(test::eventLines(r.transcript, "close"),
              ElementsAre(R"({"event":"close","dialog":"DEMO-MAIN","result":2})"));
  // The exit line comes last, and its code agrees with r.exitCode.
  EXPECT_THAT(test::transcriptLines(r.transcript).back(), R"({"event":"exit","code":0})");
}

// One user action on the sample: the name shows up in SCOPED_TRACE, and the body holds whole
// script lines run between the open and the dump.
struct ActionCase {
  const char* name;
  std::string body;
  std::string expected;  // a fragment of the last dump
};

TEST(ScriptBackend, UserActionsChangeTheControls) {
  // Each case starts the sample afresh, so no case sees another's changes. The script text a\tb\\c
  // becomes a tab and one backslash, which the JSON dump writes back escaped. In "ab", caret 1 and
  // enter give a CR LF between a and b. In "one two three", caret 4 7 selects "two", and the paste
  // replaces it. After the first paste "a<pasted>b", caret 9 lies just past "a<pasted>", so the
  // second paste lands before b.
  const ActionCase cases[] = {
      {"set replaces the text", set(demo::kName, "Ada Lovelace"),
       controlJson(demo::kName, R"(,"kind":"edit","text":"Ada Lovelace")")},
      {"set resolves escapes", set(demo::kNotes, "a\\tb\\\\c"),
       controlJson(demo::kNotes, R"(,"kind":"edit","text":"a\tb\\c")")},
      {"set takes no filtering by style", set(demo::kCount, "12abc"),
       controlJson(demo::kCount, R"(,"kind":"edit","text":"12abc")")},
      {"select shows the entry in an editable combo", select(demo::kColour, 2),
       controlJson(
           demo::kColour,
           R"(,"kind":"combo","text":"green","enabled":true,"visible":true,"items":["blue","Green","green","red"],"selected":2})")},
      {"select -1 selects none", select(demo::kShape, -1),
       R"("items":["Square","Circle","Triangle"],"selected":-1})"},
      {"check sets without a click", check(demo::kRemember),
       controlJson(
           demo::kRemember,
           R"(,"kind":"check","text":"Remember","enabled":true,"visible":true,"checked":true})")},
      {"uncheck leaves the group alone", uncheck(demo::kSmall),
       controlJson(
           demo::kSmall,
           R"(,"kind":"radio","text":"Small","enabled":true,"visible":true,"checked":false})")},
      {"click on a radio releases its group", click(demo::kLarge),
       R"("text":"Small","enabled":true,"visible":true,"checked":false},)" +
           controlJson(
               demo::kLarge,
               R"(,"kind":"radio","text":"Large","enabled":true,"visible":true,"checked":true})")},
      {"click toggles a check box",
       click(demo::kRemember) + click(demo::kRemember) + click(demo::kRemember),
       R"("text":"Remember","enabled":true,"visible":true,"checked":true})"},
      {"enter in a field that takes it starts a line",
       set(demo::kNotes, "ab") + caret(demo::kNotes, 1) + "key enter\n",
       controlJson(demo::kNotes, R"(,"kind":"edit","text":"a\r\nb")")},
      {"paste replaces the selection",
       set(demo::kNotes, "one two three") + caret(demo::kNotes, 4, 7) + click(demo::kPaste),
       controlJson(demo::kNotes, R"(,"kind":"edit","text":"one <pasted> three")")},
      {"paste twice at the caret",
       set(demo::kNotes, "ab") + caret(demo::kNotes, 1) + click(demo::kPaste) +
           caret(demo::kNotes, 9) + click(demo::kPaste),
       R"("text":"a<pasted><pasted>b")"},
      {"press finds a button by its text", "press Step\n",
       controlJson(demo::kProgress,
                   R"(,"kind":"progress","text":"","enabled":true,"visible":true,"position":10})")},
      {"timer delivers at once", "timer " + std::to_string(demo::kTickTimer) + "\n",
       R"("position":1})"},
  };
  // The radio case's expected text joins Small's checked:false to Large's object, so it also
  // requires Large to follow Small directly in the list. Three clicks on the unchecked Remember
  // box leave it checked.
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = inSample(c.body);
    ASSERT_EQ(r.exitCode, 0) << r.transcript;
    // A fragment rather than the whole dump, so controls that a case does not touch stay free.
    EXPECT_THAT(lastDump(r), HasSubstr(c.expected));
  }
}

// With no field that takes enter, enter presses the default button. The sample then asks a yes/no
// question; the "no" answer keeps the dialog open, and only escape closes it, once, as Cancel
// would.
TEST(ScriptBackend, EnterPressesTheDefaultButtonAndEscapeCancels) {
  const auto r = runDemo("dialog DEMO-MAIN\nkey enter\nanswer no\nkey escape\n");
  ASSERT_EQ(r.exitCode, 0) << r.transcript;
  EXPECT_THAT(
      test::eventLines(r.transcript, "message"),
      ElementsAre(
          R"({"event":"message","text":"Keep these settings ?","title":"Dialog Kit Sample","icon":"question","buttons":"yesno","answer":"no"})"));
  EXPECT_THAT(test::eventLines(r.transcript, "close"),
              ElementsAre(R"({"event":"close","dialog":"DEMO-MAIN","result":2})"));
}

TEST(ScriptBackend, CommonDialogsAreAnsweredFromTheScript) {
  // Browse is answered with a path, Folder is cancelled, then Browse again is cancelled. A
  // cancelled file or folder dialog is written with answer null.
  const auto r = inSample(click(demo::kBrowse) + "file /tmp/notes.txt\n" + click(demo::kFolder) +
                          "folder cancel\n" + click(demo::kBrowse) + "file cancel\n");
  ASSERT_EQ(r.exitCode, 0) << r.transcript;
  EXPECT_THAT(
      test::eventLines(r.transcript, "file"),
      ElementsAre(
          R"J({"event":"file","title":"Choose a file","filters":[["Text Files (*.txt)","*.txt"],["All Files (*.*)","*.*"]],"name":"","folder":null,"pathMustExist":true,"answer":"/tmp/notes.txt"})J",
          HasSubstr(R"("answer":null})")));
  EXPECT_THAT(test::eventLines(r.transcript, "folder"),
              ElementsAre(R"({"event":"folder","title":"Choose a folder ...","answer":null})"));
  // The chosen path ends up in the name field. The later cancelled Browse leaves that text as it
  // was.
  EXPECT_THAT(lastDump(r),
              HasSubstr(controlJson(demo::kName, R"(,"kind":"edit","text":"/tmp/notes.txt")")));
}

TEST(ScriptBackend, APathLongerThanTheFileBufferComesBackCancelled) {
  // The slash and the 259 x's make a 260-character path. The program gets no path, and the
  // transcript writes the answer as null.
  const auto r = inSample(click(demo::kBrowse) + "file /" + std::string(259, 'x') + "\n");
  ASSERT_EQ(r.exitCode, 0) << r.transcript;
  EXPECT_THAT(test::eventLines(r.transcript, "file")[0], HasSubstr(R"("answer":null})"));
}

// Details opens DEMO-DETAILS, and More inside it opens a second one. Each dialog line must name
// the dialog that waits at that moment. OK in the outer copy brings a message box, and the dialog
// stays open until enter closes it after the new text. Both copies close with result 1 before the
// main dialog's final dump.
TEST(ScriptBackend, NestedModalDialogsTakeTheirLinesInOrder) {
  std::string script = "dialog DEMO-MAIN\n" + click(demo::kDetails);
  script += "dialog DEMO-DETAILS\n" + click(demo::kMore);
  script += "dialog DEMO-DETAILS\n" + set(demo::kDetailText, "inner") + click(ui::kIdOk);
  script += click(ui::kIdOk) + "answer ok\n" + set(demo::kDetailText, "outer") + "key enter\n";
  script += "dump\n" + click(ui::kIdCancel);
  const auto r = runDemo(script);
  ASSERT_EQ(r.exitCode, 0) << r.transcript;
  EXPECT_THAT(test::eventLines(r.transcript, "close"),
              ElementsAre(R"({"event":"close","dialog":"DEMO-DETAILS","result":1})",
                          R"({"event":"close","dialog":"DEMO-DETAILS","result":1})",
                          R"({"event":"close","dialog":"DEMO-MAIN","result":2})"));
  EXPECT_THAT(lastDump(r), HasSubstr(R"("text":"details given")"));
}

TEST(ScriptBackend, APostedQuitEndsNestedModalLoopsInnermostFirst) {
  // QuitAll posts a quit while two details dialogs are nested in the main one. Each modal loop
  // ends, innermost first, with result 0, and the program still exits 0.
  const auto r = runDemo("dialog DEMO-MAIN\n" + click(demo::kDetails) + "dialog DEMO-DETAILS\n" +
                         click(demo::kMore) + "dialog DEMO-DETAILS\n" + click(demo::kQuitAll));
  ASSERT_EQ(r.exitCode, 0) << r.transcript;
  EXPECT_THAT(test::eventLines(r.transcript, "close"),
              ElementsAre(R"({"event":"close","dialog":"DEMO-DETAILS","result":0})",
                          R"({"event":"close","dialog":"DEMO-DETAILS","result":0})",
                          R"({"event":"close","dialog":"DEMO-MAIN","result":0})"));
}

TEST(ScriptBackend, WebViewRecordsNavigationAndReportsEvents) {
  // Go makes the webview navigate, and the event records the URL and headers. The "navigated" line
  // reports a page change back to the program and writes no further navigate event.
  const auto r = inSample(click(demo::kGo) + "navigated http://127.0.0.1:8080/other\n");
  ASSERT_EQ(r.exitCode, 0) << r.transcript;
  EXPECT_THAT(
      test::eventLines(r.transcript, "navigate"),
      ElementsAre(
          R"({"event":"navigate","url":"http://127.0.0.1:8080/RecConsoleStatus.qvp","headers":"Referer:Kit Sample"})"));
}

// The whole script is parsed before the program runs. That is why frobnicate is refused even after
// a valid dialog line, and why a missing or non-numeric argument, an unknown key or an unknown
// answer stops the run too.
TEST(ScriptBackend, MalformedScriptsAreRefusedBeforeTheProgramStarts) {
  // Lines as a user might mistype them; the reader refuses each before any
  // dialog could look up its id.
  const char* scripts[] = {
      "dialog DEMO-MAIN\nfrobnicate 1\n",
      "set\n",
      "select 121\n",
      "caret 101 5 2\n",
      "answer maybe\n",
      "key tab\n",
      "click one\n",
      "wait\n",
      "dialog\n",
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(script);
    bool ran = false;
    // The flag shows the body never ran. Exit code 2 marks a refused script, as against 3 for a
    // mismatch found while running.
    const auto r = runScriptText(script, [&](ui::Platform&) {
      ran = true;
      return 0;
    });
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(ran);
  }
}

TEST(ScriptBackend, CommentsAndBlankLinesAreSkipped) {
  // The only difference from the script below is the line of three spaces, which turns exit code 0
  // into 2.
  const auto r = runDemo("# the sample\n\ndialog DEMO-MAIN\n   \n# leave\n" + click(ui::kIdCancel));
  // A line of blanks is not blank: it is an unknown action.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(
      runDemo("# the sample\n\ndialog DEMO-MAIN\n\n# leave\n" + click(ui::kIdCancel)).exitCode, 0);
}

}  // namespace
}  // namespace qv
