#include "platform/ui/win32/main_window.h"

namespace qv::ui::win32 {
namespace {

class MainWindow final : public Window {
 public:
  MainWindow(std::string title, WindowProc& proc) : title_(std::move(title)), proc_(proc) {}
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
        return proc_.onMessage(*this, kWmCreate, 0, 0);
      case WM_DESTROY:
        proc_.onMessage(*this, kWmDestroy, 0, 0);
        return 0;
      case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        hwnd_ = nullptr;
        return DefWindowProcW(hwnd, message, wparam, lparam);
      default:
        // The program's own messages; the system's are the system's.
        if (message == WM_QUERYOPEN || (message >= WM_USER && message < 0xC000)) {
          return proc_.onMessage(*this, message, wparam, lparam);
        }
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
  }
  HWND hwnd_ = nullptr;

 private:
  std::string title_;
  WindowProc& proc_;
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
                                         WindowProc& proc) {
  auto window = std::make_unique<MainWindow>(std::move(title), proc);
  // Never shown: it owns no dialog and has no task bar button.
  HWND hwnd = CreateWindowExW(0, className.c_str(), caption.c_str(), WS_OVERLAPPEDWINDOW,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
                              nullptr, instance, window.get());
  if (!hwnd) return nullptr;
  return window;
}

}  // namespace qv::ui::win32
