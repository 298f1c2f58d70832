/*
 * Decides the run's text encoding by feeding every piece of a file to an EncodingDetector. The
 * result is stored in the WizardState, and the same value is passed to the ui so the pages and the
 * state agree. Paths are converted between file-system names and page text using the stored
 * encoding.
 */
#include "wizard/engine/run_encoding.h"

#include "platform/os/text_file.h"

namespace qv::wizard {

TextEncoding encodingOfFile(const std::string& path) {
  auto reader = os::TextReader::open(path);
  // A file that cannot be opened counts as Windows-1252 without any bytes being read.
  if (!reader) return TextEncoding::Windows1252;
  EncodingDetector detector;
  std::string_view piece;
  while (reader->nextLine(piece, os::TextReader::kBufferSize)) detector.feed(piece);
  return detector.result();
}

void decideRunEncoding(WizardState& state, ui::Ui& ui, const std::string& path) {
  useRunEncoding(state, ui, encodingOfFile(path));
}

void useRunEncoding(WizardState& state, ui::Ui& ui, TextEncoding encoding) {
  state.textEncoding = encoding;
  ui.setTextEncoding(encoding);
}

void forgetRunEncoding(WizardState& state, ui::Ui& ui) {
  // Resetting to UTF-8 in both the state and the ui keeps the two in agreement until a new
  // encoding is decided.
  state.textEncoding = TextEncoding::Utf8;
  ui.setTextEncoding(state.textEncoding);
}

std::string pageTextOfPath(const WizardState& state, std::string_view path) {
  return pathFromFileSystem(path, state.textEncoding);
}

std::string pathOfPageText(const WizardState& state, std::string_view text) {
  return pathForFileSystem(text, state.textEncoding);
}

}  // namespace qv::wizard
