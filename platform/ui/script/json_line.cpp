/*
 * Builds JSON text for the transcript: appendJsonString turns bytes of a given encoding into one
 * quoted UTF-8 JSON string, and JsonObject appends members to a body that starts as "{" and gets
 * its closing brace only in str(). Each add writes the key through key(), which places the comma,
 * then the value. Values are converted from the object's encoding, while keys are always taken as
 * UTF-8.
 */
#include "platform/ui/script/json_line.h"

#include <cstdio>

#include "platform/base/code_page.h"

namespace qv::ui::script {

void appendJsonString(std::string& out, std::string_view text, TextEncoding encoding) {
  const std::string utf8 = toUtf8(text, encoding);  // valid UTF-8 from here on
  const std::string_view t(utf8);
  out += '"';
  for (std::size_t i = 0; i < t.size();) {
    // Everything but the quote, the backslash and the control characters
    // stays as it is; that is most of every transcript, so it is copied a
    // run at a time.
    std::size_t plain = i;
    while (plain < t.size()) {
      const auto c = static_cast<unsigned char>(t[plain]);
      // Bytes of 0x80 and above pass unchanged, so multibyte UTF-8 sequences are copied whole;
      // only ASCII controls, DEL, the quote and the backslash end a run.
      if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') break;
      ++plain;
    }
    if (plain > i) {
      out.append(t.substr(i, plain - i));
      i = plain;
      continue;
    }
    const auto c = static_cast<unsigned char>(t[i++]);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default: {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
      }
    }
  }
  out += '"';
}

void JsonObject::key(std::string_view key) {
  // Once a member is written the body holds more than "{", so a comma goes before every key but
  // the first.
  if (body_.size() > 1) body_ += ',';
  appendJsonString(body_, key);
  body_ += ':';
}

JsonObject& JsonObject::add(std::string_view k, std::string_view value) {
  key(k);
  appendJsonString(body_, value, encoding_);
  return *this;
}

JsonObject& JsonObject::add(std::string_view k, long long value) {
  key(k);
  body_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::add(std::string_view k, bool value) {
  key(k);
  body_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::addNull(std::string_view k) {
  key(k);
  body_ += "null";
  return *this;
}

JsonObject& JsonObject::addRaw(std::string_view k, std::string_view json) {
  key(k);
  body_ += json;
  return *this;
}

JsonObject& JsonObject::addStrings(std::string_view k, const std::vector<std::string>& values) {
  key(k);
  body_ += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) body_ += ',';
    appendJsonString(body_, values[i], encoding_);
  }
  body_ += ']';
  return *this;
}

}  // namespace qv::ui::script
