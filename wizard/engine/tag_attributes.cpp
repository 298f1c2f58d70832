#include "wizard/engine/tag_attributes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/base/text.h"

namespace qv::wizard {
namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Flags the zero bytes of `word`: the lowest flag marks the first zero byte
// exactly (flags above a zero byte may be false).
constexpr std::uint64_t zeroBytes(std::uint64_t word) {
  return (word - kEveryByte) & ~word & kHighBits;
}

// The position of the first of `Separators` in `text` at or after `from`, or
// the text's size. Sixteen bytes at a time where the processor compares them
// at once (every x86-64 does), then eight: tags are scanned twice per line
// of a template, so this loop is the compiler's main cost. A piece is short,
// so most searches end in their first block.
template <char... Separators>
std::size_t findSeparator(std::string_view text, std::size_t from) {
  const char* const data = text.data();
  const std::size_t size = text.size();
  std::size_t i = from;
#if defined(__SSE2__)
  for (; i + sizeof(__m128i) <= size; i += sizeof(__m128i)) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    __m128i hits = _mm_setzero_si128();
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(block, _mm_set1_epi8(Separators)))), ...);
    const auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
    if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found));
  }
#endif
  if constexpr (std::endian::native == std::endian::little) {
    for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
      std::uint64_t word;
      std::memcpy(&word, data + i, sizeof word);
      const std::uint64_t found =
          (zeroBytes(word ^ (kEveryByte * static_cast<unsigned char>(Separators))) | ...);
      if (found != 0) return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  for (; i < size; ++i) {
    if (((data[i] == Separators) || ...)) return i;
  }
  return size;
}

bool endsAttribute(char c) {
  return c == ';' || c == '>' || c == '\n';
}
bool endsItem(char c) {
  return c == ',' || c == '\n';
}

std::size_t findAttributeEnd(std::string_view text, std::size_t from) {
  return findSeparator<';', '>', '\n'>(text, from);
}
std::size_t findItemEnd(std::string_view text, std::size_t from) {
  return findSeparator<',', '\n'>(text, from);
}

// Calls `take` with every non-empty piece of `text` between separators.
template <typename IsSeparator, typename FindEnd, typename Take>
void forEachPiece(std::string_view text, IsSeparator isSeparator, FindEnd findEnd, Take take) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (isSeparator(text[i])) {
      ++i;
      continue;
    }
    const std::size_t end = findEnd(text, i);
    take(text.substr(i, end - i));
    i = end;
  }
}

// An attribute name (ASCII letters and "="), as words of eight bytes to
// compare with the start of a piece, and in each word the bit that tells a
// letter's two cases apart: with it set on both sides they compare equal,
// and no other byte does. Worked out when compiling.
template <std::size_t N>
struct AttributeName {
  static constexpr std::size_t kSize = N - 1;
  static constexpr std::size_t kWords = (kSize + 7) / 8;

  // Implicit: a string literal is the template argument.
  consteval AttributeName(const char (&name)[N]) {
    for (std::size_t i = 0; i < kSize; ++i) {
      text[i] = name[i];
      const auto byte = static_cast<std::uint64_t>(static_cast<unsigned char>(name[i]));
      const bool letter = (name[i] >= 'A' && name[i] <= 'Z') || (name[i] >= 'a' && name[i] <= 'z');
      words[i / 8] |= byte << (8 * (i % 8));
      if (letter) caseBits[i / 8] |= std::uint64_t{0x20} << (8 * (i % 8));
    }
  }

  std::array<char, N> text{};
  std::array<std::uint64_t, kWords> words{};
  std::array<std::uint64_t, kWords> caseBits{};
};

// `piece` begins with `Name`, letters compared without case (little-endian
// words; elsewhere byte by byte).
template <AttributeName Name>
bool startsWithName(std::string_view piece) {
  constexpr std::size_t kSize = decltype(Name)::kSize;
  if (piece.size() < kSize) return false;
  if constexpr (std::endian::native == std::endian::little) {
    for (std::size_t word = 0; word < decltype(Name)::kWords; ++word) {
      const std::size_t at = word * 8;
      std::uint64_t text = 0;
      std::memcpy(&text, piece.data() + at, std::min<std::size_t>(8, kSize - at));
      if ((text | Name.caseBits[word]) != (Name.words[word] | Name.caseBits[word])) return false;
    }
    return true;
  } else {
    return startsWithNoCase(piece, std::string_view(Name.text.data(), kSize));
  }
}

template <AttributeName Name>
bool takeValue(std::string_view piece, std::optional<std::string_view>& field) {
  if (!startsWithName<Name>(piece)) return false;
  field = piece.substr(decltype(Name)::kSize);
  return true;
}

}  // namespace

TagAttributes parseTagAttributes(std::string_view text) {
  TagAttributes tag;
  forEachPiece(text, endsAttribute, findAttributeEnd, [&tag](std::string_view piece) {
    tag.anyPiece = true;
    // The names are tried in a fixed order and the first that fits decides;
    // names with different first letters cannot both fit, so the first letter
    // picks the few to try, in that order.
    switch (lowerAscii(piece[0])) {
      case 't':
        takeValue<"Type=">(piece, tag.type);
        break;
      case 'q':
        takeValue<"Question=">(piece, tag.question);
        break;
      case 'h':
        takeValue<"Help=">(piece, tag.help);
        break;
      case 'd':
        if (!takeValue<"Data=">(piece, tag.data)) takeValue<"Default=">(piece, tag.defaultValue);
        break;
      case 'm':
        takeValue<"MaxLength=">(piece, tag.maxLength);
        break;
      case 'n':
        if (startsWithName<"NumericOnly">(piece)) {
          tag.numericOnly = true;
        } else if (startsWithName<"NoEdit">(piece)) {
          tag.noEdit = true;
        }
        break;
      case 'g':
        if (startsWithName<"GenerateName">(piece)) tag.generateName = true;
        break;
      default:
        break;
    }
  });
  return tag;
}

TagType parseTagType(std::string_view text) {
  TagType tag;
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size && !tag.anyPiece; ++i) tag.anyPiece = !endsAttribute(text[i]);
  if (!tag.anyPiece) return tag;
  // A "Type=" piece is "type" right after a separator (or the start) and
  // right before an "=": look at each "=" only.
  constexpr std::string_view kName = "type";
  const char* const data = text.data();
  std::size_t from = kName.size();
  while (from < size) {
    const auto* equals = static_cast<const char*>(std::memchr(data + from, '=', size - from));
    if (equals == nullptr) break;
    const std::size_t at = static_cast<std::size_t>(equals - data);
    from = at + 1;
    if (at < kName.size()) continue;
    const std::size_t start = at - kName.size();
    if (start > 0 && !endsAttribute(data[start - 1])) continue;
    if (!startsWithNoCase(text.substr(start), kName)) continue;
    const std::size_t end = findAttributeEnd(text, from);
    tag.type = text.substr(from, end - from);
    from = end;
  }
  return tag;
}

void parseDataItems(std::string_view data, std::vector<DataItem>& items) {
  items.clear();
  forEachPiece(data, endsItem, findItemEnd, [&items](std::string_view item) {
    const std::size_t equals = item.find('=');
    DataItem parsed{item.substr(0, equals), {}};
    if (equals != std::string_view::npos) {
      std::string_view value = item.substr(equals + 1);
      parsed.value = value.substr(0, value.find('='));  // a second "=" ends the value
    }
    if (parsed.value.empty()) parsed.value = parsed.label;
    items.push_back(parsed);
  });
}

}  // namespace qv::wizard
