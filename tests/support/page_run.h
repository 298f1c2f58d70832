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
#include "wizard/core/environment.h"
#include "wizard/core/wizard_context.h"
#include "wizard/pages/param_pages.h"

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

// The page whose dialog resource is `resource`: the runner the table holds
// for the kind whose page the type table names so (the two list pages share
// one kind). Tests open pages by name, whatever their record's kind.
inline PageRunner pageOfResource(std::string_view resource) {
  if (resource == "PARAM-LIST") return &runParamListPage;
  if (resource == "PARAM-LIST-NOEDIT") return &runParamListNoEditPage;
  for (int kind = 1; kind < kParamKindCount; ++kind) {
    TemplateParam probe;
    probe.kind = static_cast<ParamKind>(kind);
    if (pageResourceFor(probe) == resource) {
      return parameterPages().byKind[static_cast<std::size_t>(kind)];
    }
  }
  return nullptr;
}

// Opens the page of `resource` on `param`, as the wizard does.
inline PageRun runPage(WizardState& state, std::string_view resource, TemplateParam& param,
                       std::string_view script, ui::script::ScriptSettings settings = {}) {
  return runOnWizard(
      state, script,
      [&](WizardContext& ctx) {
        const PageRunner page = pageOfResource(resource);
        if (page == nullptr) {
          ADD_FAILURE() << "no page is registered for " << resource;
          return -1;
        }
        return page(ctx, param);
      },
      std::move(settings));
}

}  // namespace qv::wizard::test

// Fails the test with the transcript when the run itself failed.
#define ASSERT_PAGE_RAN(run) ASSERT_EQ((run).exitCode, 0) << (run).transcript
