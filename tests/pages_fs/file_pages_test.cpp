// PARAM-FILE, PARAM-DIRECTORY, PARAM-RUN and PARAM-WAVFILE on their own:
// what they show on opening, what they refuse, what they store and how the
// "..." browse dialogs fill the field.
#include <gtest/gtest.h>

#include "tests/pages/page_run.h"
#include "wizard/pages/param_file.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/dialogs/file_page_ids.h"

namespace qv::wizard::test {
namespace {

// Ties each page's resource to its parameter kind, the id of its path field and the warning shown
// when that field is empty. The tests use it to run one check over all four pages.
struct PageKind {
  std::string_view dialog;
  ParamKind kind;
  int field;
  std::string_view emptyMessage;
};

// The four messages differ only in what they ask for, so a check that finds the wrong page's
// message fails.
const PageKind kFile{"PARAM-FILE", ParamKind::File, ids::kFilePath,
                     "Please enter the full path & name of the file you wish to use ..."};
const PageKind kDirectory{"PARAM-DIRECTORY", ParamKind::Directory, ids::kDirectoryPath,
                          "Please enter the full path of the directory you wish to use ..."};
const PageKind kRun{"PARAM-RUN", ParamKind::RunCommand, ids::kRunCommand,
                    "Please enter the full path & name of the application you wish to run ..."};
const PageKind kWav{"PARAM-WAVFILE", ParamKind::WavFile, ids::kWavFilePath,
                    "Please enter the full path & name of the WAV file you wish to play ..."};
// The list iterated by the tests that every page must pass.
const PageKind kAllPages[] = {kFile, kDirectory, kRun, kWav};

// Differs from kFile's empty-field message: this one says "specify" where the other says "enter",
// so the two refusals can be told apart.
constexpr std::string_view kPlaceholderRefusal =
    "Please specify the full path & name of the file you wish to use ...";
// The scripted clock starts here, so a page opened first generates this name.
constexpr std::string_view kFirstGeneratedName = "<PATH>\\QVL-1000000.tmp";

// Sets only the kind and ordinal, so each test adds the question, help, default or answer it
// checks. With ordinal 2, Back leads to kPageBack in the tests that press it.
TemplateParam pathParam(const PageKind& page) {
  TemplateParam p;
  p.kind = page.kind;
  p.ordinal = 2;
  return p;
}

// Opens the page, fills its path field and presses Next. Callers append the follow-up lines when a
// refusal is expected.
std::string setAndNext(const PageKind& page, std::string_view value) {
  return "dialog " + std::string(page.dialog) + "\n" + set(page.field, value) + click(ids::kNext);
}

constexpr std::string_view kCancelPage = "key escape\nanswer yes\n";

// The tick count is printed as a signed 32-bit number. 0x7FFFFFFF gives 2147483647. 0x80000000
// wraps to -2147483648, which with the "QVL-" prefix makes "QVL--2147483648". 0xFFFFFFFF gives -1.
TEST(FilePages, GeneratedNameIsTheTickCountAsASigned32BitNumber) {
  struct Case {
    std::uint32_t ticks;
    std::string_view name;
  };
  const Case cases[] = {{0, "<PATH>\\QVL-0.tmp"},
                        {1000000, "<PATH>\\QVL-1000000.tmp"},
                        {0x7FFFFFFFu, "<PATH>\\QVL-2147483647.tmp"},
                        {0x80000000u, "<PATH>\\QVL--2147483648.tmp"},
                        {0xFFFFFFFFu, "<PATH>\\QVL--1.tmp"}};
  for (const Case& c : cases) EXPECT_EQ(generatedTempName(c.ticks), c.name) << c.ticks;
}

// What the field shows on opening, in order: a stored answer, then a generated name on PARAM-FILE
// with GenerateName set, then the default, else empty text.
TEST(FilePages, OpeningShowsAnswerGeneratedNameOrDefault) {
  struct Case {
    const char* name;
    // References to the namespace-scope PageKind constants, which outlive the case array.
    const PageKind& page;
    bool generateName;
    std::optional<std::string> defaultValue;
    std::optional<std::string> answer;
    std::string_view shown;
  };
  const Case cases[] = {
      {"generated name wins over the default", kFile, true, "C:\\Logs\\alert.log", std::nullopt,
       kFirstGeneratedName},
      {"stored answer wins over the generated name", kFile, true, std::nullopt, "D:\\a.log",
       "D:\\a.log"},
      {"default without GenerateName", kFile, false, "C:\\Logs\\alert.log", std::nullopt,
       "C:\\Logs\\alert.log"},
      {"nothing at all", kFile, false, std::nullopt, std::nullopt, ""},
      {"directory default", kDirectory, false, "C:\\Temp", std::nullopt, "C:\\Temp"},
      {"directory answer", kDirectory, false, "C:\\Temp", "E:\\Work", "E:\\Work"},
      {"command default", kRun, false, "notify.cmd", std::nullopt, "notify.cmd"},
      // GenerateName belongs to PARAM-FILE alone.
      {"sound file ignores GenerateName", kWav, true, "C:\\ding.wav", std::nullopt, "C:\\ding.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemplateParam p = pathParam(c.page);
    // generateName is an int flag, so the bool is turned into 1 or 0.
    p.generateName = c.generateName ? 1 : 0;
    p.setDefaultValue(c.defaultValue);
    p.setAnswer(c.answer);
    const PageRun run = runPage(
        c.page.dialog, p, "dialog " + std::string(c.page.dialog) + "\n" + std::string(kCancelPage));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    // Every case cancels straight away, so the field is read as it was opened.
    EXPECT_TRUE(hasControl(run.transcript, c.page.field, "edit", c.shown)) << run.transcript;
    EXPECT_EQ(run.result, kPageQuit);
    EXPECT_EQ(p.answer(), c.answer);  // Cancel stores nothing
  }
}

// Without a question or help, each page shows the texts from its resource. When both are set, help
// is replaced on every page and the question on every page but PARAM-RUN, which keeps "Run this
// command ...".
TEST(FilePages, QuestionAndHelpReplaceTheResourceTextsButRunKeepsItsQuestion) {
  struct Case {
    const PageKind& page;
    std::string_view resourceQuestion;
    std::string_view resourceHelp;
    bool keepsQuestion;
  };
  const Case cases[] = {
      {kFile, "Log alert information to this file ...",
       "Alert details will be logged to the file entered above. Please enter the path/name of the "
       "file, or click the '...' button to select an existing file from a list.",
       false},
      {kDirectory, "Use this directory ...",
       "The script will access && use this directory to record details etc.", false},
      {kRun, "Run this command ...",
       "The above command will be run by the script. Include any command processor (e.g. CMD) if "
       "applicable as well as any parameters to be passed to the command. Enclose parameters && "
       "long filenames in quotation marks (\") etc. For example ...",
       true},
      {kWav, "Play this sound (.WAV) when the alert is raised ...",
       "This is the path/name of the sound file that will be played. You must ensure sound is "
       "enabled for the PC && user in order for the sound to be heard.",
       false},
  };
  // The same cancel tail serves every case; only the opened text is compared.
  const std::string script = std::string(kCancelPage);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page.dialog));
    const std::string open = "dialog " + std::string(c.page.dialog) + "\n" + script;

    // Two runs of the same page that differ only in their question and help.
    TemplateParam bare = pathParam(c.page);
    const PageRun plain = runPage(c.page.dialog, bare, open);
    ASSERT_EQ(plain.exitCode, 0) << plain.transcript;
    EXPECT_TRUE(hasControl(plain.transcript, ids::kQuestion, "static", c.resourceQuestion))
        << plain.transcript;
    EXPECT_TRUE(hasControl(plain.transcript, ids::kHelp, "static", c.resourceHelp))
        << plain.transcript;

    TemplateParam asked = pathParam(c.page);
    asked.setQuestion("Where should it go ...");
    asked.setHelp("Our own help.");
    const PageRun custom = runPage(c.page.dialog, asked, open);
    ASSERT_EQ(custom.exitCode, 0) << custom.transcript;
    // On PARAM-RUN the given question is dropped and the resource's question is expected.
    EXPECT_TRUE(hasControl(custom.transcript, ids::kQuestion, "static",
                           c.keepsQuestion ? c.resourceQuestion : "Where should it go ..."));
    EXPECT_TRUE(hasControl(custom.transcript, ids::kHelp, "static", "Our own help."));
  }
}

// Custom help on PARAM-RUN leaves the note icon, the note and the three example lines as the
// resource has them.
TEST(FilePages, RunKeepsItsNoteAndExampleLines) {
  TemplateParam p = pathParam(kRun);
  p.setHelp("Our own help.");
  const PageRun run = runPage("PARAM-RUN", p, "dialog PARAM-RUN\n" + std::string(kCancelPage));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_TRUE(hasControl(run.transcript, ids::run::kNoteIcon, "icon", "134"));
  EXPECT_TRUE(hasControl(run.transcript, ids::run::kNote, "static",
                         "The path entered must be relative to && accessible from the "
                         "server running the script. "));
  EXPECT_TRUE(
      hasControl(run.transcript, ids::run::kExample1, "static", "- C:\\MyDirectory\\MyEXE.exe"));
  EXPECT_TRUE(hasControl(run.transcript, ids::run::kExample2, "static",
                         "- CMD /c \"C:\\MyDirectory\\MyEXE.exe\""));
  EXPECT_TRUE(hasControl(run.transcript, ids::run::kExample3, "static",
                         "- \"C:\\MyDirectory\\MyEXE.exe\" \"Param1\" \"Param2\""));
}

// Covers all four pages, each with Next and with Back. The shown default "x" is emptied, the press
// is refused with the page's own warning, and after "C:\Data" is entered the second press leaves
// with that button's result and stores the path.
TEST(FilePages, EmptyFieldIsRefusedOnNextAndBackWithThePagesOwnMessage) {
  for (const PageKind& page : kAllPages) {
    for (const int button : {ids::kNext, ids::kBack}) {
      SCOPED_TRACE(std::string(page.dialog) + " " + std::to_string(button));
      TemplateParam p = pathParam(page);
      p.setDefaultValue("x");  // shown, then emptied by the user
      // "set <id> " followed by a newline sends an empty value, so the field is cleared rather
      // than left at "x".
      const std::string script = "dialog " + std::string(page.dialog) + "\nset " +
                                 std::to_string(page.field) + " \nclick " + std::to_string(button) +
                                 "\nanswer ok\nset " + std::to_string(page.field) +
                                 " C:\\Data\nclick " + std::to_string(button) + "\n";
      const PageRun run = runPage(page.dialog, p, script);
      ASSERT_EQ(run.exitCode, 0) << run.transcript;
      EXPECT_TRUE(hasMessage(run.transcript, page.emptyMessage,
                             {{"title", "Quorvel Scripting Wizard"}, {"icon", "warning"}}));
      EXPECT_EQ(run.result, button == ids::kNext ? kPageNext : kPageBack);
      EXPECT_EQ(p.answer(), "C:\\Data");
    }
  }
}

// The generated name still holds "<PATH>", so the first Next is refused with kPlaceholderRefusal.
// Replacing the placeholder by a folder keeps the generated file part and is stored unchanged.
TEST(FilePages, GeneratedNameMustHaveItsPlaceholderReplaced) {
  TemplateParam p = pathParam(kFile);
  p.generateName = 1;
  const PageRun run =
      runPage("PARAM-FILE", p,
              "dialog PARAM-FILE\n" + click(ids::kNext) + "answer ok\n" +
                  set(ids::kFilePath, "C:\\Logs\\QVL-1000000.tmp") + click(ids::kNext));
  ASSERT_EQ(run.exitCode, 0) << run.transcript;
  EXPECT_TRUE(hasMessage(run.transcript, kPlaceholderRefusal));
  EXPECT_EQ(run.result, kPageNext);
  EXPECT_EQ(p.answer(), "C:\\Logs\\QVL-1000000.tmp");
}

// The placeholder is matched in any case, and "<PaTh" with no closing bracket is enough. Only
// PARAM-FILE refuses it; its refusal is then cancelled, giving kPageQuit and no answer. The other
// pages store the text as typed and end in kPageNext.
TEST(FilePages, PlaceholderInAnyCaseIsRefusedOnTheFilePageOnly) {
  const std::string_view texts[] = {"<PATH>\\QVL-5.tmp", "<path>\\x.tmp", "C:\\a<PaTh"};
  for (const PageKind& page : kAllPages) {
    for (std::string_view text : texts) {
      SCOPED_TRACE(std::string(page.dialog) + " " + std::string(text));
      const bool refused = page.dialog == kFile.dialog;
      TemplateParam p = pathParam(page);
      std::string script = setAndNext(page, text);
      if (refused) script += "answer ok\n" + std::string(kCancelPage);
      const PageRun run = runPage(page.dialog, p, script);
      ASSERT_EQ(run.exitCode, 0) << run.transcript;
      EXPECT_EQ(hasMessage(run.transcript, kPlaceholderRefusal), refused);
      EXPECT_EQ(run.result, refused ? kPageQuit : kPageNext);
      // Both branches are std::optional<std::string> so the conditional has one type.
      EXPECT_EQ(p.answer(), refused ? std::nullopt : std::optional<std::string>(text));
    }
  }
}

// The first browse fills the field with the chosen path, replacing "typed". A second, cancelled
// browse logs a null answer and leaves the field alone. Escape is then declined, and Next stores
// the chosen path. PARAM-DIRECTORY is absent here because it browses for a folder.
TEST(FilePages, OpenFileDialogsFillTheFieldAndCancelKeepsIt) {
  struct Case {
    const PageKind& page;
    std::string_view fileEvent;  // title and filters as the transcript writes them
  };
  // Each event opens with no name and a null folder, although the field holds "typed".
  const Case cases[] = {
      {kFile,
       R"x({"event":"file","title":"Please select the file you wish to use","filters":[["All Files (*.*)","*.*"]],"name":"","folder":null,"pathMustExist":true)x"},
      {kRun,
       R"x({"event":"file","title":"Please select the application you wish run","filters":[["Applications (*.exe)","*.exe"],["Command Files (*.cmd)","*.cmd"],["All Files (*.*)","*.*"]],"name":"","folder":null,"pathMustExist":true)x"},
      {kWav,
       R"x({"event":"file","title":"Please select the WAV file you wish to play","filters":[["WAV Files (*.wav)","*.wav"],["All Files (*.*)","*.*"]],"name":"","folder":null,"pathMustExist":true)x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page.dialog));
    TemplateParam p = pathParam(c.page);
    p.setDefaultValue("typed");
    // Chosen, then a cancelled browse and a cancelled Cancel: the choice stays.
    const PageRun run =
        runPage(c.page.dialog, p,
                "dialog " + std::string(c.page.dialog) + "\n" + click(ids::kBrowse) +
                    "file /srv/chosen.bin\n" + click(ids::kBrowse) +
                    "file cancel\nkey escape\nanswer no\n" + click(ids::kNext));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    // fileEvent lacks its closing brace; the answer and the brace are appended to form the full
    // object, first with the chosen path and then with null.
    EXPECT_TRUE(hasEvent(
        run.transcript, Json::parse(std::string(c.fileEvent) + ",\"answer\":\"/srv/chosen.bin\"}")))
        << run.transcript;
    EXPECT_TRUE(
        hasEvent(run.transcript, Json::parse(std::string(c.fileEvent) + ",\"answer\":null}")));
    EXPECT_EQ(run.result, kPageNext);
    EXPECT_EQ(p.answer(), "/srv/chosen.bin");
  }
}

TEST(FilePages, FolderBrowserFillsTheDirectoryFieldAndCancelKeepsIt) {
  struct Case {
    std::string_view answer;
    std::string_view stored;
  };
  // A chosen folder replaces the default "C:\Temp". "cancel" leaves it, and Next then stores the
  // default.
  const Case cases[] = {{"/srv/reports", "/srv/reports"}, {"cancel", "C:\\Temp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.answer));
    TemplateParam p = pathParam(kDirectory);
    p.setDefaultValue("C:\\Temp");
    const PageRun run = runPage("PARAM-DIRECTORY", p,
                                "dialog PARAM-DIRECTORY\n" + click(ids::kBrowse) + "folder " +
                                    std::string(c.answer) + "\n" + click(ids::kNext));
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    // Only the event name and title are compared, so the folder dialog's other fields are not
    // checked.
    EXPECT_TRUE(
        hasEvent(run.transcript,
                 {{"event", "folder"}, {"title", "Please select the folder you wish to use ..."}}));
    EXPECT_EQ(p.answer(), std::string(c.stored));
  }
}

// Every page keeps at most 1999 bytes of the path: 1999 typed are kept whole, while 2000 and 2600
// are both stored as 1999.
TEST(FilePages, PathIsCutTo1999Bytes) {
  struct Case {
    std::size_t typed;
    std::size_t stored;
  };
  const Case cases[] = {{1999, 1999}, {2000, 1999}, {2600, 1999}};
  for (const PageKind& page : kAllPages) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(page.dialog) + " " + std::to_string(c.typed));
      TemplateParam p = pathParam(page);
      // setAndNext adds no follow-up lines, so the long paths are cut rather than refused.
      const PageRun run = runPage(page.dialog, p, setAndNext(page, std::string(c.typed, 'p')));
      ASSERT_EQ(run.exitCode, 0) << run.transcript;
      EXPECT_EQ(p.answer(), std::string(c.stored, 'p'));
    }
  }
}

}  // namespace
}  // namespace qv::wizard::test
