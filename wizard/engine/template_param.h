// The compiled form of a script template: one TemplateParam per page the
// wizard shows, in template order, and the page kinds that tags select.
#pragma once

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

#include "wizard/engine/packed_texts.h"

namespace qv::wizard {

enum class ParamKind : std::uint8_t {
  None = 0,
  Text = 1,
  List = 2,
  Option = 3,
  Message = 4,
  File = 5,
  Directory = 6,
  EventLog = 7,
  SmtpConnection = 8,
  SmtpLogon = 9,
  WavFile = 10,
  Syslog = 11,
  SmsHttpGateway = 12,
  SmsHttpRequest = 13,
  SmsSmtpGateway = 14,
  SmsSmtpAccount = 15,
  RunCommand = 16,
  SmsApi = 17,
  Server = 18,
  Odbc = 19,
  Domain = 20,
};

inline constexpr int kParamKindCount = 21;
inline constexpr std::int32_t kNoSelection = -99999;

// One page of a compiled template. Its texts are packed into one block
// (wizard/engine/packed_texts.h): an absent text is null and takes no room,
// an empty one is present. A record in a ParamList keeps its compile-time
// texts in the list's arena, right behind the record; a text set later (the
// page's answer, a test's fixture) moves the record's texts into a block of
// its own. Records are not copied; a moved-from record has no texts.
class TemplateParam {
 public:
  TemplateParam() = default;
  TemplateParam(TemplateParam&& other) noexcept;
  TemplateParam& operator=(TemplateParam&& other) noexcept;
  TemplateParam(const TemplateParam&) = delete;
  TemplateParam& operator=(const TemplateParam&) = delete;
  ~TemplateParam();

  std::optional<std::string_view> question() const { return text(TextSlot::Question); }
  std::optional<std::string_view> help() const { return text(TextSlot::Help); }
  std::optional<std::string_view> defaultValue() const { return text(TextSlot::DefaultValue); }
  std::optional<std::string_view> choiceLabels() const { return text(TextSlot::ChoiceLabels); }
  std::optional<std::string_view> choiceValues() const { return text(TextSlot::ChoiceValues); }
  std::optional<std::string_view> option2Label() const { return text(TextSlot::Option2Label); }
  std::optional<std::string_view> option2Value() const { return text(TextSlot::Option2Value); }
  std::optional<std::string_view> answer() const { return text(TextSlot::Answer); }

  // The question is stored as given (the compiler appends " ...").
  void setQuestion(std::optional<std::string_view> t) { setText(TextSlot::Question, t); }
  void setHelp(std::optional<std::string_view> t) { setText(TextSlot::Help, t); }
  void setDefaultValue(std::optional<std::string_view> t) { setText(TextSlot::DefaultValue, t); }
  void setChoiceLabels(std::optional<std::string_view> t) { setText(TextSlot::ChoiceLabels, t); }
  void setChoiceValues(std::optional<std::string_view> t) { setText(TextSlot::ChoiceValues, t); }
  void setOption2Label(std::optional<std::string_view> t) { setText(TextSlot::Option2Label, t); }
  void setOption2Value(std::optional<std::string_view> t) { setText(TextSlot::Option2Value, t); }
  void setAnswer(std::optional<std::string_view> t) { setText(TextSlot::Answer, t); }

  std::optional<std::string_view> text(TextSlot slot) const { return packedText(texts_, slot); }
  void setText(TextSlot slot, std::optional<std::string_view> text);

  TemplateParam* next = nullptr;
  std::int32_t ordinal = 0;
  std::int32_t selection = kNoSelection;
  std::int32_t maxLength = 0;
  ParamKind kind = ParamKind::None;
  std::uint8_t numericOnly = 0;
  std::uint8_t noEdit = 0;
  std::uint8_t generateName = 0;

 private:
  friend struct ParamList;
  void releaseTexts();

  const char* texts_ = nullptr;  // a packed block, or null when no text is present
};

// The records of one template, singly linked in template order. The list
// owns its records: they and their compile-time texts live in one arena,
// released all at once, so a record costs no allocation of its own.
struct ParamList {
  TemplateParam* head = nullptr;
  TemplateParam* tail = nullptr;

  ParamList() = default;
  ParamList(ParamList&& other) noexcept;
  ParamList& operator=(ParamList&& other) noexcept;
  ~ParamList();

  bool empty() const { return head == nullptr; }
  void clear();
  // A new record at the end, with the texts of `packed` (a block from a
  // PackedTextsBuilder; none when it holds no text) behind it.
  TemplateParam& append(const PackedTextsBuilder* packed = nullptr);

 private:
  std::unique_ptr<std::pmr::monotonic_buffer_resource> arena_;
};

// The type table: the kind a "Type=" value selects (None when unknown, empty
// or absent), whether that kind is grouped, and its page's dialog resource.
ParamKind kindForTypeName(std::string_view typeName);
bool isGroupedKind(ParamKind kind);
// The dialog resource of a record's page ("PARAM-LIST-NOEDIT" for a List
// record with noEdit); empty for None.
std::string_view pageResourceFor(const TemplateParam& param);

}  // namespace qv::wizard
