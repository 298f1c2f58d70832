// A failure thrown inside a callback of the system's toolkit (a scripted
// run's ScriptFailure, or any other exception) must not unwind through the
// toolkit's C frames (GLib's, user32's). Every callback that reaches the
// dialog's procedure, the program or the script runs its body through
// shielded(): the failure is kept, the backend ends every loop and shows
// nothing more, and the run rethrows it where it started.
#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace qv::ui {

class FailureTunnel {
 public:
  // `endLoops` is called once, at the first failure.
  explicit FailureTunnel(std::function<void()> endLoops) : endLoops_(std::move(endLoops)) {}

  template <typename Body>
  void shielded(Body&& body) noexcept {
    try {
      std::forward<Body>(body)();
    } catch (...) {
      keep(std::current_exception());
    }
  }
  // `onFailure` is what the callback returns to the toolkit after a failure.
  template <typename Result, typename Body>
  Result shielded(Result onFailure, Body&& body) noexcept {
    try {
      return std::forward<Body>(body)();
    } catch (...) {
      keep(std::current_exception());
      return onFailure;
    }
  }

  bool failed() const { return failure_ != nullptr; }
  // Throws the kept failure, if any.
  void rethrow() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void keep(std::exception_ptr failure) noexcept {
    if (failure_) return;
    failure_ = std::move(failure);
    endLoops_();
  }

  std::function<void()> endLoops_;
  std::exception_ptr failure_;
};

}  // namespace qv::ui
