// PARAM-DIRECTORY: the path of a folder, browsed with the folder browser.
#include "wizard/pages/param_pages.h"

#include "wizard/pages/path_page.h"
#include "wizard/res/dialogs/file_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// Everything except the traits and the browse step comes from PathPage; this page overrides only
// browse.
class DirectoryPage final : public PathPage {
 public:
  DirectoryPage(WizardContext& ctx, TemplateParam& param);

 protected:
  std::optional<std::string> browse() override;
};
namespace {

// The control that holds the path and the prompt for this page; the third field is false here,
// while the run-command page passes true.
constexpr PathPageTraits kTraits{
    ids::kDirectoryPath, "Please enter the full path of the directory you wish to use ...", false};

}  // namespace

DirectoryPage::DirectoryPage(WizardContext& ctx, TemplateParam& param)
    : PathPage(ctx, param, kTraits) {}

std::optional<std::string> DirectoryPage::browse() {
  // The folder browser's result is returned unchanged.
  return ctx().ui().browseFolder("Please select the folder you wish to use ...");
}

int runParamDirectoryPage(WizardContext& ctx, TemplateParam& param) {
  // Opens the PARAM-DIRECTORY dialog with a DirectoryPage for this parameter and returns
  // runParamPage's result.
  return runParamPage<DirectoryPage>(ctx, param, res::kParamDirectory);
}

}  // namespace qv::wizard
