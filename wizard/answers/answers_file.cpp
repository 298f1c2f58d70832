/*
 * Reads and writes the answers file's text. parseAnswers splits the text into lines, skips blank
 * and comment lines, and hands each remaining line to parseSetting; a --set argument goes through
 * the same parser. writtenAnswerValue works the other way: it quotes and escapes a value only when
 * reading it literally would change it, so the line answerLineText builds reads back as the same
 * value. The encoding helpers move whole texts between the file's UTF-8 and the run's encoding.
 */
#include "wizard/answers/answers_file.h"

#include <cerrno>

#include "platform/base/text.h"
#include "platform/os/private_file.h"

namespace qv::wizard {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed; a lone '\r' or other whitespace stays part of the text.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A single '"' does not count as quoted, because both ends must be separate quote characters; the
// shortest quoted value is the empty one, two characters long.
bool isQuoted(std::string_view value) {
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// The inside of a quoted value with its escapes undone; nullopt at an
// escape that is none of the five.
std::optional<std::string> unquoted(std::string_view inside, std::string& error) {
  std::string value;
  value.reserve(inside.size());
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (inside[i] != '\\') {
      value.push_back(inside[i]);
      continue;
    }
    // A backslash that is the last character sees '\0' as its next character and falls to the
    // error, so a trailing lone backslash is refused.
    const char next = i + 1 < inside.size() ? inside[i + 1] : '\0';
    switch (next) {
      case 'n':
        value.push_back('\n');
        break;
      case 'r':
        value.push_back('\r');
        break;
      case 't':
        value.push_back('\t');
        break;
      case '"':
      case '\\':
        value.push_back(next);
        break;
      default:
        error = "unknown escape in a quoted value (only \\n, \\r, \\t, \\\" and \\\\ are known)";
        return std::nullopt;
    }
    // Skips the escape's second character, which the switch has already used.
    ++i;
  }
  return value;
}

std::optional<AnswerLine> parseSetting(std::string_view text, std::string& error) {
  // Splits at the first '=', so the value may hold more of them: "a = b = c" gives key "a" and
  // value "b = c".
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    error = "no \"=\" between key and value";
    return std::nullopt;
  }
  AnswerLine answer;
  answer.key = std::string(trimmed(text.substr(0, equals)));
  if (answer.key.empty()) {
    error = "no key before \"=\"";
    return std::nullopt;
  }
  const std::string_view value = trimmed(text.substr(equals + 1));
  // An unquoted value is taken literally, backslashes included.
  if (!isQuoted(value)) {
    answer.value = std::string(value);
    return answer;
  }
  std::optional<std::string> inside = unquoted(value.substr(1, value.size() - 2), error);
  if (!inside) return std::nullopt;
  answer.value = std::move(*inside);
  return answer;
}

}  // namespace

ParsedAnswers parseAnswers(std::string_view text) {
  ParsedAnswers parsed;
  // Counts every line of the text, blank and comment lines too, so the numbers reported in answers
  // and errors match the file, starting from 1.
  std::int32_t number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line needs no '\n'; without one, the rest of the text is taken whole.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Accepts CRLF line ends by dropping one '\r' before trimming.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string_view content = trimmed(line);
    // A '#' marks a comment only at the start of the trimmed line; inside a value it is kept.
    if (content.empty() || content.front() == '#') continue;
    std::string error;
    if (std::optional<AnswerLine> answer = parseSetting(content, error)) {
      answer->line = number;
      parsed.answers.push_back(std::move(*answer));
    } else {
      parsed.errors.push_back({number, std::move(error)});
    }
  }
  return parsed;
}

std::optional<AnswerLine> parseAnswerSetting(std::string_view setting, std::string& error) {
  return parseSetting(setting, error);
}

std::string writtenAnswerValue(std::string_view value) {
  // Quotes exactly where a literal value would read back differently: blanks at its ends would be
  // trimmed, a line break would end the line, and a value with quotes at both ends would be
  // unquoted. So a value with a leading blank is written quoted and keeps the blank, while a value
  // like a\b stays unquoted and unescaped.
  const bool needsQuotes = (!value.empty() && (isBlank(value.front()) || isBlank(value.back()))) ||
                           value.find_first_of("\r\n") != std::string_view::npos || isQuoted(value);
  if (!needsQuotes) return std::string(value);
  std::string written = "\"";
  for (char c : value) {
    switch (c) {
      case '\n':
        written += "\\n";
        break;
      case '\r':
        written += "\\r";
        break;
      case '\t':
        written += "\\t";
        break;
      case '"':
        written += "\\\"";
        break;
      case '\\':
        written += "\\\\";
        break;
      default:
        written.push_back(c);
        break;
    }
  }
  written.push_back('"');
  return written;
}

std::string answerLineText(std::string_view key, std::string_view value) {
  std::string line(key);
  line += " = ";
  line += writtenAnswerValue(value);
  line.push_back('\n');
  return line;
}

bool writePrivateFile(const std::string& path, std::string_view text) {
  return os::writePrivateFile(path, text);
}

std::string answersTextForRun(std::string_view fileText, TextEncoding run) {
  return isValidUtf8(fileText) ? fromUtf8(fileText, run) : std::string(fileText);
}

std::string answersTextForFile(std::string_view runText, TextEncoding run) {
  return run == TextEncoding::Utf8 ? std::string(runText) : toUtf8(runText, run);
}

}  // namespace qv::wizard
