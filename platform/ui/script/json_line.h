// One JSON object written member by member, for the transcript's JSON Lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/code_page.h"

namespace qv::ui::script {

// Appends `text`, bytes of `encoding`, as a JSON string of UTF-8.
void appendJsonString(std::string& out, std::string_view text,
                      TextEncoding encoding = TextEncoding::Utf8);

// Its texts are bytes of the encoding it is made with.
class JsonObject {
 public:
  explicit JsonObject(TextEncoding texts = TextEncoding::Utf8) : encoding_(texts) {}
  JsonObject& add(std::string_view key, std::string_view value);
  JsonObject& add(std::string_view key, const char* value) {
    return add(key, std::string_view(value));
  }
  JsonObject& add(std::string_view key, long long value);
  JsonObject& add(std::string_view key, int value) {
    return add(key, static_cast<long long>(value));
  }
  JsonObject& add(std::string_view key, bool value);
  JsonObject& addNull(std::string_view key);
  // A member whose value is already JSON text.
  JsonObject& addRaw(std::string_view key, std::string_view json);
  JsonObject& addStrings(std::string_view key, const std::vector<std::string>& values);
  std::string str() const { return body_ + "}"; }

 private:
  void key(std::string_view key);
  TextEncoding encoding_;
  std::string body_ = "{";
};

}  // namespace qv::ui::script
