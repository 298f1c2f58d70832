// The parameter pages as the sequencer sees them: one runner per page kind
// of the type table. The pages fill a table in; the shell is handed it, so
// nothing below the pages needs to know them.
#pragma once

#include <array>

#include "wizard/core/wizard_context.h"

namespace qv::wizard {

// Runs the page of `param` modally and returns how it ended (kPage...).
using PageRunner = int (*)(WizardContext& ctx, TemplateParam& param);

struct PageTable {
  std::array<PageRunner, kParamKindCount> byKind{};

  bool has(ParamKind kind) const { return byKind[static_cast<std::size_t>(kind)] != nullptr; }

  // The page's result for `param`; kPageNone for a kind without a page.
  int run(WizardContext& ctx, TemplateParam& param) const {
    const auto kind = static_cast<std::size_t>(param.kind);
    if (kind >= byKind.size() || byKind[kind] == nullptr) return kPageNone;
    return byKind[kind](ctx, param);
  }
};

}  // namespace qv::wizard
