/*
 * Finds the record at a position and runs its page, or returns EndOfPages when there is none.
 */
#include "wizard/shell/page_dispatch.h"

#include "wizard/engine/param_list.h"

namespace qv::wizard {

int showPageAt(WizardContext& ctx, const PageTable& pages, int position) {
  TemplateParam* record = recordAt(ctx.state.paramList, position);
  if (!record) return kPageEndOfPages;
  return pages.run(ctx, *record);
}

}  // namespace qv::wizard
