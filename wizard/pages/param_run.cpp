// PARAM-RUN: the command line the script runs. Its question label always
// reads "Run this command ...", whatever the tag asks.
#include "wizard/pages/param_pages.h"

#include "wizard/pages/path_page.h"
#include "wizard/res/dialogs/file_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

class RunPage final : public PathPage {
 public:
  RunPage(WizardContext& ctx, TemplateParam& param);

 protected:
  std::optional<std::string> browse() override;
};
namespace {

constexpr PathPageTraits kTraits{
    ids::kRunCommand, "Please enter the full path & name of the application you wish to run ...",
    true};

}  // namespace

RunPage::RunPage(WizardContext& ctx, TemplateParam& param) : PathPage(ctx, param, kTraits) {}

std::optional<std::string> RunPage::browse() {
  return browseForFile("Please select the application you wish run",
                       {{"Applications (*.exe)", "*.exe"},
                        {"Command Files (*.cmd)", "*.cmd"},
                        {"All Files (*.*)", "*.*"}});
}

int runParamRunPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<RunPage>(ctx, param, res::kParamRun);
}

}  // namespace qv::wizard
