// A run's platform made of a backend's Ui and the launcher chosen with it
// (the desktop and terminal modules build theirs from this).
#pragma once

#include <memory>
#include <utility>

#include "platform/ui/platform.h"

namespace qv::ui {

template <typename BackendUi>
class BackendPlatform final : public Platform {
 public:
  // `settings` null: a person drives the run.
  template <typename... UiArguments>
  BackendPlatform(std::unique_ptr<os::Launcher> launcher, const script::ScriptSettings* settings,
                  UiArguments&&... uiArguments)
      : ui_(std::forward<UiArguments>(uiArguments)...),
        launcher_(std::move(launcher)),
        settings_(settings) {}
  Ui& ui() override { return ui_; }
  BackendUi& backendUi() { return ui_; }
  os::Launcher& launcher() override { return *launcher_; }
  const script::ScriptSettings* scriptSettings() const override { return settings_; }

 private:
  BackendUi ui_;
  std::unique_ptr<os::Launcher> launcher_;
  const script::ScriptSettings* settings_;
};

}  // namespace qv::ui
