// One parameter page run on its own, on the scripted backend.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/script/script_run.h"
#include "tests/scenarios/wizard_run.h"
#include "wizard/pages/param_pages.h"

namespace qv::wizard::test {

// Tests open a page by its resource name, whatever the record's kind; the
// wizard itself finds a page by the record's kind. The kind is the one whose
// page the type table names `resource`. 99 when no page has that name.
inline int runPageOfResource(WizardContext& ctx, TemplateParam& param, std::string_view resource) {
  if (resource == "PARAM-LIST-NOEDIT") return runParamListNoEditPage(ctx, param);
  if (resource == "PARAM-LIST") return runParamListPage(ctx, param);
  for (int kind = 1; kind < kParamKindCount; ++kind) {
    TemplateParam probe;
    probe.kind = static_cast<ParamKind>(kind);
    if (pageResourceFor(probe) == resource) {
      return parameterPages().byKind[static_cast<std::size_t>(kind)](ctx, param);
    }
  }
  return 99;
}

struct PageRun {
  int exitCode = 0;
  int result = -1;  // what the page ended with
  std::string transcript;
  bool has(std::string_view fragment) const {
    return transcript.find(fragment) != std::string::npos;
  }
};

// Opens the page registered for `resource` on `param` and drives it by `script`.
inline PageRun runPage(std::string_view resource, TemplateParam& param, std::string_view script) {
  WizardState state;
  WizardEnvironment env;
  PageRun run;
  const auto result = ui::script::runScriptText(script, [&](ui::Platform& platform) {
    WizardContext ctx{platform, state, env};
    run.result = runPageOfResource(ctx, param, resource);
    return run.result == 99 ? 99 : 0;
  });
  run.exitCode = result.exitCode;
  run.transcript = result.transcript;
  return run;
}

inline TemplateParam textParam(int ordinal = 2) {
  TemplateParam p;
  p.kind = ParamKind::Text;
  p.ordinal = ordinal;
  p.setQuestion("What is the value ...");
  return p;
}

inline TemplateParam listParam(std::string labels, std::string values, bool noEdit) {
  TemplateParam p;
  p.kind = ParamKind::List;
  p.ordinal = 2;
  p.setQuestion("Which one ...");
  p.setChoiceLabels(std::move(labels));
  p.setChoiceValues(std::move(values));
  p.noEdit = noEdit ? 1 : 0;
  return p;
}

}  // namespace qv::wizard::test
