/*
 * Keeps a wizard run's parameter records as a singly linked list. The records and their text
 * blocks live in one monotonic arena that the list owns. append places a record and a copy of the
 * builder's block together in one arena allocation, and clear runs each record's destructor before
 * releasing the arena in one step. The free functions number records as they are added, copy texts
 * into fields, find a record by position and pick one item from a comma-joined text.
 */
#include "wizard/engine/param_list.h"

#include <cstring>
#include <new>
#include <utility>

namespace qv::wizard {

namespace {

// The arena's first chunk: a small template needs no more; a long one grows
// the arena chunk by chunk.
constexpr std::size_t kFirstArenaChunk = 4096;

}  // namespace

ParamList::ParamList(ParamList&& other) noexcept
    : head(std::exchange(other.head, nullptr)),
      tail(std::exchange(other.tail, nullptr)),
      arena_(std::move(other.arena_)) {}

ParamList& ParamList::operator=(ParamList&& other) noexcept {
  if (this != &other) {
    // Existing records are destroyed first, so their destructors run while the arena holding them
    // still exists, before it is replaced.
    clear();
    head = std::exchange(other.head, nullptr);
    tail = std::exchange(other.tail, nullptr);
    arena_ = std::move(other.arena_);
  }
  return *this;
}

ParamList::~ParamList() {
  clear();
}

void ParamList::clear() {
  // A record may hold a block of its own (a text set after compiling); the
  // records themselves and the rest go with the arena.
  for (TemplateParam* record = head; record != nullptr;) {
    TemplateParam* following = record->next;
    // Destructors run by hand because the arena frees memory without calling them. The next link
    // is read first, since the record is gone after its destructor runs.
    record->~TemplateParam();
    record = following;
  }
  head = nullptr;
  tail = nullptr;
  // release hands back every chunk at once, while the arena object stays for the next append.
  if (arena_) arena_->release();
}

TemplateParam& ParamList::append(const PackedTextsBuilder* packed) {
  if (!arena_) arena_ = std::make_unique<std::pmr::monotonic_buffer_resource>(kFirstArenaChunk);
  const std::string_view texts =
      packed != nullptr && packed->anyText() ? packed->block() : std::string_view{};
  // A single allocation holds the record and, right after it, its text block; with no texts the
  // block takes no bytes.
  void* place = arena_->allocate(sizeof(TemplateParam) + texts.size(), alignof(TemplateParam));
  auto* record = new (place) TemplateParam();
  if (!texts.empty()) {
    char* block = static_cast<char*>(place) + sizeof(TemplateParam);
    std::memcpy(block, texts.data(), texts.size());
    // The copy's owner byte is set to List, marking the block as freed with the arena rather than
    // by the record.
    block[0] = static_cast<char>(BlockOwner::List);
    record->texts_ = block;
  }
  if (tail != nullptr) {
    tail->next = record;
  } else {
    head = record;
  }
  tail = record;
  return *record;
}

TemplateParam& appendRecord(WizardState& state, const PackedTextsBuilder* texts) {
  TemplateParam& record = state.paramList.append(texts);
  // paramCount is incremented before it is assigned, so the first record's ordinal is 1.
  record.ordinal = ++state.paramCount;
  return record;
}

void copyText(std::optional<std::string>& field, const std::optional<std::string>& text,
              bool asQuestion) {
  if (!text) {
    field.reset();
    return;
  }
  field = *text;
  if (asQuestion) field->append(" ...");
}

TemplateParam* recordAt(const ParamList& list, int n) {
  TemplateParam* record = list.head;
  // n equal to 1 or below returns head; for example, n = 3 follows two links.
  for (int position = 1; record != nullptr && position < n; ++position) {
    record = record->next;
  }
  return record;
}

std::string listItem(std::string_view joined, int index) {
  if (index < 0) return {};
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t comma = joined.find(',', start);
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  const std::size_t end = joined.find(',', start);
  // For "a,b,c", index 1 gives start 2 and end 3, so "b"; index 2 takes the rest, "c"; index 3
  // finds no third comma and returns empty.
  return std::string(joined.substr(start, end == std::string_view::npos ? end : end - start));
}

}  // namespace qv::wizard
