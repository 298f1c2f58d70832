/*
 * Fills and checks the single path field of the file-system pages, using the traits each subclass
 * passes in for the field id, the empty-field message and whether the resource's question is kept.
 * fill shows the question, the help, and the stored answer or else the default. accept refuses
 * empty text, then asks the subclass's refusal hook, and only after both pass stores the answer.
 * The browse button calls the subclass's browse, which can use browseForFile for the shared
 * open-file dialog.
 */
#include "wizard/pages/path_page.h"

#include <utility>

#include "wizard/res/dialogs/control_ids.h"

namespace qv::wizard {

void PathPage::fill(ui::Dialog& dialog) {
  const TemplateParam& p = param();
  // An absent question or help leaves the resource's own text in place.
  if (p.question() && !traits_.keepsResourceQuestion) dialog.setText(ids::kQuestion, *p.question());
  if (p.help()) dialog.setText(ids::kHelp, *p.help());
  dialog.setText(traits_.field, initialText());
}

std::string PathPage::initialText() const {
  const TemplateParam& p = param();
  return std::string(p.answer() ? *p.answer() : p.defaultValue().value_or(""));
}

bool PathPage::accept(ui::Dialog& dialog) {
  std::string text = readText(dialog, traits_.field);
  if (text.empty()) return refuse(traits_.emptyMessage);
  // refusal only ever sees non-empty text, so subclasses need not test for emptiness themselves.
  if (const auto message = refusal(text)) return refuse(*message);
  param().setAnswer(text);
  return true;
}

void PathPage::onPageCommand(ui::Dialog& dialog, int id) {
  if (id != ids::kBrowse) return;
  // A cancelled or failed browse leaves the field as it was.
  if (const auto path = browse(); path && !path->empty()) dialog.setText(traits_.field, *path);
}

std::optional<std::string> PathPage::browseForFile(std::string_view title,
                                                   std::vector<ui::FileFilter> filters) const {
  ui::OpenFileRequest request;
  request.title = std::string(title);
  request.filters = std::move(filters);
  request.bufferCapacity = cap::kAnswer;
  request.pathMustExist = true;
  return ctx().ui().openFile(request);
}

}  // namespace qv::wizard
