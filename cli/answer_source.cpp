/*
 * Collects the answers from an answers file and from each --set, converting each text from the
 * run's encoding before it is parsed, and prints the problems later found in them. Every faulty
 * line is reported to err before gatherAnswers gives up, so one run lists them all; status is
 * written only when it fails.
 */
#include "cli/answer_source.h"

#include "cli/commands.h"
#include "cli/template_check.h"
#include "platform/os/paths.h"
#include "wizard/answers/answers_file.h"
#include "wizard/answers/answers_listing.h"

namespace qv::cli {

std::optional<std::vector<wizard::GivenAnswer>> gatherAnswers(
    const std::optional<std::string>& answersFile, const std::vector<std::string>& sets,
    TextEncoding run, Output& err, int& status) {
  std::vector<wizard::GivenAnswer> given;
  bool faulty = false;
  // An unreadable file stops the gathering at once with kExitUnreadable, before any --set is
  // looked at.
  if (answersFile) {
    const std::optional<std::string> text = os::readWholeFile(*answersFile);
    if (!text) {
      err << *answersFile << ": error: cannot be read\n";
      status = kExitUnreadable;
      return std::nullopt;
    }
    const wizard::ParsedAnswers parsed =
        wizard::parseAnswers(wizard::answersTextForRun(*text, run));
    for (const wizard::AnswersFileError& e : parsed.errors) {
      err << *answersFile << ':' << e.line << ": error: " << e.message << '\n';
      faulty = true;
    }
    // File answers are added first, so the list keeps the file's order and then the order of the
    // --set options.
    for (const wizard::AnswerLine& line : parsed.answers) {
      given.push_back({line.key, line.value, *answersFile, 0});
    }
  }
  for (const std::string& set : sets) {
    std::string error;
    if (const auto line = wizard::parseAnswerSetting(wizard::answersTextForRun(set, run), error)) {
      given.push_back({line->key, line->value, "--set", 1});
    } else {
      err << "--set: error: " << error << ": " << set << '\n';
      faulty = true;
    }
  }
  // Parse errors from either source give kExitRefused together, and no answers are returned.
  if (faulty) {
    status = kExitRefused;
    return std::nullopt;
  }
  return given;
}

void printProblems(const std::vector<wizard::AnswerProblem>& problems, TextEncoding run,
                   Output& err) {
  for (const wizard::AnswerProblem& p : problems) {
    err << p.source << ':' << p.key << ": " << (p.error ? "error" : "warning") << ": "
        << toUtf8(wizard::flattenedLine(p.message), run) << '\n';
  }
}

}  // namespace qv::cli
