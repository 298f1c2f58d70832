// The message page and the expression builder run on their own, on the
// scripted backend, with a wizard state the test keeps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/pages/page_run.h"
#include "tests/support/transcript.h"
#include "wizard/message/msg_builder.h"
#include "wizard/res/dialogs/message_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard::test {

inline TemplateParam messageParam(int ordinal = 2) {
  TemplateParam p;
  p.kind = ParamKind::Message;
  p.ordinal = ordinal;
  return p;
}

// Opens PARAM-MESSAGE on `state`.
inline PageRun runMessagePage(WizardState& state, std::string_view script, int ordinal = 2) {
  TemplateParam param = messageParam(ordinal);
  return runPage(state, "PARAM-MESSAGE", param, script);
}

// Opens MSG-BUILDER on `request`; the run's result is the dialog's.
inline PageRun runBuilder(BuilderRequest& request, std::string_view script) {
  WizardState state;
  return runOnWizard(state, script, [&](WizardContext& ctx) {
    ExpressionBuilder builder(request);
    return ctx.ui().runModal(res::kMsgBuilder, builder);
  });
}

// The entries of a combo box in the first "open" or "dump" event that has it.
inline std::vector<std::string> listItems(const std::string& transcript, int id) {
  for (const qv::test::Json& event : qv::test::transcriptEvents(transcript)) {
    const qv::test::Json* control = qv::test::controlOf(event, id);
    if (control != nullptr && control->value("kind", "") == "combo") {
      return control->value("items", qv::test::Json::array()).get<std::vector<std::string>>();
    }
  }
  return {};
}

}  // namespace qv::wizard::test
