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

// The members of a warning or a question message box, for hasEvent.
inline Json warning(std::string_view text) {
  return {{"event", "message"},
          {"text", text},
          {"title", "Quorvel Scripting Wizard"},
          {"icon", "warning"}};
}
inline Json question(std::string_view text, std::string_view answer) {
  return {{"event", "message"}, {"text", text},       {"title", "Quorvel Scripting Wizard"},
          {"icon", "question"}, {"buttons", "yesno"}, {"answer", answer}};
}
// The entries of a page's list, written as JSON, and the one selected (each
// page has one list): members of its control, for hasControl.
inline Json listState(std::string_view itemsJson, int selected) {
  return {{"items", Json::parse(itemsJson)}, {"selected", selected}};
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
