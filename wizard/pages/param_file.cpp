/*
 * Proposes and checks the path of a file for a parameter. initialText prefers the parameter's
 * earlier answer, then a generated temporary name when generateName is set, then the default.
 * refusal rejects any text that still holds the "<PATH" placeholder, so a generated name must be
 * edited before it is accepted. browse offers a file dialog with a single all-files filter.
 */
#include "wizard/pages/param_file.h"

#include "wizard/pages/param_pages.h"

#include "platform/base/text.h"
#include "wizard/res/dialogs/file_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {
namespace {

constexpr PathPageTraits kTraits{
    ids::kFilePath, "Please enter the full path & name of the file you wish to use ...", false};

// The start of the generated name's placeholder, found in any case.
constexpr std::string_view kPlaceholder = "<PATH";

}  // namespace

std::string generatedTempName(std::uint32_t tickCount) {
  // The count is reinterpreted as signed, so 4294967295 prints as -1 and gives
  // "<PATH>\QVL--1.tmp".
  return formatText("<PATH>\\QVL-%ld.tmp", static_cast<long>(static_cast<std::int32_t>(tickCount)));
}

FilePage::FilePage(WizardContext& ctx, TemplateParam& param) : PathPage(ctx, param, kTraits) {}

std::string FilePage::initialText() const {
  const TemplateParam& p = param();
  if (p.answer()) return std::string(*p.answer());
  // A generated name wins over the default.
  if (p.generateName) return generatedTempName(ctx().ui().tickCount());
  // With no default the field starts empty.
  return std::string(p.defaultValue().value_or(""));
}

std::optional<std::string_view> FilePage::refusal(const std::string& text) const {
  // The text is refused if it holds the placeholder anywhere, whether it was generated or typed.
  if (textContains(text, kPlaceholder)) {
    return "Please specify the full path & name of the file you wish to use ...";
  }
  return std::nullopt;
}

std::optional<std::string> FilePage::browse() {
  return browseForFile("Please select the file you wish to use", {{"All Files (*.*)", "*.*"}});
}

int runParamFilePage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<FilePage>(ctx, param, res::kParamFile);
}

}  // namespace qv::wizard
