/*
 * Builds the commented listing of an answers file from page slots, and saves a run's answers with
 * it. Each slot gets a blank line, then page comments when its record differs from the previous
 * slot's, then optional default and choices comments, then its KEY = VALUE line. The whole text is
 * converted to UTF-8 once at the end.
 */
#include "wizard/answers/answers_listing.h"

#include "wizard/answers/answers_file.h"

namespace qv::wizard {
namespace {

void comment(std::string& text, std::string_view label, std::string_view value) {
  text += "# ";
  text += label;
  text += flattenedLine(value);
  text += '\n';
}

}  // namespace

std::string flattenedLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      // A run of line breaks becomes one blank, and none is added after a blank already there:
      // "a\r\nb" and "a \nb" both give "a b".
      if (line.empty() || line.back() != ' ') line.push_back(' ');
      continue;
    }
    line.push_back(c);
  }
  return line;
}

std::string answersFileText(const std::vector<AnswerSlot>& slots, bool defaults, TextEncoding run) {
  std::string text = "# Answers for qvscript render: KEY = VALUE (see qvscript(1)).\n";
  const TemplateParam* page = nullptr;
  for (const AnswerSlot& slot : slots) {
    text += '\n';
    // Page comments are written once for each run of consecutive slots from the same record,
    // compared by pointer.
    if (slot.record != page) {
      page = slot.record;
      comment(text, "Page: ", pageResourceFor(*page));
      if (page->question()) comment(text, "", *page->question());
      if (page->help()) comment(text, "Help: ", *page->help());
    }
    if (defaults) comment(text, "Default: ", slot.value);
    if (!slot.choices.empty()) {
      std::string choices;
      for (const std::string& choice : slot.choices) {
        if (!choices.empty()) choices += " | ";
        choices += choice;
      }
      comment(text, "Choices: ", choices);
    }
    text += answerLineText(slot.key, slot.value);
  }
  return answersTextForFile(text, run);
}

bool saveAnswers(WizardState& state, const std::string& path) {
  // A fresh form platform opens each page, so the saved values are the ones the pages show after
  // their own filling.
  FormPlatform platform;
  return writePrivateFile(path,
                          answersFileText(readAnswers(platform, state), false, state.textEncoding));
}

}  // namespace qv::wizard
