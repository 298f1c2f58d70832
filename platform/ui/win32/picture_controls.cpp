#include "platform/ui/win32/picture_controls.h"

#include "platform/ui/win32/picture_image.h"

namespace qv::ui::win32 {
namespace {

art::PictureSize clientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right - r.left, r.bottom - r.top};
}

// The size the picture is drawn at, in pixels.
art::PictureSize drawnSize(HWND dialog, HWND control, const ControlState& state,
                           art::PictureKind kind) {
  const bool templateSized = (GetWindowLongW(control, GWL_STYLE) & SS_REALSIZECONTROL) != 0;
  if (templateSized) {
    const art::PictureSize size = clientSize(control);
    if (size.width > 0 && size.height > 0) return size;
  }
  art::PictureSize size = art::pictureSize(kind, state.tpl->text);
  // A banner that keeps its own size spans the dialog.
  if (kind == art::PictureKind::Bitmap && state.tpl->w <= 0) {
    size.width = clientSize(dialog).width;
  }
  return size;
}

}  // namespace

void PictureControls::show(HWND dialog, HWND control, const ControlState& state) {
  const bool icon = state.kind() == ControlKind::Icon;
  const int id = state.id();
  auto it = shown_.find(id);
  if (it != shown_.end() && it->second.name == state.text) return;
  const art::PictureKind kind = icon ? art::PictureKind::Icon : art::PictureKind::Bitmap;
  const art::PictureSize size = drawnSize(dialog, control, state, kind);
  HANDLE image = nullptr;
  if (icon) {
    image = drawPictureIcon(kind, state.text, size.width, size.height);
  } else {
    image =
        drawPictureBitmap(kind, state.text, size.width, size.height, GetSysColor(COLOR_BTNFACE));
  }
  if (!image) return;  // without GDI+ the control stays empty; the dialog works on
  const auto previous = reinterpret_cast<HANDLE>(SendMessageW(
      control, STM_SETIMAGE, icon ? IMAGE_ICON : IMAGE_BITMAP, reinterpret_cast<LPARAM>(image)));
  if (it != shown_.end()) {
    // A static control may have shown a copy of ours, which is then ours to
    // delete as well.
    if (previous && previous != it->second.image) destroy(previous, it->second.icon);
    destroy(it->second.image, it->second.icon);
  }
  shown_[id] = {state.text, image, icon};
}

void PictureControls::release() {
  for (const auto& [id, shown] : shown_) destroy(shown.image, shown.icon);
  shown_.clear();
}

void PictureControls::destroy(HANDLE image, bool icon) {
  if (icon) {
    DestroyIcon(static_cast<HICON>(image));
  } else {
    DeleteObject(image);
  }
}

}  // namespace qv::ui::win32
