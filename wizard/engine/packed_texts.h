// A record's optional texts packed into one block of bytes, so that a record
// costs one allocation for all of its texts and nothing for absent ones.
//
// Block: a byte telling who owns the block, a byte whose bit i says that
// slot i is present, then every present text in slot order as its length
// (LEB128) followed by its bytes. An empty text is present with length 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv::wizard {

enum class TextSlot : std::uint8_t {
  Question,
  Help,
  DefaultValue,
  ChoiceLabels,
  ChoiceValues,
  Option2Label,
  Option2Value,
  Answer,
};
inline constexpr int kTextSlotCount = 8;

// Who frees a block: the record (a heap block) or the list's arena.
enum class BlockOwner : std::uint8_t { Record = 1, List = 2 };

// Builds one block, slot by slot in slot order, in a buffer that keeps its
// capacity from block to block.
class PackedTextsBuilder {
 public:
  PackedTextsBuilder() { clear(); }
  void clear();
  // Adds the text `first` + `second` in `slot`, after every slot added so far.
  void add(TextSlot slot, std::string_view first, std::string_view second = {});
  void addIfPresent(TextSlot slot, std::optional<std::string_view> text) {
    if (text) add(slot, *text);
  }
  bool anyText() const { return static_cast<std::uint8_t>(bytes_[1]) != 0; }
  // The block built, with its owner byte still to be set by whoever keeps it.
  std::string_view block() const { return bytes_; }

 private:
  std::string bytes_;
};

// The text in `slot`; nullopt when the slot is absent or the block null.
std::optional<std::string_view> packedText(const char* block, TextSlot slot);

}  // namespace qv::wizard
