#include "platform/ui/win32/main_window.h"

namespace qv::ui::win32 {
namespace {

class MainWindow final : public Window {
 public:
  MainWindow(std::string title, WindowProc& proc, FailureTunnel& tunnel)
      : title_(std::move(title)), proc_(proc), tunnel_(tunnel) {}
  ~MainWindow() override {
    // Gone without its procedure hearing of it, as the object it would
    // call may be gone too.
    if (hwnd_) {
      HWND hwnd = hwnd_;
      hwnd_ = nullptr;
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      DestroyWindow(hwnd);
    }
  }
  long send(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override {
    return hwnd_ ? static_cast<long>(SendMessageW(hwnd_, message, wparam, lparam)) : 0;
  }
  void post(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) override {
    if (hwnd_) PostMessageW(hwnd_, message, wparam, lparam);
  }
  void destroy() override {
    if (hwnd_) DestroyWindow(hwnd_);
  }
  const std::string& title() const override { return title_; }

  LRESULT procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_CREATE:
        hwnd_ = hwnd;
        // A failure refuses the window: CreateWindowExW gives nothing.
        return programsMessage(-1, kWmCreate, 0, 0);
      case WM_DESTROY:
        // The program tidies up after a failure too.
        tunnel_.shielded([&] { proc_.onMessage(*this, kWmDestroy, 0, 0); });
        return 0;
      case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wparam, lparam);
      default:
        // The program's own messages; the system's are the system's.
        if (message == WM_QUERYOPEN || (message >= WM_USER && message < 0xC000)) {
          return programsMessage(0, message, wparam, lparam);
        }
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
  }
  HWND hwnd_ = nullptr;

 private:
  // The program's procedure, shielded; after a failure it hears nothing
  // more and `onFailure` is the answer.
  LRESULT programsMessage(LRESULT onFailure, unsigned message, WPARAM wparam, LPARAM lparam) {
    if (tunnel_.failed()) return onFailure;
    return tunnel_.shielded(
        onFailure, [&]() -> LRESULT { return proc_.onMessage(*this, message, wparam, lparam); });
  }

  std::string title_;
  WindowProc& proc_;
  FailureTunnel& tunnel_;
};

}  // namespace

LRESULT CALLBACK mainWindowProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!window) return DefWindowProcW(hwnd, message, wparam, lparam);
  return window->procedure(hwnd, message, wparam, lparam);
}

std::unique_ptr<Window> createMainWindow(HINSTANCE instance, const std::wstring& className,
                                         std::string title, const std::wstring& caption,
                                         WindowProc& proc, FailureTunnel& tunnel) {
  auto window = std::make_unique<MainWindow>(std::move(title), proc, tunnel);
  // Never shown: it owns no dialog and has no task bar button.
  HWND hwnd = CreateWindowExW(0, className.c_str(), caption.c_str(), WS_OVERLAPPEDWINDOW,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                              nullptr, instance, window.get());
  if (!hwnd) return nullptr;
  return window;
}

}  // namespace qv::ui::win32
