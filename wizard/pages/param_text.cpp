// PARAM-TEXT: a free-text answer, optionally numeric or of limited length.
#include "wizard/pages/param_pages.h"

#include "platform/base/text.h"
#include "wizard/core/param_page.h"
#include "wizard/core/wizard_texts.h"
#include "wizard/res/dialogs/control_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

class TextPage final : public ParamPage {
 public:
  using ParamPage::ParamPage;

 protected:
  void fill(ui::Dialog& dialog) override;
  bool accept(ui::Dialog& dialog) override;
};
namespace {

// atol gives 0 for text that is no number, so "0" itself is let through by name.
bool isNumeric(const std::string& text) {
  return atolText(text) != 0 || text == "0";
}

}  // namespace

void TextPage::fill(ui::Dialog& dialog) {
  const TemplateParam& p = param();
  showQuestionAndHelp(dialog);
  dialog.setText(ids::kTextAnswer, p.answer() ? *p.answer() : p.defaultValue().value_or(""));
}

bool TextPage::accept(ui::Dialog& dialog) {
  TemplateParam& p = param();
  std::string text = readText(dialog, ids::kTextAnswer);
  if (text.empty()) return refuse(texts::kInformationMissing);
  if (p.numericOnly && !isNumeric(text)) return refuse(texts::kNotNumeric);
  if (p.maxLength > 0 && text.size() > static_cast<std::size_t>(p.maxLength)) {
    return refuse(formatText(texts::kTooLongFormat, p.maxLength));
  }
  p.setAnswer(text);
  return true;
}

int runParamTextPage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<TextPage>(ctx, param, res::kParamText);
}

}  // namespace qv::wizard
