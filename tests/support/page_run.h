// One page or dialog of the wizard run on its own on the scripted backend,
// over a wizard state the test keeps, so a later run sees what an earlier
// one stored. Every page suite opens its pages through this.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/script/script_run.h"
#include "tests/support/script_lines.h"
#include "wizard/pages/page_registry.h"
#include "wizard/shell/environment.h"
#include "wizard/shell/wizard_context.h"

namespace qv::wizard::test {

using qv::test::check;
using qv::test::click;
using qv::test::focus;
using qv::test::select;
using qv::test::set;

struct PageRun {
  int exitCode = 0;
  int result = -1;  // what the page or dialog ended with
  std::string transcript;
  bool has(std::string_view fragment) const {
    return transcript.find(fragment) != std::string::npos;
  }
  int count(std::string_view fragment) const {
    int n = 0;
    for (std::size_t at = transcript.find(fragment); at != std::string::npos;
         at = transcript.find(fragment, at + 1)) {
      ++n;
    }
    return n;
  }
};

// Runs `open` on a wizard context over `state`, the user's part being
// `script`; what `open` returns is the run's result.
template <class Open>
PageRun runOnWizard(WizardState& state, std::string_view script, Open open,
                    ui::script::ScriptSettings settings = {}) {
  const WizardEnvironment env;
  PageRun run;
  const auto result = ui::script::runScriptText(
      script,
      [&](ui::Platform& platform) {
        WizardContext ctx{platform, state, env};
        run.result = open(ctx);
        return 0;
      },
      std::move(settings));
  run.exitCode = result.exitCode;
  run.transcript = result.transcript;
  return run;
}

// Opens the page registered for `resource` on `param`, as the wizard does.
inline PageRun runPage(WizardState& state, std::string_view resource, TemplateParam& param,
                       std::string_view script, ui::script::ScriptSettings settings = {}) {
  return runOnWizard(
      state, script,
      [&](WizardContext& ctx) {
        const PageEntry* page = findPage(resource);
        if (page == nullptr) {
          ADD_FAILURE() << "no page is registered for " << resource;
          return -1;
        }
        return page->run(ctx, param, *page->dialog);
      },
      std::move(settings));
}

}  // namespace qv::wizard::test

// Fails the test with the transcript when the run itself failed.
#define ASSERT_PAGE_RAN(run) ASSERT_EQ((run).exitCode, 0) << (run).transcript
