/*
 * Writes and reads the packed text blocks. The builder sets a slot's presence bit, then appends
 * the text's length in 7-bit groups followed by its bytes. packedText walks the present slots in
 * bit order, skipping each by its length, until it reaches the wanted one.
 */
#include "wizard/engine/packed_texts.h"

namespace qv::wizard {
namespace {

constexpr std::size_t kHeaderSize = 2;  // owner byte, presence byte

// Each byte carries seven bits of the length, lowest first, and a set high bit says more bytes
// follow. For example, 300 becomes 0xAC 0x02.
void appendLength(std::string& out, std::size_t length) {
  while (length >= 0x80) {
    out.push_back(static_cast<char>((length & 0x7f) | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<char>(length));
}

std::size_t readLength(const char*& at) {
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<std::uint8_t>(*at++);
    length |= static_cast<std::size_t>(byte & 0x7f) << shift;
    if ((byte & 0x80) == 0) return length;
  }
}

unsigned presence(const char* block) {
  return static_cast<std::uint8_t>(block[1]);
}

}  // namespace

void PackedTextsBuilder::clear() {
  bytes_.assign(kHeaderSize, '\0');
}

void PackedTextsBuilder::add(TextSlot slot, std::string_view first, std::string_view second) {
  // Slots must be added in slot order because readers take the lengths in bit order. Adding one
  // slot twice sets its bit once but appends two texts.
  bytes_[1] = static_cast<char>(presence(bytes_.data()) | (1u << static_cast<unsigned>(slot)));
  appendLength(bytes_, first.size() + second.size());
  bytes_.append(first);
  bytes_.append(second);
}

std::optional<std::string_view> packedText(const char* block, TextSlot slot) {
  if (block == nullptr) return std::nullopt;
  const unsigned present = presence(block);
  const unsigned wanted = static_cast<unsigned>(slot);
  if ((present & (1u << wanted)) == 0) return std::nullopt;
  const char* at = block + kHeaderSize;
  // The wanted bit is known to be set, so the loop always ends there; each present slot before it
  // is passed over by its length.
  for (unsigned s = 0;; ++s) {
    if ((present & (1u << s)) == 0) continue;
    const std::size_t length = readLength(at);
    if (s == wanted) return std::string_view(at, length);
    at += length;
  }
}

}  // namespace qv::wizard
