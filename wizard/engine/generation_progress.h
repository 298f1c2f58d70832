// What the generator tells while it writes a script: a progress text and a
// position from 0 to 100. The working page shows them; a run without the
// page (the command-line tools, the tests of the engine alone) has none.
#pragma once

#include <string_view>

namespace qv::wizard {

class GenerationProgress {
 public:
  // Shows or hides the progress text and the position; shown, the position
  // runs from 0 to 100.
  virtual void showProgress(bool visible) = 0;
  // The progress text, drawn at once: the generator does not let the
  // program's messages run while it writes.
  virtual void showStep(std::string_view text) = 0;
  virtual void setPosition(int percent) = 0;

 protected:
  ~GenerationProgress() = default;
};

}  // namespace qv::wizard
