#include "platform/ui/win32/gdiplus_canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/os/win32/win32_text.h"

namespace qv::ui::win32 {
namespace {

using Gdiplus::PointF;
using Gdiplus::REAL;

BYTE channel(double v) {
  return static_cast<BYTE>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

Gdiplus::Color toColor(art::Colour c) {
  return Gdiplus::Color(channel(c.a), channel(c.r), channel(c.g), channel(c.b));
}

PointF toPoint(art::Point p) {
  return PointF(static_cast<REAL>(p.x), static_cast<REAL>(p.y));
}

REAL degrees(double radians) {
  return static_cast<REAL>(radians * 180 / std::numbers::pi);
}

// The figures of a path as GDI+ keeps them. A line or arc after a move
// starts from the moved-to point; after a close, from the figure's start.
void addPath(Gdiplus::GraphicsPath& out, const art::Path& path) {
  using Kind = art::Path::Segment::Kind;
  art::Point current, figureStart;
  bool haveCurrent = false;
  for (const art::Path::Segment& s : path.segments()) {
    switch (s.kind) {
      case Kind::Move:
        out.StartFigure();
        current = figureStart = s.at;
        haveCurrent = true;
        break;
      case Kind::Line:
        if (haveCurrent) {
          out.AddLine(toPoint(current), toPoint(s.at));
        } else {
          out.StartFigure();
          figureStart = s.at;
        }
        current = s.at;
        haveCurrent = true;
        break;
      case Kind::Arc: {
        const art::Point start{s.at.x + s.radius * std::cos(s.start),
                               s.at.y + s.radius * std::sin(s.start)};
        if (haveCurrent) {
          out.AddLine(toPoint(current), toPoint(start));
        } else {
          out.StartFigure();
          figureStart = start;
        }
        const auto r = static_cast<REAL>(s.radius);
        out.AddArc(static_cast<REAL>(s.at.x) - r, static_cast<REAL>(s.at.y) - r, 2 * r, 2 * r,
                   degrees(s.start), degrees(s.end - s.start));
        current = {s.at.x + s.radius * std::cos(s.end), s.at.y + s.radius * std::sin(s.end)};
        haveCurrent = true;
        break;
      }
      case Kind::Close:
        out.CloseFigure();
        current = figureStart;
        break;
      case Kind::Rectangle:
        out.AddRectangle(Gdiplus::RectF(static_cast<REAL>(s.at.x), static_cast<REAL>(s.at.y),
                                        static_cast<REAL>(s.size.x), static_cast<REAL>(s.size.y)));
        current = figureStart = s.at;
        haveCurrent = true;
        break;
    }
  }
}

// GDI+ blends take their colours from position 0 to 1; `toPosition` maps a
// stop's offset to its position, and the ends keep the nearest stop's
// colour.
struct Blend {
  std::vector<Gdiplus::Color> colours;
  std::vector<REAL> positions;
};

template <typename ToPosition>
Blend blendOf(const std::vector<art::ColourStop>& stops, ToPosition toPosition) {
  struct Entry {
    REAL position;
    Gdiplus::Color colour;
  };
  std::vector<Entry> entries;
  for (const art::ColourStop& stop : stops) {
    entries.push_back(
        {static_cast<REAL>(std::clamp(toPosition(stop.offset), 0.0, 1.0)), toColor(stop.colour)});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.position < b.position; });
  if (entries.empty()) entries.push_back({0, Gdiplus::Color()});
  if (entries.front().position > 0) entries.insert(entries.begin(), {0, entries.front().colour});
  if (entries.back().position < 1) entries.push_back({1, entries.back().colour});
  Blend blend;
  for (const Entry& e : entries) {
    blend.colours.push_back(e.colour);
    blend.positions.push_back(e.position);
  }
  return blend;
}

std::unique_ptr<Gdiplus::Brush> brushOf(const art::Paint& paint) {
  switch (paint.kind) {
    case art::Paint::Kind::Solid:
      break;
    case art::Paint::Kind::Linear: {
      Blend blend = blendOf(paint.stops, [](double offset) { return offset; });
      auto brush = std::make_unique<Gdiplus::LinearGradientBrush>(
          toPoint(paint.from), toPoint(paint.to), blend.colours.front(), blend.colours.back());
      brush->SetInterpolationColors(blend.colours.data(), blend.positions.data(),
                                    static_cast<INT>(blend.colours.size()));
      // Mirrored beyond its ends, the gradient stays near its end colours
      // where cairo pads them.
      brush->SetWrapMode(Gdiplus::WrapModeTileFlipXY);
      return brush;
    }
    case art::Paint::Kind::Radial: {
      // A path gradient over the outer circle, from the inner circle's
      // centre (position 1) out to the rim (position 0); the inner circle
      // itself keeps the first stop's colour.
      const double outer = std::max(paint.toRadius, 1e-6);
      const double inner = std::clamp(paint.fromRadius, 0.0, outer);
      Blend blend = blendOf(paint.stops, [&](double offset) {
        return 1 - (inner + offset * (outer - inner)) / outer;
      });
      Gdiplus::GraphicsPath rim;
      const auto r = static_cast<REAL>(outer);
      rim.AddEllipse(static_cast<REAL>(paint.to.x) - r, static_cast<REAL>(paint.to.y) - r, 2 * r,
                     2 * r);
      auto brush = std::make_unique<Gdiplus::PathGradientBrush>(&rim);
      brush->SetCenterPoint(toPoint(paint.from));
      brush->SetInterpolationColors(blend.colours.data(), blend.positions.data(),
                                    static_cast<INT>(blend.colours.size()));
      return brush;
    }
  }
  return std::make_unique<Gdiplus::SolidBrush>(toColor(paint.colour));
}

// The first of the sans-serif faces that the system has.
std::unique_ptr<Gdiplus::FontFamily> sansSerif() {
  for (const wchar_t* name : {L"Arial", L"Tahoma", L"DejaVu Sans"}) {
    auto family = std::make_unique<Gdiplus::FontFamily>(name);
    if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable()) return family;
  }
  return std::unique_ptr<Gdiplus::FontFamily>(Gdiplus::FontFamily::GenericSansSerif()->Clone());
}

}  // namespace

GdiplusSession::GdiplusSession() {
  Gdiplus::GdiplusStartupInput input;
  ready_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
}

GdiplusSession::~GdiplusSession() {
  if (ready_) Gdiplus::GdiplusShutdown(token_);
}

GdiplusCanvas::GdiplusCanvas(Gdiplus::Graphics& graphics, int width, int height)
    : graphics_(graphics), width_(width), height_(height) {
  graphics_.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
  // Pixel centres at half coordinates, as cairo has them: a one-pixel line
  // at x.5 covers one column.
  graphics_.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
  graphics_.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
  graphics_.SetCompositingMode(Gdiplus::CompositingModeSourceOver);
}

void GdiplusCanvas::paint(const art::Paint& paint) {
  graphics_.FillRectangle(brushOf(paint).get(), 0, 0, width_, height_);
}

void GdiplusCanvas::fill(const art::Path& path, const art::Paint& paint) {
  Gdiplus::GraphicsPath shape(Gdiplus::FillModeWinding);
  addPath(shape, path);
  graphics_.FillPath(brushOf(paint).get(), &shape);
}

void GdiplusCanvas::stroke(const art::Path& path, const art::Paint& paint, double width) {
  Gdiplus::GraphicsPath shape(Gdiplus::FillModeWinding);
  addPath(shape, path);
  Gdiplus::Pen pen(brushOf(paint).get(), static_cast<REAL>(width));
  pen.SetLineJoin(Gdiplus::LineJoinMiter);
  pen.SetMiterLimit(10);
  graphics_.DrawPath(&pen, &shape);
}

void GdiplusCanvas::text(std::string_view text, art::Point baseline, double size,
                         art::FontWeight weight, art::Colour colour) {
  const std::unique_ptr<Gdiplus::FontFamily> family = sansSerif();
  const INT style =
      weight == art::FontWeight::Bold ? Gdiplus::FontStyleBold : Gdiplus::FontStyleRegular;
  const Gdiplus::Font font(family.get(), static_cast<REAL>(size), style, Gdiplus::UnitPixel);
  // GDI+ places text by its top; the canvas by its base line.
  const double ascent = size * family->GetCellAscent(style) / family->GetEmHeight(style);
  const std::wstring wide = os::win32::widen(text);
  const Gdiplus::SolidBrush brush(toColor(colour));
  graphics_.DrawString(
      wide.c_str(), static_cast<INT>(wide.size()), &font,
      PointF(static_cast<REAL>(baseline.x), static_cast<REAL>(baseline.y - ascent)),
      Gdiplus::StringFormat::GenericTypographic(), &brush);
}

}  // namespace qv::ui::win32
