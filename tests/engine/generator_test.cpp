// The generator: every tag replaced from its record or the answer store,
// compared byte for byte with the expected scripts; progress; failures.
#include "wizard/engine/generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/engine_support.h"
#ifndef _WIN32
#include "tests/os/file_size_limit.h"
#endif
#include "wizard/engine/compiler.h"
#include "wizard/engine/messages.h"
#include "wizard/engine/param_list.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"
#include "wizard/shell/working.h"

namespace qv::wizard {
namespace {

using test::fixture;
using test::readBytes;
using test::TempFolder;

// Gives every record an answer suited to its kind. It also fills the answer store, from which tags
// of grouped kinds take their text instead of from a record.
void answerAllKinds(WizardState& state) {
  for (TemplateParam* r = state.paramList.head; r != nullptr; r = r->next) {
    switch (r->kind) {
      case ParamKind::Text:
        r->setAnswer("Alice");
        break;
      case ParamKind::List:
        // A List with noEdit == 1 is answered by index through selection, while an editable one
        // gets free text, so the expected script covers both ways a List is written.
        if (r->noEdit == 1) {
          r->selection = 1;
        } else {
          r->setAnswer("Purple");  // typed by the user, not one of the items
        }
        break;
      case ParamKind::Option:
        r->selection = 2;
        break;
      case ParamKind::File:
        r->setAnswer("/var/log/a.log");
        break;
      case ParamKind::Directory:
        r->setAnswer("/tmp/out");
        break;
      case ParamKind::RunCommand:
        r->setAnswer("notify --all");
        break;
      case ParamKind::WavFile:
        r->setAnswer("ding.wav");
        break;
      case ParamKind::Server:
        r->setAnswer("SRV1");
        break;
      default:
        break;
    }
  }
  // Values are set for every grouped field, including numeric ones such as ports and codes, so the
  // expected script shows how each is written.
  AnswerStore& a = state.answers;
  a.messageTitle = "Disk low";
  a.messageText = "Free: %FREE%";
  a.eventLogPc = "PC1";
  a.eventType = 4;
  a.smtpServer = "mail.example.com";
  a.smtpPort = 2525;
  a.recipientAddress = "ops@example.com";
  a.senderAddress = "qv@example.com";
  a.userId = "admin";
  a.password = "secret";
  a.syslogServer = "logs";
  a.syslogPort = 514;
  a.syslogSeverity = 3;
  a.syslogFacility = 16;
  a.smsHttpServer = "sms.example.com";
  a.smsHttpPort = 8080;
  a.smsHttpMethod = "POST";
  a.phoneNumber = "+441234";
  a.smsHttpUrl = "http://sms/send";
  a.smsHttpResultCode = 200;
  a.smsHttpSuccessText = "OK";
  a.smsHttpFailureText = "FAIL";
  a.smsSmtpServer = "smtp.sms";
  a.smsSmtpPort = 25;
  a.smsApiId = "API-7";
  a.odbcDsn = "Sales";
  a.odbcServer = "db1";
  a.odbcDatabase = "SalesDb";
  a.domainName = "CORP";
  a.domainDc = "DC=corp,DC=local";
}

// Answers only records 3 and 4 and the message title, so the expected script shows what unanswered
// records and empty store fields produce.
void answerLeftovers(WizardState& state) {
  // The List stays unanswered (selection -99999), and so does "c".
  recordAt(state.paramList, 3)->setAnswer("/d");
  recordAt(state.paramList, 4)->setAnswer("E answer");
  state.answers.messageTitle = "Title";
}

struct GenerateCase {
  const char* name;
  std::function<void(WizardState&)> answer;
};

// Each case compiles its fixture, answers it through the callback, generates, and compares the
// target with the .expected file byte for byte, so line endings count too.
TEST(GeneratorTest, ScriptsMatchTheExpectedBytes) {
  const GenerateCase cases[] = {
      {"all_kinds", answerAllKinds},
      {"leftovers", answerLeftovers},
      {"no_tags", [](WizardState&) {}},
  };
  TempFolder temp;
  for (const GenerateCase& c : cases) {
    SCOPED_TRACE(c.name);
    WizardState state;
    state.templatePath = fixture(std::string(c.name) + ".vbt");
    state.targetPath = temp.file(std::string(c.name) + ".vbs");
    bool compiled = false;
    bool generated = false;
    const auto run = test::runWithUi("", [&](ui::Ui& ui) {
      compiled = compileTemplate(state, ui);
      // Answers are given after compiling because the records they land in exist only from then
      // on.
      c.answer(state);
      generated = generateScript(state, ui);
    });
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    ASSERT_TRUE(compiled);
    EXPECT_TRUE(generated);
    EXPECT_EQ(readBytes(state.targetPath), readBytes(fixture(std::string(c.name) + ".expected")));
  }
}

// lineCount is set by hand because no compile runs here. Three lines give one progress position
// per line (33, 66, 100), and a count of 0 still reports a single 100.
TEST(GeneratorTest, ProgressIsShownWhileWritingAndHiddenAfter) {
  const struct {
    const char* name;
    std::int32_t lineCount;
    std::vector<int> positions;
  } cases[] = {
      // The last update comes before the read that finds the end.
      {"three_lines.vbt", 3, {33, 66, 100}},
      {"empty.vbt", 0, {100}},
  };
  TempFolder temp;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WizardState state;
    state.templatePath = fixture(c.name);
    state.targetPath = temp.file("out.vbs");
    state.lineCount = c.lineCount;
    bool visibleAfter = true;
    std::string textAfter;
    const auto run = test::runWithUi("", [&](ui::Ui& ui) {
      ui::DialogProc proc;
      // The working page is opened modeless and wrapped so the generator can drive its progress
      // text and bar. state.workingPage is cleared before the lambda ends because the page and the
      // wrapper are locals.
      auto page = ui.openModeless(res::kWorking, proc, nullptr);
      WorkingPageProgress progress(*page);
      state.workingPage = &progress;
      EXPECT_TRUE(generateScript(state, ui));
      // Either control still being visible fails the check, while the text keeps its final 100%
      // value after hiding.
      visibleAfter = page->isControlVisible(ids::working::kProgressText) ||
                     page->isControlVisible(ids::working::kProgressBar);
      textAfter = page->text(ids::working::kProgressText);
      state.workingPage = nullptr;
    });
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_FALSE(visibleAfter);
    EXPECT_EQ(textAfter, "Progress (100%) ...");
    std::vector<int> positions;
    for (const qv::test::Json& progress : qv::test::eventsNamed(run.transcript, "progress")) {
      positions.push_back(progress.at("position").get<int>());
    }
    EXPECT_EQ(positions, c.positions) << run.transcript;
  }
}

// Full disks (RLIMIT_FSIZE), /dev/full and /proc/self/mem are POSIX; the
// Windows build checks its file failures in tests/win32.
#ifndef _WIN32
TEST(GeneratorTest, FailuresAreToldAndReturned) {
  // Each case must fail with a warning that names its cause, and none may leave a file behind.
  TempFolder temp;
  // More than the writer's buffer, so the full disk shows while copying and
  // not only when the file is closed.
  std::string big;
  // 20,000 lines of 32 bytes make 640,000 bytes.
  for (int i = 0; i < 20000; ++i) big += "line of text to fill the buffer\n";
  const std::string bigTemplate = temp.write("big.vbt", big);
  const struct {
    const char* what;
    std::string templatePath;
    std::string targetPath;
    std::string_view message;
  } cases[] = {
      {"template missing", temp.file("missing.vbt"), temp.file("a.vbs"),
       msg::kGenerateTemplateCannotOpen},
      {"target folder missing", fixture("three_lines.vbt"), temp.file("no/such/a.vbs"),
       msg::kGenerateTargetCannotOpen},
      {"full disk at close", fixture("three_lines.vbt"), temp.file("a.vbs"),
       msg::kGenerateTargetCannotWrite},
      {"full disk while copying", bigTemplate, temp.file("a.vbs"), msg::kGenerateTargetCannotWrite},
      {"a device as target", fixture("three_lines.vbt"), "/dev/full",
       msg::kGenerateTargetCannotOpen},
      {"the template as target", bigTemplate, bigTemplate, msg::kTemplateIsTarget},
      {"a read error", "/proc/self/mem", temp.file("a.vbs"), msg::kTemplateCannotOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WizardState state;
    state.templatePath = c.templatePath;
    state.targetPath = c.targetPath;
    // lineCount is set by hand since these cases skip the compile.
    state.lineCount = 3;
    bool ok = true;
    // Writes past a few bytes fail with EFBIG, as on a full disk.
    std::optional<qv::test::FileSizeLimit> full;
    // Only the two full disk cases run under an 8-byte file size limit. The small three-line
    // template fits the writer's buffer, so its failure shows only at close.
    if (std::string_view(c.what).starts_with("full disk")) full.emplace(8);
    const auto run =
        test::runWithUi("answer ok\n", [&](ui::Ui& ui) { ok = generateScript(state, ui); });
    // The limit is lifted before the checks and the next case, so nothing else is written under
    // it.
    full.reset();
    ASSERT_EQ(run.exitCode, 0) << run.transcript;
    EXPECT_FALSE(ok);
    const std::string box = test::transcriptLine(run.transcript, "message");
    EXPECT_NE(box.find(test::jsonString(c.message)), std::string::npos) << box;
    EXPECT_NE(box.find("\"icon\":\"warning\""), std::string::npos) << box;
    EXPECT_NE(box.find("\"title\":\"Quorvel Scripting Wizard\""), std::string::npos) << box;
  }
  // After all cases a.vbs does not exist and the folder holds only big.vbt, so a failed generate
  // neither creates the target nor leaves a temporary file.
  EXPECT_FALSE(std::filesystem::exists(temp.file("a.vbs")));  // target untouched
  // The case that names the template as its own target must leave the template at its full length.
  EXPECT_EQ(std::filesystem::file_size(bigTemplate), big.size()) << "the template is kept";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1)
      << "no temporary file is left";
}
#endif  // _WIN32

}  // namespace
}  // namespace qv::wizard
