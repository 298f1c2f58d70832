// qvscript check and qvscript info.
#include <string>

#include "cli/commands.h"
#include "cli/template_check.h"
#include "platform/base/text.h"
#include "platform/os/text_file.h"
#include "platform/ui/script/json_line.h"
#include "wizard/answers/form_ui.h"
#include "wizard/engine/header_reader.h"
#include "wizard/engine/messages.h"
#include "wizard/engine/run_encoding.h"

namespace qv::cli {

// Each file gets a fresh state and its own report on standard output. The status is the highest of
// the files', so an unreadable file (2) outranks faults found in another (1), and a later clean
// file never lowers it.
int runCheck(const CliOptions& options, Streams io) {
  if (options.files.empty()) {
    io.err << "qvscript check: no template given\n";
    return kExitUnreadable;
  }
  int status = kExitOk;
  for (const std::string& file : options.files) {
    wizard::WizardState state;
    state.templatePath = file;
    const int fileStatus = printReport(file, checkTemplateFile(state), options.werror, io.out);
    status = std::max(status, fileStatus);
  }
  return status;
}

namespace {

// runInfo fills this once, and it is then printed either as one JSON line or as sections. The
// compile fields mean something only when isTemplate is set, and infoJson adds its "compile"
// object only then.
struct HeaderInfo {
  std::optional<std::string> description;  // nullopt: no header block
  bool isTemplate = false;
  bool compiled = false;
  std::int32_t lines = 0;
  std::int32_t parameters = 0;
  std::string params;
  std::string example;
  std::string results;
  std::optional<std::string> remoteNotice;
};

// Header texts break lines with CR LF and keep the comment's blanks; a
// terminal wants LF and the words.
std::string unixLines(std::string_view text) {
  // Each line loses its trailing CR and blanks and its leading blanks; empty lines inside are kept
  // and trailing ones dropped. For example, "  A \r\nB\r\n" gives "A\nB".
  std::string lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When no LF is left, the rest is the last line and the whole view is consumed, which ends the
    // loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    lines.append(line).push_back('\n');
  }
  while (!lines.empty() && lines.back() == '\n') lines.pop_back();
  return lines;
}

// An empty text gets a placeholder so that every heading has a body; a blank line separates the
// sections.
void printSection(Output& out, std::string_view heading, std::string_view text) {
  out << heading << "\n" << (text.empty() ? "[No details available]" : text) << "\n\n";
}

// A missing description or remote notice is written as null rather than left out, so the keys a
// reader finds stay the same from file to file.
std::string infoJson(const std::string& file, const HeaderInfo& info) {
  ui::script::JsonObject json;
  json.add("file", file);
  if (info.description) {
    json.add("description", *info.description);
  } else {
    json.addNull("description");
  }
  if (info.isTemplate) {
    ui::script::JsonObject summary;
    summary.add("compiled", info.compiled).add("lines", static_cast<long long>(info.lines));
    summary.add("parameters", static_cast<long long>(info.parameters));
    json.addRaw("compile", summary.str());
  }
  json.add("parameters", info.params).add("example", info.example).add("results", info.results);
  if (info.remoteNotice) {
    json.add("remote", *info.remoteNotice);
  } else {
    json.addNull("remote");
  }
  return json.str();
}

}  // namespace

int runInfo(const CliOptions& options, Streams io) {
  if (options.files.size() != 1) {
    io.err << "qvscript info: give one template or script\n";
    return kExitUnreadable;
  }
  const std::string& file = options.files.front();
  // Opened only to test that the file can be read, so an unreadable file stops with 2 before any
  // compile or header read.
  if (!os::TextReader::open(file)) {
    io.err << file << ": error: cannot be read\n";
    return kExitUnreadable;
  }
  wizard::WizardState state;
  state.templatePath = file;
  HeaderInfo info;
  // The wizard tells a template from a script by the same test.
  info.isTemplate = wizard::textContains(file, ".vbt");
  if (info.isTemplate) {
    std::vector<wizard::CompileFinding> findings;
    wizard::checkTemplate(state, findings);
    // Warnings do not count here; a single finding marked as an error makes the summary say the
    // compilation failed.
    info.compiled = std::none_of(findings.begin(), findings.end(),
                                 [](const wizard::CompileFinding& f) { return f.error; });
    info.lines = state.lineCount;
    info.parameters = state.paramCount;
  }
  // The header's texts are the file's code page; a terminal wants UTF-8.
  const TextEncoding texts =
      info.isTemplate ? state.textEncoding : wizard::encodingOfFile(state.templatePath);
  // Every header text takes the same two steps: its lines are tidied by unixLines, then its bytes
  // are converted from the file's code page to UTF-8.
  auto shown = [texts](std::string_view text) { return toUtf8(unixLines(text), texts); };
  wizard::FormUi ui;
  const std::optional<std::string> description = wizard::readHeaderDescription(state, ui, file);
  // A message that the template cannot be opened ends the command with 2. Any other message is
  // kept as the remote notice, and when there are several, the last one stands.
  for (const wizard::FormMessage& message : ui.messages()) {
    if (message.text == wizard::msg::kTemplateCannotOpen) {
      io.err << file << ": error: cannot be read\n";
      return kExitUnreadable;
    }
    info.remoteNotice = shown(message.text);
  }
  if (description) info.description = shown(*description);
  info.params = shown(state.callingParams);
  info.example = shown(state.callingExample);
  info.results = shown(state.scriptResults);

  // A failed compilation is only reported, never turned into a status: info returns 0 with or
  // without --json once the file could be read.
  if (options.json) {
    io.out << infoJson(file, info) << '\n';
    return kExitOk;
  }
  // A file without a header block shows "[No header block]" rather than the placeholder for an
  // empty text.
  printSection(io.out, "Description", info.description.value_or("[No header block]"));
  if (info.isTemplate) {
    printSection(io.out, "Compile summary",
                 formatText("%s\nLines read: %ld\nUnique parameters: %ld",
                            info.compiled ? "Compilation successful"
                                          : "Compilation failed (see qvscript check)",
                            static_cast<long>(info.lines), static_cast<long>(info.parameters)));
  }
  printSection(io.out, "Calling parameters", info.params);
  printSection(io.out, "Calling example", info.example);
  printSection(io.out, "Results", info.results);
  if (info.remoteNotice) printSection(io.out, "Remote connection", *info.remoteNotice);
  return kExitOk;
}

}  // namespace qv::cli
