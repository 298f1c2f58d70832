// WORKING: the modeless page shown while the wizard compiles or generates.
// Open for the life of the object; state.workingPage points at it meanwhile,
// and the generator shows its progress through it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "wizard/core/wizard_context.h"
#include "wizard/engine/generation_progress.h"

namespace qv::wizard {

// The working page's progress text and bar.
class WorkingPageProgress final : public GenerationProgress {
 public:
  explicit WorkingPageProgress(ui::Dialog& page) : page_(page) {}
  void showProgress(bool visible) override;
  void showStep(std::string_view text) override;
  void setPosition(int percent) override;

 private:
  ui::Dialog& page_;
};

class WorkingPage {
 public:
  // Compiling shows no progress; generating leaves the progress text and bar
  // to the generator.
  enum class Progress { Hidden, ForGenerator };

  WorkingPage(WizardContext& ctx, ui::Dialog& owner, Progress progress);
  ~WorkingPage();
  WorkingPage(const WorkingPage&) = delete;
  WorkingPage& operator=(const WorkingPage&) = delete;

 private:
  class Proc final : public ui::DialogProc {
   public:
    explicit Proc(WizardState& state) : state_(state) {}
    void onInit(ui::Dialog& dialog) override;

   private:
    WizardState& state_;
    std::optional<WorkingPageProgress> progress_;  // while the dialog is open
  };

  WizardState& state_;
  Proc proc_;  // outlives the dialog
  std::unique_ptr<ui::Dialog> dialog_;
};

}  // namespace qv::wizard
