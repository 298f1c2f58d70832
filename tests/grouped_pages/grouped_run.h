// The grouped pages run on their own on the scripted backend, over one
// WizardState that outlives each visit, so a later visit sees what an earlier
// one stored.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/os/odbc_sources.h"
#include "tests/scenarios/wizard_run.h"
#include "tests/support/page_run.h"
#include "wizard/pages/param_odbc.h"
#include "wizard/res/resources.h"

namespace qv::wizard::test {

using Visit = PageRun;

// A warning or a question as the transcript writes it.
inline std::string warning(std::string_view text) {
  return messageEvent(text) + ",\"title\":\"Quorvel Scripting Wizard\",\"icon\":\"warning\"";
}
inline std::string question(std::string_view text, std::string_view answer) {
  return messageEvent(text) +
         ",\"title\":\"Quorvel Scripting Wizard\",\"icon\":\"question\",\"buttons\":\"yesno\","
         "\"answer\":\"" +
         std::string(answer) + "\"";
}
// The entries of a page's list and the one selected (each page has one list).
inline std::string listState(std::string_view itemsJson, int selected) {
  return "\"items\":" + std::string(itemsJson) + ",\"selected\":" + std::to_string(selected);
}

// Cancels the page for good: Escape, then Yes.
inline constexpr std::string_view kLeave = "key escape\nanswer yes\n";

class GroupedPages : public ::testing::Test {
 protected:
  GroupedPages() {
    param.ordinal = 2;
    param.kind = ParamKind::None;
  }

  Visit visit(std::string_view resource, std::string_view script,
              ui::script::ScriptSettings settings = {}) {
    return runPage(state, resource, param, script, std::move(settings));
  }

  // PARAM-ODBC on a listing of our choosing.
  Visit visitOdbc(os::OdbcSources& sources, std::string_view script,
                  ui::script::ScriptSettings settings = {}) {
    return runOnWizard(
        state, script,
        [&](WizardContext& ctx) {
          OdbcPage odbc(ctx, param, sources);
          return ctx.ui().runModal(res::kParamOdbc, odbc);
        },
        std::move(settings));
  }

  WizardState state;
  TemplateParam param;
};

}  // namespace qv::wizard::test
