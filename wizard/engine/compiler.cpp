#include "wizard/engine/compiler.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/code_page.h"
#include "platform/base/text.h"
#include "platform/os/text_file.h"
#include "wizard/engine/compile_error.h"
#include "wizard/engine/message_boxes.h"
#include "wizard/engine/messages.h"
#include "wizard/engine/param_list.h"
#include "wizard/engine/run_encoding.h"
#include "wizard/engine/tag_attributes.h"
#include "wizard/engine/template_lines.h"

namespace qv::wizard {
namespace {

constexpr std::string_view kTodo = "TODO:";

struct Fault {
  std::string_view message;
  std::string tagText;  // a copy: the line it was found on is gone with the next read
};

enum class TagOutcome { Ignored, Done, Faulty };

std::string_view withoutLineFeed(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
}

bool asksQuestion(ParamKind kind) {
  return kind == ParamKind::Text || kind == ParamKind::List || kind == ParamKind::Option;
}

std::string_view tagTextAt(std::string_view tag) {
  const std::size_t end = tag.find('>');
  return end == std::string_view::npos ? withoutLineFeed(tag) : tag.substr(0, end + 1);
}

constexpr std::string_view kLongLine =
    "line longer than 1998 characters: the wizard reads it as several lines";
constexpr std::string_view kSecondTag = "second tag on a line: the wizard compiles only the first";
constexpr std::string_view kTypeNotFirst =
    "Type= is not the tag's first attribute: the generator will not recognise the type";

class TemplateCompiler {
 public:
  // With `findings` the compiler checks: it goes on after a fault and notes
  // warnings; without, it stops at the first fault.
  TemplateCompiler(WizardState& state, std::vector<CompileFinding>* findings)
      : state_(state), findings_(findings) {}

  // False with `fault_` set at the first faulty tag. A failed read ends the
  // run too, with no fault: the caller asks the reader.
  bool run(os::TextReader& reader) {
    while (reader.nextLine(line_, kTemplateLineCapacity)) {
      ++state_.lineCount;
      encoding_.feed(line_);
      if (!scanLine()) return false;
      if (findings_ != nullptr) countEditorLine();
    }
    if (findings_ != nullptr && lineLength_ > 0) endEditorLine();
    return true;
  }

  // The encoding of the template's bytes; after a fault the rest of the file
  // is read for it, since the whole template decides.
  TextEncoding encoding(os::TextReader& reader) {
    std::string_view rest;
    while (reader.nextLine(rest, os::TextReader::kBufferSize)) encoding_.feed(rest);
    return encoding_.result();
  }

  const Fault& fault() const { return fault_; }

 private:
  // The compiler counts the pieces it reads; an editor counts line feeds.
  void countEditorLine() {
    lineLength_ += withoutLineFeed(line_).size();
    if (!line_.empty() && line_.back() == '\n') endEditorLine();
  }
  void endEditorLine() {
    if (lineLength_ > kLongestWholeLine) note(false, kLongLine, {});
    ++editorLine_;
    lineLength_ = 0;
  }

  void note(bool error, std::string_view message, std::string_view tagText) {
    findings_->push_back(
        {error, editorLine_, std::string(message), cutToCapacity(tagText, kReportTextCapacity)});
  }

  bool scanLine() {
    const std::string_view line = line_;
    const char* const data = line.data();
    // Tags are looked for at each "<"; the scan stops at the line's compiled
    // tag, and a "TODO:" counts only before it.
    std::size_t from = 0;
    while (from < line.size()) {
      const auto* open =
          static_cast<const char*>(std::memchr(data + from, '<', line.size() - from));
      if (open == nullptr) break;
      const auto at = static_cast<std::size_t>(open - data);
      from = at + 1;
      if (!startsWithNoCase(line.substr(at), kTagStart)) continue;
      noteTodo(line.substr(0, at));
      switch (handleTag(line.substr(at))) {
        case TagOutcome::Ignored:
          break;
        case TagOutcome::Done:
          if (findings_ != nullptr) noteSecondTag(line.substr(at + 1));
          return true;  // one tag per line
        case TagOutcome::Faulty:
          if (findings_ == nullptr) return false;
          note(true, fault_.message, fault_.tagText);
          return true;  // the rest of the piece is not looked at, as if it stopped here
      }
    }
    noteTodo(line);
    return true;
  }

  // One "TODO:" anywhere in the template is enough; until one is found, each
  // ":" is a candidate end of one.
  void noteTodo(std::string_view text) {
    if (state_.todoFound) return;
    const char* const data = text.data();
    std::size_t from = kTodo.size() - 1;
    while (from < text.size()) {
      const auto* colon =
          static_cast<const char*>(std::memchr(data + from, ':', text.size() - from));
      if (colon == nullptr) return;
      const std::size_t at = static_cast<std::size_t>(colon - data);
      if (startsWithNoCase(text.substr(at + 1 - kTodo.size()), kTodo)) {
        state_.todoFound = 1;
        return;
      }
      from = at + 1;
    }
  }

  // A tag after the line's compiled one is never compiled, though the
  // generator replaces it. One of a group whose record is made already
  // needs none of its own.
  void noteSecondTag(std::string_view rest) {
    for (std::size_t at = findNoCase(rest, kTagStart); at != std::string_view::npos;
         at = findNoCase(rest, kTagStart)) {
      const std::string_view tag = rest.substr(at);
      const TagAttributes attrs = parseTagAttributes(tag.substr(kTagStart.size()));
      rest = rest.substr(at + 1);
      if (!attrs.anyPiece) continue;
      const ParamKind kind = attrs.type ? kindForTypeName(*attrs.type) : ParamKind::None;
      if (isGroupedKind(kind) && state_.seen[static_cast<int>(kind)]) continue;
      note(false, kSecondTag, tagTextAt(tag));
      return;
    }
  }

  TagOutcome fail(std::string_view message, std::string_view tagText) {
    fault_.message = message;
    fault_.tagText.assign(tagText);
    return TagOutcome::Faulty;
  }

  // `tag` runs from the tag's "<" to the end of the line.
  TagOutcome handleTag(std::string_view tag) {
    const std::size_t end = tag.find('>');
    if (end == std::string_view::npos) return fail(msg::kMissingEndTag, withoutLineFeed(tag));
    const std::string_view tagText = tag.substr(0, end + 1);

    const TagAttributes attrs = parseTagAttributes(tag.substr(kTagStart.size()));
    if (!attrs.anyPiece) return TagOutcome::Ignored;
    if (!attrs.type || attrs.type->empty()) return fail(msg::kNoType, tagText);
    const ParamKind kind = kindForTypeName(*attrs.type);
    if (kind == ParamKind::None) return fail(msg::kUnknownType, tagText);
    if (asksQuestion(kind) && (!attrs.question || attrs.question->empty())) {
      return fail(msg::kNoQuestion, tagText);
    }
    if (findings_ != nullptr && !startsWithNoCase(tag.substr(kTagStart.size()), "Type=")) {
      note(false, kTypeNotFirst, tagText);
    }
    const bool grouped = isGroupedKind(kind);
    if (grouped && state_.seen[static_cast<int>(kind)]) return TagOutcome::Done;

    // The texts are packed first: the record and its texts are allocated
    // together. A List or Option tag without its items still leaves its
    // record, without choices, before it fails.
    texts_.clear();
    if (attrs.question) texts_.add(TextSlot::Question, *attrs.question, " ...");
    texts_.addIfPresent(TextSlot::Help, attrs.help);
    texts_.addIfPresent(TextSlot::DefaultValue, attrs.defaultValue);
    std::string_view fault;
    if (kind == ParamKind::List) {
      parseDataItems(attrs.data.value_or(std::string_view{}), items_);
      labels_.clear();
      values_.clear();
      bool anyLabel = false;
      for (const DataItem& item : items_) {
        if (item.label.empty()) continue;
        if (anyLabel) {
          labels_.push_back(',');
          values_.push_back(',');
        }
        anyLabel = true;
        labels_.append(item.label);
        values_.append(item.value);
      }
      if (anyLabel) {
        texts_.add(TextSlot::ChoiceLabels, labels_);
        texts_.add(TextSlot::ChoiceValues, values_);
      } else {
        fault = msg::kNoListData;
      }
    } else if (kind == ParamKind::Option) {
      parseDataItems(attrs.data.value_or(std::string_view{}), items_);
      if (items_.size() >= 2) {
        texts_.add(TextSlot::ChoiceLabels, items_[0].label);
        texts_.add(TextSlot::ChoiceValues, items_[0].value);
        texts_.add(TextSlot::Option2Label, items_[1].label);
        texts_.add(TextSlot::Option2Value, items_[1].value);
      } else {
        fault = msg::kTwoOptionsRequired;
      }
    }

    TemplateParam& record = appendRecord(state_, &texts_);
    record.kind = kind;
    record.generateName = attrs.generateName ? 1 : 0;
    record.noEdit = attrs.noEdit ? 1 : 0;
    record.numericOnly = attrs.numericOnly ? 1 : 0;
    record.maxLength = attrs.maxLength ? atolText(*attrs.maxLength) : 0;
    if (!fault.empty()) return fail(fault, tagText);
    if (grouped) state_.seen[static_cast<int>(kind)] = true;
    return TagOutcome::Done;
  }

  WizardState& state_;
  std::vector<CompileFinding>* findings_;
  std::int32_t editorLine_ = 1;
  std::size_t lineLength_ = 0;
  std::string_view line_;  // in the reader's buffer, until the next read
  std::vector<DataItem> items_;
  PackedTextsBuilder texts_;
  std::string labels_;
  std::string values_;
  Fault fault_;
  EncodingDetector encoding_;
};

void showReport(WizardState& state, ui::Ui& ui, const Fault& fault) {
  const CompileReport report{cutToCapacity(pageTextOfPath(state, state.templatePath), cap::kPath),
                             state.lineCount, cutToCapacity(fault.tagText, kReportTextCapacity),
                             cutToCapacity(fault.message, kReportTextCapacity)};
  showCompileReport(ui, report);
}

}  // namespace

bool compileTemplate(WizardState& state, ui::Ui& ui) {
  state.todoFound = 0;
  auto reader = os::TextReader::open(state.templatePath);
  if (!reader) {
    useRunEncoding(state, ui, TextEncoding::Windows1252);
    warn(ui, msg::kTemplateCannotOpen);
    return false;
  }
  state.lineCount = 0;
  TemplateCompiler compiler(state, nullptr);
  const bool compiled = compiler.run(*reader);
  useRunEncoding(state, ui, compiler.encoding(*reader));
  // Part of a template is no template: a read error is told as the file
  // that cannot be read, never compiled as if the file ended there.
  if (reader->failed()) {
    warn(ui, msg::kTemplateCannotOpen);
    return false;
  }
  if (compiled) return true;
  showReport(state, ui, compiler.fault());
  return false;
}

bool checkTemplate(WizardState& state, std::vector<CompileFinding>& findings) {
  state.todoFound = 0;
  state.textEncoding = TextEncoding::Windows1252;
  state.lineCount = 0;
  auto reader = os::TextReader::open(state.templatePath);
  if (!reader) return false;
  TemplateCompiler compiler(state, &findings);
  compiler.run(*reader);
  state.textEncoding = compiler.encoding(*reader);
  return !reader->failed();
}

}  // namespace qv::wizard
