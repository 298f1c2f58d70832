// Texts between the dialog model (bytes of the run's encoding, CR LF line
// breaks, "&" mnemonics) and GTK widgets (UTF-8, LF, "_" mnemonics). The
// encoding itself is converted by qv::toUtf8 and qv::fromUtf8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/code_page.h"

namespace qv::ui::gtk {

// "&&" is a literal "&", "&x" marks x as the mnemonic, "_" is literal.
std::string toMnemonic(std::string_view text, TextEncoding encoding);
// CR LF (and a lone CR) become LF, and back.
std::string toLf(std::string_view text);
std::string toCrLf(std::string_view text);
// Offsets: bytes of `text` to characters, and characters to bytes.
long charsBefore(std::string_view text, std::size_t bytes);
std::size_t bytesBefore(std::string_view text, long chars);

}  // namespace qv::ui::gtk
