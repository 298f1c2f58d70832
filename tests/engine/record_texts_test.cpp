// A record's texts: absent is not empty, every slot keeps its own text
// whatever its neighbours hold, and a text set after compiling leaves the
// compiled ones as they were.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "wizard/engine/packed_texts.h"
#include "wizard/engine/param_list.h"
#include "wizard/engine/template_param.h"
#include "wizard/engine/wizard_state.h"

namespace qv::wizard {
namespace {

using Texts = std::optional<std::string>[kTextSlotCount];

// Compares every slot of one record with the expected texts, so an absent slot must read back as
// nullopt and an empty one as an empty string; the trace names the failing slot.
void expectTexts(const TemplateParam& record, const Texts& expected) {
  for (int s = 0; s < kTextSlotCount; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    EXPECT_EQ(record.text(static_cast<TextSlot>(s)), expected[s]);
  }
}

// Present and absent slots side by side, empty texts, and texts long enough
// that their length takes more than one byte.
const Texts kCases[] = {
    {},
    {"Q ...", std::nullopt, "", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "a"},
    {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
     std::nullopt, ""},
    {"", "", "", "", "", "", "", ""},
    {std::string(127, 'q'), std::string(128, 'h'), std::string(16384, 'd'), "A,B", "1,2", "No", "0",
     std::string(1999, 'z')},
};

TEST(RecordTextsTest, CompiledTextsReadBackSlotBySlot) {
  WizardState state;
  PackedTextsBuilder builder;
  // Each case is packed by the same builder, cleared first so that no slot of the previous case is
  // carried into the next record.
  for (const Texts& texts : kCases) {
    builder.clear();
    for (int s = 0; s < kTextSlotCount; ++s)
      builder.addIfPresent(static_cast<TextSlot>(s), texts[s]);
    // Records are appended at the list's end, which the walk from head below relies on to meet the
    // cases in the same order.
    appendRecord(state, &builder);
  }
  const TemplateParam* record = state.paramList.head;
  for (const Texts& texts : kCases) {
    ASSERT_NE(record, nullptr);
    expectTexts(*record, texts);
    record = record->next;
  }
  // Once every case has been checked, the list must end there, with no extra record.
  EXPECT_EQ(record, nullptr);
}

TEST(RecordTextsTest, SettingOneTextKeepsTheOthers) {
  for (const Texts& start : kCases) {
    for (int slot = 0; slot < kTextSlotCount; ++slot) {
      SCOPED_TRACE("set slot " + std::to_string(slot));
      // A fresh state and record for each case and slot, so one slot's changes cannot leak into
      // the next run.
      WizardState state;
      PackedTextsBuilder builder;
      for (int s = 0; s < kTextSlotCount; ++s) {
        builder.addIfPresent(static_cast<TextSlot>(s), start[s]);
      }
      TemplateParam& record = appendRecord(state, &builder);
      Texts expected;
      for (int s = 0; s < kTextSlotCount; ++s) expected[s] = start[s];
      // Set, replaced, emptied and removed again: each leaves the rest alone.
      for (const std::optional<std::string>& value :
           {std::optional<std::string>("first"), std::optional<std::string>(std::string(300, 'x')),
            std::optional<std::string>(""), std::optional<std::string>()}) {
        // The four values move the slot from its compiled text to a short text, a 300-byte one, an
        // empty one and finally absent, and each step rechecks all eight slots.
        record.setText(static_cast<TextSlot>(slot), value);
        expected[slot] = value;
        expectTexts(record, expected);
      }
    }
  }
}

TEST(RecordTextsTest, ATextMayBeSetFromTheRecordItself) {
  TemplateParam record;
  record.setQuestion("Which one ...");
  // The new help is given a reference into the record's own question, and the answer a substring
  // of the help, so a setter must read its argument before it replaces the record's texts.
  record.setHelp(record.question());
  record.setAnswer(record.help()->substr(0, 5));
  EXPECT_EQ(record.help(), "Which one ...");
  EXPECT_EQ(record.answer(), "Which");
}

TEST(RecordTextsTest, AMovedRecordTakesItsTextsAlong) {
  TemplateParam record;
  record.kind = ParamKind::Text;
  record.setQuestion("Q ...");
  record.setAnswer("");
  TemplateParam moved = std::move(record);
  EXPECT_EQ(moved.kind, ParamKind::Text);
  EXPECT_EQ(moved.question(), "Q ...");
  EXPECT_EQ(moved.answer(), "");
  // The moved-from record is required to read as having no question.
  EXPECT_FALSE(record.question().has_value());  // NOLINT(bugprone-use-after-move): moved from
  TemplateParam assigned;
  assigned.setHelp("old");
  // Move assignment replaces every text, so the target's old help must not survive.
  assigned = std::move(moved);
  EXPECT_EQ(assigned.question(), "Q ...");
  EXPECT_FALSE(assigned.help().has_value());
}

TEST(RecordTextsTest, AClearedListIsBuiltAgainWithAnswersOfItsOwn) {
  WizardState state;
  PackedTextsBuilder builder;
  builder.add(TextSlot::Question, "Name", " ...");
  for (int round = 0; round < 2; ++round) {
    // Every record gets its own answer; recordAt counts from 1, so record 1000 holds "999" while
    // all records share the question packed from two pieces.
    for (int i = 0; i < 1000; ++i) appendRecord(state, &builder).setAnswer(std::to_string(i));
    EXPECT_EQ(recordAt(state.paramList, 1000)->answer(), "999");
    EXPECT_EQ(recordAt(state.paramList, 1000)->question(), "Name ...");
    // Moving the list away must leave the state's list empty, and releasing that empty list must
    // not touch the moved records.
    ParamList moved = std::move(state.paramList);
    EXPECT_TRUE(state.paramList.empty());
    EXPECT_EQ(recordAt(moved, 1)->answer(), "0");
    state.releaseParamList();
    state.paramList = std::move(moved);
    // Releasing the list moved back must empty it, so the second round builds 1000 records again
    // from nothing.
    state.releaseParamList();
    EXPECT_TRUE(state.paramList.empty());
  }
}

}  // namespace
}  // namespace qv::wizard
