/*
 * Builds the main dialog from template 102 and routes its input through two static tables: system
 * commands, clicks and timer ticks go to member handlers, and the browser control's navigation
 * errors go to OnNavigateError. DoDataExchange binds member windows to their controls so that
 * handlers can set their text and repaint them. Status messages are painted at once, held by a
 * blocking pause and then cleared.
 */
#include "browser/browser_dlg.h"

#include "browser/about_dlg.h"
#include "browser/res/resources.h"
#include "platform/ui/dialog_proc.h"

namespace qv::browser {

CQuorvelConsoleBrowserDlg::CQuorvelConsoleBrowserDlg(afx::AppBase& app)
    : MappedDialog(res::browserDialog(), app.ui()), app_(app), icon_(res::kWindowIcon) {}

std::span<const afx::MessageEntry<CQuorvelConsoleBrowserDlg>>
CQuorvelConsoleBrowserDlg::messageMap() {
  using Self = CQuorvelConsoleBrowserDlg;
  // Built once as a constant table; each of the three page buttons has its own handler, and all
  // three end in showPage.
  static constexpr afx::MessageEntry<Self> kMap[] = {
      afx::bindSysCommand(&Self::OnSysCommand),
      afx::bindClick(res::kRefresh, &Self::RefreshConsole),
      afx::bindClick(res::kOtherReports, &Self::OnOtherReports),
      afx::bindTimer(&Self::OnTimer),
      afx::bindClick(res::kAutoRefresh, &Self::OnAutoRefresh),
      afx::bindClick(res::kStatusPage, &Self::OnStatusPage),
      afx::bindClick(res::kAlertsPage, &Self::OnAlertsPage),
      afx::bindClick(res::kSummaryPage, &Self::OnSummaryPage),
  };
  return kMap;
}

std::span<const afx::EventSinkEntry<CQuorvelConsoleBrowserDlg>>
CQuorvelConsoleBrowserDlg::eventSinkMap() {
  using Self = CQuorvelConsoleBrowserDlg;
  static constexpr afx::EventSinkEntry<Self> kMap[] = {
      afx::bindNavigateError(res::kBrowser, &Self::OnNavigateError),
  };
  return kMap;
}

// Ties each member window to the control with the given id in the template; handlers reach those
// controls only through these members.
void CQuorvelConsoleBrowserDlg::DoDataExchange() {
  browser_.bindControl(*this, res::kBrowser);
  statusLine_.bindControl(*this, res::kStatusLine);
  pageLabel_.bindControl(*this, res::kPageLabel);
  connectionText_.bindControl(*this, res::kConnectionText);
  connectedLamp_.bindControl(*this, res::kConnectedLamp);
  notConnectedLamp_.bindControl(*this, res::kNotConnectedLamp);
}

void CQuorvelConsoleBrowserDlg::OnSysCommand(int command) {
  // The command is compared after masking with kScCommandMask, so only the about item opens the
  // modal about box; every other command goes to the base dialog.
  if ((command & ui::kScCommandMask) == kAboutCommand) {
    CAboutDlg about(ui());
    about.DoModal();
  } else {
    MappedDialog::OnSysCommand(command);
  }
}

void CQuorvelConsoleBrowserDlg::NavigateToPage() {
  browser_.Navigate(pageAddress(connection_.baseUrl, connection_.page), kRefererHeader);
}

// Unknown button ids are ignored. Any load in progress is stopped first, and the chosen page is
// stored in connection_, so later refreshes and reconnections ask for it.
void CQuorvelConsoleBrowserDlg::showPage(int button) {
  const ConsolePage* chosen = pageOfButton(button);
  if (!chosen) return;
  browser_.Stop();
  connection_.page = std::string(chosen->page);
  const std::string address = pageAddress(connection_.baseUrl, connection_.page);
  showStatus("Redirecting - please wait ...");
  browser_.Navigate(address, kRefererHeader);
  pageLabel_.setText(chosen->title);
  pageLabel_.repaint();
  pause(kStatusWaitMs);
  showStatus("");
}

void CQuorvelConsoleBrowserDlg::OnOtherReports() {
  showStatus("Connecting to Quorvel ...");
  // The desktop tells nobody whether a browser opened; neither do we.
  app_.platform().launcher().openAddress(connection_.reportsUrl);
  pause(kStatusWaitMs);
  showStatus("");
}

void CQuorvelConsoleBrowserDlg::showStatus(std::string_view text) {
  statusLine_.setText(text);
  statusLine_.repaint();
}

void CQuorvelConsoleBrowserDlg::pause(int ms) {
  ui().sleep(ms);
}

}  // namespace qv::browser
