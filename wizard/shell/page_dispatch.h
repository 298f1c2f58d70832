// The dispatcher: opens the page of the parameter at a position from the
// table of pages it is handed.
#pragma once

#include "wizard/core/page_table.h"

namespace qv::wizard {

// The page's result for the record at the 1-based position (1 or less: the
// first); EndOfPages past the last record; None for a kind without a page.
int showPageAt(WizardContext& ctx, const PageTable& pages, int position);

}  // namespace qv::wizard
