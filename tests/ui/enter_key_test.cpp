// The one Enter rule every backend carries out: a focused field that takes
// a line break gets it, else the default button is pressed unless it is
// disabled or hidden, else the dialog hears OK. Each case is decided by the
// kit and then carried out on the model, as the scripted and terminal
// backends do.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialog_proc.h"
#include "platform/ui/enter_key.h"
#include "platform/ui/script/script_run.h"

namespace qv::ui {

// How a failed case names what Enter does.
void PrintTo(const EnterKey& enter, std::ostream* os) {
  switch (enter.effect) {
    case EnterKey::Effect::Nothing:
      *os << "nothing";
      break;
    case EnterKey::Effect::LineBreak:
      *os << "a line break into " << enter.id;
      break;
    case EnterKey::Effect::Command:
      *os << "command " << enter.id;
      break;
  }
}

namespace {

constexpr int kNotes = 10;      // multi-line, wants Return
constexpr int kPlainMemo = 11;  // multi-line, Enter is the dialog's
constexpr int kOneLine = 12;    // one line, wants Return: no line break
constexpr int kReadOnlyMemo = 13;
constexpr int kOther = 14;  // a push button that is not the default
constexpr int kDefault = 15;

constexpr ControlTemplate kWithDefault[] = {
    {kNotes, ControlKind::Edit, "", 0, 0, 10, 10, cs::kMultiLine | cs::kWantReturn},
    {kPlainMemo, ControlKind::Edit, "", 0, 0, 10, 10, cs::kMultiLine},
    {kOneLine, ControlKind::Edit, "", 0, 0, 10, 10, cs::kWantReturn},
    {kReadOnlyMemo, ControlKind::Edit, "", 0, 0, 10, 10,
     cs::kMultiLine | cs::kWantReturn | cs::kReadOnly},
    {kOther, ControlKind::Button, "Other", 0, 0, 10, 10},
    {kDefault, ControlKind::Button, "Go", 0, 0, 10, 10, cs::kDefault},
};
// The same fields with no default button.
constexpr ControlTemplate kWithoutDefault[] = {
    kWithDefault[0], kWithDefault[1], kWithDefault[2], kWithDefault[3], kWithDefault[4],
};
constexpr DialogTemplate kDialogWithDefault{"ENTER",      "Enter",         10, 10,
                                            ds::kCaption, "MS Sans Serif", 8,  kWithDefault};
constexpr DialogTemplate kDialogWithoutDefault{
    "ENTER-NO-DEFAULT", "Enter", 10, 10, ds::kCaption, "MS Sans Serif", 8, kWithoutDefault};

using Effect = EnterKey::Effect;

struct Case {
  std::string_view what;
  const DialogTemplate* tpl;
  int focus;  // 0: no control has the focus
  std::vector<int> disabled;
  std::vector<int> hidden;
  EnterKey expected;
};

// Decides Enter in a live dialog set up as `c` says, then carries it out on
// the model; returns the commands the dialog heard.
struct EnterProc final : DialogProc {
  explicit EnterProc(const Case& c) : c(c) {}
  void onInit(Dialog& d) override {
    for (int id : c.disabled) d.enable(id, false);
    for (int id : c.hidden) d.showControl(id, false);
    d.setText(kNotes, "ab");
    d.userFocus(c.focus);
    d.setEditSelection(kNotes, 1, 2);
    decided = enterKey(d);
    pressEnterOnModel(d);
    notesAfter = d.text(kNotes);
    d.end(0);
  }
  void onCommand(Dialog&, int id) override { heard.push_back(id); }

  const Case& c;
  EnterKey decided;
  std::vector<int> heard;
  std::string notesAfter;
};

TEST(EnterKey, DecidedOnceAndCarriedOutOnTheModel) {
  const DialogTemplate* with = &kDialogWithDefault;
  const DialogTemplate* without = &kDialogWithoutDefault;
  const Case cases[] = {
      {"a multi-line field that wants Return takes a line break",
       with,
       kNotes,
       {},
       {},
       {Effect::LineBreak, kNotes}},
      {"... even when the default button is disabled",
       with,
       kNotes,
       {kDefault},
       {},
       {Effect::LineBreak, kNotes}},
      {"a disabled field that wants Return leaves Enter to the default button",
       with,
       kNotes,
       {kNotes},
       {},
       {Effect::Command, kDefault}},
      {"a read-only one too", with, kReadOnlyMemo, {}, {}, {Effect::Command, kDefault}},
      {"a multi-line field without want-return",
       with,
       kPlainMemo,
       {},
       {},
       {Effect::Command, kDefault}},
      {"a one-line field that wants Return", with, kOneLine, {}, {}, {Effect::Command, kDefault}},
      {"a focused push button leaves Enter to the default one",
       with,
       kOther,
       {},
       {},
       {Effect::Command, kDefault}},
      {"no focus at all", with, 0, {}, {}, {Effect::Command, kDefault}},
      {"a disabled default button ignores Enter", with, kPlainMemo, {kDefault}, {}, {}},
      {"so does a hidden one", with, kPlainMemo, {}, {kDefault}, {}},
      {"without a default button the dialog hears OK",
       without,
       kPlainMemo,
       {},
       {},
       {Effect::Command, kIdOk}},
      {"... but a field that wants Return still takes its line break",
       without,
       kNotes,
       {},
       {},
       {Effect::LineBreak, kNotes}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterProc proc(c);
    const auto r = script::runScriptText("", [&](Platform& p) {
      p.ui().runModal(*c.tpl, proc);
      return 0;
    });
    ASSERT_EQ(r.exitCode, 0) << r.transcript;
    EXPECT_EQ(proc.decided, c.expected);
    if (c.expected.effect == Effect::LineBreak) {
      // The selection "b" gives way to a Windows line break.
      EXPECT_EQ(proc.notesAfter, "a\r\n");
      EXPECT_TRUE(proc.heard.empty());
    } else {
      EXPECT_EQ(proc.notesAfter, "ab");
      const std::vector<int> expectedHeard = c.expected.effect == Effect::Command
                                                 ? std::vector<int>{c.expected.id}
                                                 : std::vector<int>{};
      EXPECT_EQ(proc.heard, expectedHeard);
    }
  }
}

}  // namespace
}  // namespace qv::ui
