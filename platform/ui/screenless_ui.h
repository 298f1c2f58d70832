// A dialog kit with no screen: no modeless dialogs, common dialogs that come
// back cancelled, no clipboard, no windows or message loop, and time that
// does not pass. What runs pages on their model alone (the command line's
// answers) and the tests' quiet kits build on it; each says what its modal
// dialogs and message boxes do.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/ui.h"

namespace qv::ui {

class ScreenlessUi : public Ui {
 public:
  std::unique_ptr<Dialog> openModeless(const DialogTemplate&, DialogProc&, Dialog*) override {
    return nullptr;
  }
  std::optional<std::string> openFile(const OpenFileRequest&) override { return {}; }
  std::optional<std::string> browseFolder(std::string_view) override { return {}; }
  void setClipboardText(std::string_view) override {}
  std::string clipboardText() override { return {}; }
  void sleep(int) override {}
  std::uint32_t tickCount() override { return 0; }
  bool registerWindowClass(std::string_view) override { return false; }
  void unregisterWindowClass(std::string_view) override {}
  std::unique_ptr<Window> createWindow(std::string_view, std::string_view, WindowProc&) override {
    return nullptr;
  }
  void postQuit(int) override {}
  int runMessageLoop() override { return 0; }
};

}  // namespace qv::ui
