// The dialogs' pictures on Windows: the shared art drawn with GDI+ into the
// images that static controls show, and the picture controls of a live
// dialog holding them at the sizes their templates give, the lamp's picture
// changing with its name (run under Xvfb by scripts/test-windows).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog_proc.h"
#include "platform/ui/win32/picture_image.h"
#include "platform/ui/win32/top_down_dib.h"
#include "platform/ui/win32/win32_ui.h"

namespace qv::ui::win32 {
namespace {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

// The pixels of a bitmap as the screen's device context reads them.
class Pixels {
 public:
  explicit Pixels(HBITMAP bitmap) {
    BITMAP b{};
    if (!GetObjectW(bitmap, sizeof b, &b)) return;
    width_ = b.bmWidth;
    height_ = b.bmHeight;
    BITMAPINFO info = topDownDibInfo(width_, height_);
    bits_.resize(static_cast<std::size_t>(width_ * height_));
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(height_), bits_.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
  }
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const {
    const std::uint32_t p = bits_[static_cast<std::size_t>(y * width_ + x)];
    return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
            static_cast<int>(p & 0xFF)};
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> bits_;
};

// What an icon looks like drawn over `background`, as a static control
// draws it (DrawIconEx, at the icon's own size).
Pixels iconOver(HICON icon, int width, int height, COLORREF background) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP canvas = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, canvas);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, width, height};
  FillRect(memory, &all, brush);
  DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  SelectObject(memory, previous);
  DeleteObject(brush);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  Pixels pixels(canvas);
  DeleteObject(canvas);
  return pixels;
}

bool looksLike(Rgb seen, Rgb wanted, int tolerance = 24) {
  return std::abs(seen.r - wanted.r) <= tolerance && std::abs(seen.g - wanted.g) <= tolerance &&
         std::abs(seen.b - wanted.b) <= tolerance;
}

std::string show(Rgb c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

constexpr Rgb kNavy{18, 48, 94};
constexpr Rgb kTeal{13, 133, 148};
constexpr COLORREF kMagenta = RGB(255, 0, 255);

TEST(Win32Pictures, BannersRunFromNavyToTealOverTheirOwnSize) {
  for (const char* name : {"102", "136", "139"}) {
    SCOPED_TRACE(name);
    const art::PictureSize size = art::pictureSize(art::PictureKind::Bitmap, name);
    HBITMAP banner =
        drawPictureBitmap(art::PictureKind::Bitmap, name, size.width, size.height, kMagenta);
    ASSERT_NE(banner, nullptr);
    const Pixels pixels(banner);
    DeleteObject(banner);
    ASSERT_EQ(pixels.width(), size.width);
    ASSERT_EQ(pixels.height(), size.height);
    // The top row is clear of the mark, the pulse line and the text.
    EXPECT_TRUE(looksLike(pixels.at(1, 1), kNavy)) << show(pixels.at(1, 1));
    EXPECT_TRUE(looksLike(pixels.at(size.width - 2, 1), kTeal))
        << show(pixels.at(size.width - 2, 1));
    // The title is white on the gradient somewhere along its line.
    bool white = false;
    for (int x = size.height; x < size.width / 2 && !white; ++x) {
      for (int y = size.height / 4; y < size.height / 2 && !white; ++y) {
        white = looksLike(pixels.at(x, y), {255, 255, 255}, 8);
      }
    }
    EXPECT_TRUE(white) << "no title";
  }
}

TEST(Win32Pictures, IconsAreTransparentAroundTheirShape) {
  struct Case {
    const char* name;
    std::function<bool(Rgb)> inside;
  } cases[] = {
      {"145", [](Rgb c) { return c.r > 150 && c.g < 60 && c.b < 60; }},  // the red lamp
      {"146", [](Rgb c) { return c.g > 120 && c.r < 60 && c.b < 80; }},  // the green lamp
      {"128", [](Rgb c) { return looksLike(c, kTeal, 60) || looksLike(c, kNavy, 60); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HICON icon = drawPictureIcon(art::PictureKind::Icon, c.name, 30, 32);
    ASSERT_NE(icon, nullptr);
    const Pixels pixels = iconOver(icon, 30, 32, kMagenta);
    DestroyIcon(icon);
    EXPECT_TRUE(looksLike(pixels.at(0, 0), {255, 0, 255}, 0)) << show(pixels.at(0, 0));
    const Rgb right = pixels.at(22, 16);  // right of the middle, past the lamp's highlight
    EXPECT_TRUE(c.inside(right)) << show(right);
  }
}

TEST(Win32Pictures, AnUnknownPictureIsAGreyPlaceholderAndNoSizeIsNoPicture) {
  HBITMAP unknown = drawPictureBitmap(art::PictureKind::Bitmap, "no-such", 40, 20, kMagenta);
  ASSERT_NE(unknown, nullptr);
  const Pixels pixels(unknown);
  DeleteObject(unknown);
  EXPECT_TRUE(looksLike(pixels.at(20, 3), {217, 217, 217}, 4)) << show(pixels.at(20, 3));
  EXPECT_EQ(drawPictureBitmap(art::PictureKind::Bitmap, "102", 0, 80, kMagenta), nullptr);
  EXPECT_EQ(drawPictureIcon(art::PictureKind::Icon, "145", 32, -1), nullptr);
}

constexpr int kBanner = 200;   // keeps its own size: as wide as the dialog
constexpr int kSized = 201;    // a banner the template sizes
constexpr int kLamp = 202;     // an icon the template sizes
constexpr int kOwnIcon = 203;  // an icon at its own size
constexpr int kCheck = 900;    // a command the dialog posts to itself
constexpr int kCheckAgain = 901;

constexpr ControlTemplate kControls[] = {
    {kBanner, ControlKind::Bitmap, "136", 0, 0, 0, 0, cs::kNaturalSize},
    {kSized, ControlKind::Bitmap, "102", 0, 60, 120, 20},
    {kLamp, ControlKind::Icon, "145", 7, 90, 20, 20},
    {kOwnIcon, ControlKind::Icon, "128", 40, 90, 20, 20, cs::kNaturalSize},
    {kIdCancel, ControlKind::Button, "Cancel", 150, 110, 40, 14, cs::kTabStop},
};
constexpr DialogTemplate kDialog{"PICTURES",   "Pictures",      200, 130,
                                 ds::kCaption, "MS Sans Serif", 8,   kControls};

struct PictureProc : DialogProc {
  std::function<void(Dialog&, int)> command;
  void onInit(Dialog& d) override {
    d.setIcon("128");  // as a program's initialisation gives its window an icon
    d.postCommand(kCheck);
  }
  void onCommand(Dialog& d, int id) override { command(d, id); }
};

HWND windowOf(int controlId) {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM out) -> BOOL {
        if (!GetDlgItem(w, kLamp)) return TRUE;
        *reinterpret_cast<HWND*>(out) = w;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found ? GetDlgItem(found, controlId) : nullptr;
}

RECT clientOf(HWND w) {
  RECT r{};
  GetClientRect(w, &r);
  return r;
}

TEST(Win32Pictures, ThePictureControlsOfALiveDialogHoldTheirPictures) {
  Win32Ui ui(nullptr);
  PictureProc proc;
  struct Seen {
    HANDLE banner = nullptr, sized = nullptr, lamp = nullptr, ownIcon = nullptr;
    RECT dialog{}, bannerSize{}, sizedSize{}, sizedPicture{}, lampSize{}, ownIconSize{};
    Rgb bannerLeft, lampBefore, lampAfter;
    HANDLE lampAfterImage = nullptr;
    HANDLE bigIcon = nullptr, smallIcon = nullptr;
  } seen;
  const auto image = [](int id, UINT type) {
    return reinterpret_cast<HANDLE>(SendMessageW(windowOf(id), STM_GETIMAGE, type, 0));
  };
  const auto lampColour = [](HANDLE icon, RECT size) {
    return iconOver(static_cast<HICON>(icon), size.right, size.bottom, kMagenta)
        .at(size.right * 3 / 4, size.bottom / 2);
  };
  proc.command = [&](Dialog& d, int id) {
    if (id == kCheck) {
      const HWND dialogWindow = GetParent(windowOf(kBanner));
      seen.dialog = clientOf(dialogWindow);
      seen.bigIcon = reinterpret_cast<HANDLE>(SendMessageW(dialogWindow, WM_GETICON, ICON_BIG, 0));
      seen.smallIcon =
          reinterpret_cast<HANDLE>(SendMessageW(dialogWindow, WM_GETICON, ICON_SMALL, 0));
      seen.banner = image(kBanner, IMAGE_BITMAP);
      seen.sized = image(kSized, IMAGE_BITMAP);
      seen.lamp = image(kLamp, IMAGE_ICON);
      seen.ownIcon = image(kOwnIcon, IMAGE_ICON);
      seen.bannerSize = clientOf(windowOf(kBanner));
      seen.sizedSize = clientOf(windowOf(kSized));
      seen.lampSize = clientOf(windowOf(kLamp));
      seen.ownIconSize = clientOf(windowOf(kOwnIcon));
      if (seen.banner) seen.bannerLeft = Pixels(static_cast<HBITMAP>(seen.banner)).at(1, 1);
      // The images are the dialog's: they go with it.
      if (seen.sized) {
        const Pixels sized(static_cast<HBITMAP>(seen.sized));
        seen.sizedPicture = {0, 0, sized.width(), sized.height()};
      }
      if (seen.lamp) seen.lampBefore = lampColour(seen.lamp, seen.lampSize);
      // The browser's lamps change by name as well as by showing.
      d.setText(kLamp, "146");
      d.postCommand(kCheckAgain);
    } else if (id == kCheckAgain) {
      seen.lampAfterImage = image(kLamp, IMAGE_ICON);
      if (seen.lampAfterImage) seen.lampAfter = lampColour(seen.lampAfterImage, seen.lampSize);
      d.end(1);
    }
  };
  ASSERT_EQ(ui.runModal(kDialog, proc), 1) << "no display? run under Xvfb (scripts/test-windows)";
  ASSERT_NE(seen.banner, nullptr);
  ASSERT_NE(seen.sized, nullptr);
  ASSERT_NE(seen.lamp, nullptr);
  ASSERT_NE(seen.ownIcon, nullptr);
  // The window's own icon, for its caption, the task bar and Alt+Tab.
  EXPECT_NE(seen.bigIcon, nullptr);
  EXPECT_NE(seen.smallIcon, nullptr);
  // A banner that keeps its own size spans the dialog at its own height.
  EXPECT_EQ(seen.bannerSize.right, seen.dialog.right);
  EXPECT_EQ(seen.bannerSize.bottom, 84);
  EXPECT_TRUE(looksLike(seen.bannerLeft, kNavy)) << show(seen.bannerLeft);
  // The sized ones keep the template's size in dialog units.
  EXPECT_EQ(seen.sizedPicture.right, seen.sizedSize.right);
  EXPECT_EQ(seen.sizedPicture.bottom, seen.sizedSize.bottom);
  EXPECT_GT(seen.sizedSize.right, 120);
  EXPECT_GT(seen.lampSize.right, 20);
  EXPECT_EQ(seen.ownIconSize.right, 32);
  EXPECT_EQ(seen.ownIconSize.bottom, 32);
  EXPECT_GT(seen.lampBefore.r, 150) << show(seen.lampBefore);
  EXPECT_LT(seen.lampBefore.g, 60) << show(seen.lampBefore);
  ASSERT_NE(seen.lampAfterImage, nullptr);
  EXPECT_NE(seen.lampAfterImage, seen.lamp);
  EXPECT_GT(seen.lampAfter.g, 120) << show(seen.lampAfter);
  EXPECT_LT(seen.lampAfter.r, 60) << show(seen.lampAfter);
}

}  // namespace
}  // namespace qv::ui::win32
