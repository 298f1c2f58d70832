/*
 * Lets the user choose the PC whose event log gets the entry and the entry's type, and keeps both
 * in the shared answers. kTypes is the one list that fill and accept both index. fill adds its
 * labels in order and selects the entry whose value matches the stored type, and accept maps the
 * selected position back to a value. The Browse button fills the PC field from a Windows server
 * search.
 */
#include "wizard/pages/param_eventlog.h"

#include "wizard/pages/param_pages.h"

#include <array>
#include <string_view>

#include "wizard/pages/server_button.h"
#include "wizard/res/dialogs/grouped_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {
namespace {

namespace id = ids::event_log;

// List positions 0 to 2 are indices into this array, so fill and accept agree only while the
// labels are added in this order.
constexpr std::array<EventTypeEntry, 3> kTypes{{{"Error", 1}, {"Warning", 2}, {"Information", 4}}};
constexpr int kInformationEntry = 2;

}  // namespace

std::span<const EventTypeEntry> eventTypeEntries() {
  return kTypes;
}

void EventLogPage::fill(ui::Dialog& dialog) {
  const AnswerStore& a = ctx().state.answers;
  dialog.setText(id::kPc, a.eventLogPc);
  dialog.clearItems(id::kType);
  // Example: a stored eventType of 2 selects position 1, Warning; a value that matches no entry,
  // such as 0, keeps position 0.
  int shown = 0;  // Error, also while nothing is stored
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    dialog.addItem(id::kType, kTypes[i].label);
    if (kTypes[i].value == a.eventType) shown = static_cast<int>(i);
  }
  dialog.setSelection(id::kType, shown);
}

bool EventLogPage::accept(ui::Dialog& dialog) {
  AnswerStore& a = ctx().state.answers;
  int entry = dialog.selection(id::kType);
  // A position outside 0 to 2, such as a negative one, falls back to Information, while fill falls
  // back to Error.
  if (entry < 0 || entry >= static_cast<int>(kTypes.size())) entry = kInformationEntry;
  a.eventType = kTypes[static_cast<std::size_t>(entry)].value;
  // The PC is stored without any check, so it may be empty.
  a.eventLogPc = readText(dialog, id::kPc, cap::kServerName);
  return true;
}

void EventLogPage::onPageCommand(ui::Dialog& dialog, int id) {
  if (id == ids::kBrowse) searchServerInto(ctx(), dialog, id::kPc, ServerSearchKind::Windows);
}

int runParamEventLogPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<EventLogPage>(ctx, param, res::kParamEventLog);
}

}  // namespace qv::wizard
