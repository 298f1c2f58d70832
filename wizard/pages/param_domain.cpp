/*
 * Turns the domain the user enters into a directory name of "DC=" parts and keeps both in the
 * shared answers. accept reads the field, refuses an empty domain, and asks the user to confirm a
 * domain without a dot. It then builds the directory name with directoryNameOf and stores the
 * entered text and the derived text together, but only when the name fits. fill shows the
 * parameter's question and help and any stored domain name.
 */
#include "wizard/pages/param_domain.h"

#include "wizard/pages/param_pages.h"

#include <algorithm>

#include "wizard/engine/message_boxes.h"
#include "wizard/pages/grouped_fields.h"
#include "wizard/pages/grouped_texts.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// Example: "corp.example.com" yields "DC=corp, DC=example, DC=com", and "a..b" yields "DC=a, DC=b"
// because the empty piece between the dots is skipped. An empty input gives an empty string, not
// nullopt.
std::optional<std::string> directoryNameOf(std::string_view domain) {
  constexpr std::string_view kSeparators = ".\r\n";
  std::string dc;
  std::size_t at = 0;
  while (at < domain.size()) {
    // After the last piece find_first_of returns npos, and min turns it into size(); without that,
    // npos + 1 below would wrap to 0 and restart the loop.
    const std::size_t end = std::min(domain.find_first_of(kSeparators, at), domain.size());
    if (end > at) {
      if (!dc.empty()) dc += ", ";
      dc += "DC=";
      dc += domain.substr(at, end - at);
    }
    // Steps past the separator; after the last piece at becomes size() + 1, which ends the loop.
    at = end + 1;
  }
  // Cut short, the name would point somewhere else in the directory, so a
  // form that does not fit is refused instead.
  if (dc.size() > cap::kDomainDc - 1) return std::nullopt;
  return dc;
}

void DomainPage::fill(ui::Dialog& dialog) {
  const TemplateParam& p = param();
  if (p.question()) dialog.setText(ids::kQuestion, *p.question());
  if (p.help()) dialog.setText(ids::kHelp, *p.help());
  showIfStored(dialog, ids::domain::kDomain, ctx().state.answers.domainName);
}

bool DomainPage::accept(ui::Dialog& dialog) {
  std::string domain = readText(dialog, ids::domain::kDomain, cap::kDomainName);
  if (domain.empty()) return refuse(msg::kDomainMissing);
  // A domain without a dot passes only if the user answers yes; a no returns false with no further
  // message.
  if (domain.find('.') == std::string::npos && !askYesNo(ctx().ui(), msg::kDomainFormatQuestion)) {
    return false;
  }
  // Both texts change together or not at all.
  std::optional<std::string> dc = directoryNameOf(domain);
  // Refused before anything is stored, so a name that is too long leaves the earlier answers in
  // place.
  if (!dc) return refuse(msg::kDomainTooLong);
  AnswerStore& a = ctx().state.answers;
  a.domainName = std::move(domain);
  a.domainDc = std::move(*dc);
  return true;
}

int runParamDomainPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<DomainPage>(ctx, param, res::kParamDomain);
}

}  // namespace qv::wizard
