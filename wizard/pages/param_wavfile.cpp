// PARAM-WAVFILE: the sound file played when the alert is raised.
#include "wizard/pages/param_pages.h"

#include "wizard/pages/path_page.h"
#include "wizard/res/dialogs/file_page_ids.h"
#include "wizard/res/resources.h"

namespace qv::wizard {

// Only the browse dialog belongs to this page. Filling, checking and storing the path come from
// PathPage, with kTraits supplying the field id and the empty-field message.
class WavFilePage final : public PathPage {
 public:
  WavFilePage(WizardContext& ctx, TemplateParam& param);

 protected:
  std::optional<std::string> browse() override;
};
namespace {

// keepsResourceQuestion is false, so a question given in the tag replaces the resource's label.
constexpr PathPageTraits kTraits{
    ids::kWavFilePath, "Please enter the full path & name of the WAV file you wish to play ...",
    false};

}  // namespace

WavFilePage::WavFilePage(WizardContext& ctx, TemplateParam& param)
    : PathPage(ctx, param, kTraits) {}

std::optional<std::string> WavFilePage::browse() {
  // The WAV filter is listed first, so it is the one offered on opening, with all files as the
  // second choice.
  return browseForFile("Please select the WAV file you wish to play",
                       {{"WAV Files (*.wav)", "*.wav"}, {"All Files (*.*)", "*.*"}});
}

int runParamWavFilePage(WizardContext& ctx, TemplateParam& param) {
  return runParamPage<WavFilePage>(ctx, param, res::kParamWavFile);
}

}  // namespace qv::wizard
