/*
 * Compiles a template, sorts its findings into errors and warnings, and adds warnings about its
 * header block. checkTemplateFile builds the report, printReport prints it as FILE:LINE lines and
 * turns it into a status, and compileForUse runs both for commands that need a compiled template,
 * printing only when something fails.
 */
#include "cli/template_check.h"

#include "wizard/answers/answers_listing.h"
#include "wizard/engine/header_reader.h"

namespace qv::cli {
namespace {

using wizard::CompileFinding;

// The message is printed as it stands; only the tag is converted from the template's encoding,
// since it quotes the template's own text.
void printFinding(const std::string& file, const CompileFinding& finding, bool asError,
                  TextEncoding texts, Output& out) {
  out << file << ':' << finding.line << ": " << (asError ? "error" : "warning") << ": "
      << wizard::flattenedLine(finding.message);
  if (!finding.tag.empty()) out << ": " << toUtf8(wizard::flattenedLine(finding.tag), texts);
  out << '\n';
}

}  // namespace

TemplateReport checkTemplateFile(wizard::WizardState& state) {
  TemplateReport report;
  std::vector<CompileFinding> findings;
  // A template that fails to compile, or whose header cannot be outlined, leaves `readable` false,
  // and printReport then reports it as unreadable with 2.
  if (!wizard::checkTemplate(state, findings)) return report;
  report.texts = state.textEncoding;
  const std::optional<wizard::HeaderOutline> header = wizard::outlineHeader(state.templatePath);
  if (!header) return report;
  report.readable = true;
  for (CompileFinding& finding : findings) {
    (finding.error ? report.errors : report.warnings).push_back(std::move(finding));
  }
  if (!header->opened) {
    report.warnings.push_back({false, 1, "no header block", {}});
  } else if (!header->closed) {
    report.warnings.push_back(
        {false, header->firstLine, "the header block is not closed: the wizard shows none", {}});
  } else {
    if (!header->hasParams) {
      report.warnings.push_back(
          {false, header->firstLine, "the header block has no WIZARD:PARAMS= key", {}});
    }
    if (!header->hasResults) {
      report.warnings.push_back(
          {false, header->firstLine, "the header block has no WIZARD:RESULTS= key", {}});
    }
  }
  return report;
}

// With no errors and one warning, this returns 0 without `werror` and 1 with it, the warning then
// printed as an error.
int printReport(const std::string& file, const TemplateReport& report, bool werror, Output& out) {
  if (!report.readable) {
    out << file << ": error: cannot be read\n";
    return kExitUnreadable;
  }
  for (const CompileFinding& finding : report.errors) {
    printFinding(file, finding, true, report.texts, out);
  }
  for (const CompileFinding& finding : report.warnings) {
    printFinding(file, finding, werror, report.texts, out);
  }
  const bool failed = !report.errors.empty() || (werror && !report.warnings.empty());
  return failed ? kExitRefused : kExitOk;
}

// An unreadable template still goes through printReport and gives 2; a template with errors gives
// 1.
int compileForUse(wizard::WizardState& state, const std::string& file, Output& err) {
  state.templatePath = file;
  TemplateReport report = checkTemplateFile(state);
  report.warnings.clear();  // the check's business, not a render's
  if (report.readable && report.errors.empty()) return kExitOk;
  return printReport(file, report, false, err);
}

}  // namespace qv::cli
