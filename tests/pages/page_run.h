// One parameter page run on its own, and the parameters it is opened on.
#pragma once

#include <string>
#include <string_view>

#include "tests/scenarios/wizard_run.h"
#include "tests/support/page_run.h"

namespace qv::wizard::test {

// Opens the page registered for `resource` on `param` over a wizard state of
// its own.
inline PageRun runPage(std::string_view resource, TemplateParam& param, std::string_view script) {
  WizardState state;
  return runPage(state, resource, param, script);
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
