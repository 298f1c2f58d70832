/*
 * MessagePage fills PARAM-MESSAGE from the answer store. It falls back to a default title, and to
 * an SMS or plain default text chosen by the template path. accept writes both fields back and
 * refuses an empty one. One BuilderGuard serves both "..." buttons, and onCommand drops every
 * command while a builder is open.
 */
#include "wizard/message/param_message.h"

#include "wizard/message/message_texts.h"
#include "wizard/res/dialogs/message_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {
namespace {

namespace id = ids::message;

constexpr std::string_view kSmsGatewayWords[] = {"intellisoft", "clickatell", "bigfoot"};

}  // namespace

bool isSmsGatewayTemplate(std::string_view templatePath) {
  // A match anywhere in the path counts, in any case, so a folder name is enough.
  for (std::string_view word : kSmsGatewayWords) {
    if (textContains(templatePath, word)) return true;
  }
  return false;
}

void MessagePage::onCommand(ui::Dialog& dialog, int command) {
  if (builder_.isOpen()) return;
  ParamPage::onCommand(dialog, command);
}

void MessagePage::fill(ui::Dialog& dialog) {
  const AnswerStore& answers = ctx().state.answers;
  const bool sms = isSmsGatewayTemplate(ctx().state.templatePath);
  dialog.setText(id::kTitle, answers.messageTitle.empty() ? texts::kDefaultTitle
                                                          : std::string_view(answers.messageTitle));
  dialog.setText(id::kText, !answers.messageText.empty() ? std::string_view(answers.messageText)
                            : sms                        ? texts::kDefaultSmsText
                                                         : texts::kDefaultText);
}

bool MessagePage::accept(ui::Dialog& dialog) {
  AnswerStore& answers = ctx().state.answers;
  // The title is stored before it is checked, so a refused empty title stays empty in the store
  // and the next fill shows the default; the text is then not read.
  answers.messageTitle = readText(dialog, id::kTitle, cap::kMessageTitle);
  if (answers.messageTitle.empty()) return refuse(texts::kEnterMessageTitle);
  answers.messageText = readText(dialog, id::kText, cap::kMessageText);
  if (answers.messageText.empty()) return refuse(texts::kEnterMessageText);
  return true;
}

void MessagePage::onPageCommand(ui::Dialog& dialog, int command) {
  // The text's builder offers the plain default text, SMS template or not.
  if (command == id::kTitleBuilder) {
    openExpressionBuilder(builder_, dialog, id::kTitle, texts::kDefaultTitle);
  } else if (command == id::kTextBuilder) {
    openExpressionBuilder(builder_, dialog, id::kText, texts::kDefaultText);
  }
}

int runParamMessagePage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<MessagePage>(ctx, param, res::kParamMessage);
}

}  // namespace qv::wizard
