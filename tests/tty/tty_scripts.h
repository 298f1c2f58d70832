// The wizard runs that the terminal tests make, once by script and once by
// keys: a whole run of the "Disk Space Check" sample, and one with a value
// refused and a cancel question answered No.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/script_lines.h"
#include "wizard/res/dialogs/control_ids.h"

namespace qv::ttytest {

inline std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::string wholeRunScript() {
  return readText(QV_SOURCE_DIR "/templates/demo/disk-check.script");
}

inline std::string refusalAndCancelScript() {
  namespace ids = wizard::ids;
  using qv::test::click;
  using qv::test::select;
  using qv::test::set;
  std::string s =
      "dialog START-WIZARD\n" + click(ids::kNext) + "file templates/Disk Space Check.vbt\n";
  s += "dialog HEADER-INFO\n" + click(ids::kNext);
  s += "dialog PARAM-TEXT\n" + set(ids::kTextAnswer, "ABCD") + click(ids::kNext) + "answer ok\n" +
       set(ids::kTextAnswer, "D:") + click(ids::kNext);
  s += "dialog PARAM-TEXT\nkey escape\nanswer no\n" + set(ids::kTextAnswer, "15") +
       click(ids::kNext);
  s += "dialog PARAM-LIST-NOEDIT\n" + select(ids::kListChoice, 1) + click(ids::kNext);
  s += "dialog PARAM-2OPTION\n" + click(ids::kOption2) + click(ids::kNext);
  s += "dialog READY\n" + click(ids::kNext) + "answer ok\n";
  s += "dialog COMPLETE\npress Finish\n";
  return s;
}

}  // namespace qv::ttytest
