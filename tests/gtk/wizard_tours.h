// Wizard runs that reach every dialog of the wizard between them, over
// templates of the tests' own: the screenshots of every dialog and the
// window manager's view of every dialog walk the same runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "desktop_run.h"

namespace qv::gtktest {

// Every dialog resource of the wizard that waits for the user. WORKING is
// modeless and only shows while the wizard compiles or writes, so no script
// line reaches it.
extern const char* const kWizardDialogs[32];

struct WizardTour {
  const char* what;
  std::string target;  // the program's argument, in the tour's folder
  // The script; a line `screenshot NAME` marks where a picture of NAME
  // shows it best (after the page is filled), and is no action of its own.
  std::string script;
  std::string servers;  // what the server enumeration finds
  int exitCode;
  std::string written;  // the script the run writes, or empty
};

const std::vector<WizardTour>& wizardTours();

// The tours' folder: their templates, an ODBC configuration with two data
// sources, and a loopback port that takes connections as an SMTP server.
class TourFolder {
 public:
  explicit TourFolder(const std::filesystem::path& folder);
  ~TourFolder();
  TourFolder(const TourFolder&) = delete;
  TourFolder& operator=(const TourFolder&) = delete;
  bool ready() const { return smtpPort_ > 0; }
  // The wizard's run of `tour` with `script` (the tour's, as the test made it).
  ProgramRun run(const WizardTour& tour, const std::string& script) const;

 private:
  std::filesystem::path folder_;
  int listener_ = -1;
  int smtpPort_ = 0;
};

}  // namespace qv::gtktest
