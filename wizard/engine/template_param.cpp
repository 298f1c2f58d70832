#include "wizard/engine/template_param.h"

#include <cstring>
#include <utility>

namespace qv::wizard {

// A record is its links and numbers plus one pointer to its texts, so that
// 200,000 records of a long template stay within a few MiB.
static_assert(sizeof(TemplateParam) <= 32);

TemplateParam::TemplateParam(TemplateParam&& other) noexcept
    : next(other.next),
      ordinal(other.ordinal),
      selection(other.selection),
      maxLength(other.maxLength),
      kind(other.kind),
      numericOnly(other.numericOnly),
      noEdit(other.noEdit),
      generateName(other.generateName),
      texts_(std::exchange(other.texts_, nullptr)) {}

TemplateParam& TemplateParam::operator=(TemplateParam&& other) noexcept {
  if (this != &other) {
    releaseTexts();
    next = other.next;
    ordinal = other.ordinal;
    selection = other.selection;
    maxLength = other.maxLength;
    kind = other.kind;
    numericOnly = other.numericOnly;
    noEdit = other.noEdit;
    generateName = other.generateName;
    texts_ = std::exchange(other.texts_, nullptr);
  }
  return *this;
}

TemplateParam::~TemplateParam() {
  releaseTexts();
}

void TemplateParam::releaseTexts() {
  // A block in the list's arena goes with the arena.
  if (texts_ != nullptr && static_cast<BlockOwner>(texts_[0]) == BlockOwner::Record) {
    delete[] texts_;
  }
  texts_ = nullptr;
}

void TemplateParam::setText(TextSlot slot, std::optional<std::string_view> text) {
  // Built before the old block goes: `text` may point into it.
  PackedTextsBuilder builder;
  for (int s = 0; s < kTextSlotCount; ++s) {
    const auto each = static_cast<TextSlot>(s);
    builder.addIfPresent(each, each == slot ? text : this->text(each));
  }
  char* block = nullptr;
  if (builder.anyText()) {
    const std::string_view bytes = builder.block();
    block = new char[bytes.size()];
    std::memcpy(block, bytes.data(), bytes.size());
    block[0] = static_cast<char>(BlockOwner::Record);
  }
  releaseTexts();
  texts_ = block;
}

}  // namespace qv::wizard
