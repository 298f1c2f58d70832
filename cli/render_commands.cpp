// qvscript answers and qvscript render.
#include <cstdlib>
#include <filesystem>

#include "cli/answer_source.h"
#include "cli/commands.h"
#include "cli/render_output.h"
#include "cli/template_check.h"
#include "platform/os/paths.h"
#include "platform/os/private_file.h"
#include "wizard/answers/answers_file.h"
#include "wizard/answers/answers_listing.h"
#include "wizard/answers/form_ui.h"
#include "wizard/answers/page_answers.h"
#include "wizard/engine/generator.h"

namespace qv::cli {
namespace {

// The answers and render commands each take exactly one template; for any other count the usage
// line goes to `err`, and the caller returns 2.
bool oneTemplate(const CliOptions& options, std::string_view command, Output& err) {
  if (options.files.size() == 1) return true;
  err << "qvscript " << command << ": give one template\n";
  return false;
}

}  // namespace

// The UI's messages are cleared first, so only this generation's messages are printed, each on one
// line converted from the run's encoding. Batch calls this once per row, each with its own state
// and platform.
bool generateInto(wizard::WizardState& state, wizard::FormPlatform& platform,
                  const std::string& target, const std::string& shownAs, Output& err) {
  state.targetPath = target;
  platform.formUi().clearMessages();
  const bool written = wizard::generateScript(state, platform.ui());
  for (const wizard::FormMessage& m : platform.formUi().messages()) {
    err << shownAs << ": error: " << toUtf8(wizard::flattenedLine(m.text), state.textEncoding)
        << '\n';
  }
  return written;
}

namespace {

// "-o -": the script is generated into a private temporary file, so that its
// bytes are the generator's own, and then copied out.
bool generateToStandardOutput(wizard::WizardState& state, wizard::FormPlatform& platform,
                              Output& out, Output& err) {
  const std::optional<std::string> temporary = os::createTemporaryFile("qvscript-");
  if (!temporary) {
    err << "-: error: no temporary file for the script\n";
    return false;
  }
  const std::string& path = *temporary;
  // `ok` turns false when the generation fails, when the temporary file cannot be read back, or
  // when standard output refuses the bytes. Flushing here makes a refused write this command's
  // failure.
  bool ok = generateInto(state, platform, path, "-", err);
  if (ok) {
    const std::optional<std::string> script = os::readWholeFile(path);
    ok = script.has_value();
    if (ok) out << *script;
    ok = ok && out.flush();
  }
  // The temporary file is removed whatever happened, and an error while removing it is ignored.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return ok;
}

}  // namespace

// A template that does not compile returns its status as is. Otherwise the template's answers are
// printed as an answers file's text, in the run's encoding.
int runAnswers(const CliOptions& options, Streams io) {
  if (!oneTemplate(options, "answers", io.err)) return kExitUnreadable;
  wizard::WizardState state;
  if (const int status = compileForUse(state, options.files.front(), io.err)) return status;
  wizard::FormPlatform platform;
  io.out << wizard::answersFileText(wizard::readAnswers(platform, state), true, state.textEncoding);
  return kExitOk;
}

// The template is compiled before the answers are gathered, because the run's encoding comes from
// its state. Problems are printed before the error test, so warnings show even when rendering goes
// on. Refused answers give 1, and a script that was not written gives 2.
int runRender(const CliOptions& options, Streams io) {
  if (!oneTemplate(options, "render", io.err)) return kExitUnreadable;
  if (!options.target) {
    io.err << "qvscript render: no target given (-o TARGET, or -o - for standard output)\n";
    return kExitUnreadable;
  }
  const std::string& file = options.files.front();
  wizard::WizardState state;
  const int compiled = compileForUse(state, file, io.err);
  if (compiled != kExitOk) return compiled;
  int status = kExitOk;
  const auto given =
      gatherAnswers(options.answers, options.sets, state.textEncoding, io.err, status);
  if (!given) return status;
  wizard::FormPlatform platform;
  const auto problems =
      wizard::applyAnswers(platform, state, *given, options.answers.value_or(file));
  printProblems(problems, state.textEncoding, io.err);
  if (wizard::hasError(problems)) return kExitRefused;
  // "-" selects standard output; any other target is a file path that also labels the messages.
  const bool written =
      *options.target == "-"
          ? generateToStandardOutput(state, platform, io.out, io.err)
          : generateInto(state, platform, *options.target, *options.target, io.err);
  return written ? kExitOk : kExitUnreadable;
}

}  // namespace qv::cli
