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

// GDI+ blends take their colours from position 0 to 1; the ends keep the
// nearest stop's colour.
struct Blend {
  std::vector<Gdiplus::Color> colours;
  std::vector<REAL> positions;
};

Blend blendOf(const std::vector<art::ColourStop>& stops) {
  struct Entry {
    REAL position;
    Gdiplus::Color colour;
  };
  std::vector<Entry> entries;
  for (const art::ColourStop& stop : stops) {
    entries.push_back({static_cast<REAL>(std::clamp(stop.offset, 0.0, 1.0)), toColor(stop.colour)});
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

// The gradient's colour at `offset`, its end colours beyond its ends.
art::Colour colourAt(const std::vector<art::ColourStop>& stops, double offset) {
  if (stops.empty()) return {};
  if (offset <= stops.front().offset) return stops.front().colour;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    const art::ColourStop& a = stops[i - 1];
    const art::ColourStop& b = stops[i];
    if (offset > b.offset) continue;
    const double f = b.offset > a.offset ? (offset - a.offset) / (b.offset - a.offset) : 1;
    const auto mix = [f](double x, double y) { return x + (y - x) * f; };
    return {mix(a.colour.r, b.colour.r), mix(a.colour.g, b.colour.g), mix(a.colour.b, b.colour.b),
            mix(a.colour.a, b.colour.a)};
  }
  return stops.back().colour;
}

std::unique_ptr<Gdiplus::Brush> brushOf(const art::Paint& paint) {
  switch (paint.kind) {
    case art::Paint::Kind::Solid:
      break;
    case art::Paint::Kind::Linear: {
      Blend blend = blendOf(paint.stops);
      auto brush = std::make_unique<Gdiplus::LinearGradientBrush>(
          toPoint(paint.from), toPoint(paint.to), blend.colours.front(), blend.colours.back());
      brush->SetInterpolationColors(blend.colours.data(), blend.positions.data(),
                                    static_cast<INT>(blend.colours.size()));
      // Mirrored beyond its ends, the gradient stays near its end colours
      // where cairo pads them.
      brush->SetWrapMode(Gdiplus::WrapModeTileFlipXY);
      return brush;
    }
    case art::Paint::Kind::Radial:
      // Drawn disc by disc (fillRadial); a brush stands for it elsewhere.
      return std::make_unique<Gdiplus::SolidBrush>(toColor(colourAt(paint.stops, 0.5)));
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
  fill(art::Path().rectangle(0, 0, width_, height_), paint);
}

void GdiplusCanvas::fill(const art::Path& path, const art::Paint& paint) {
  Gdiplus::GraphicsPath shape(Gdiplus::FillModeWinding);
  addPath(shape, path);
  if (paint.kind == art::Paint::Kind::Radial) {
    fillRadial(shape, paint);
  } else {
    graphics_.FillPath(brushOf(paint).get(), &shape);
  }
}

// The gradient between two circles as cairo defines it: the circle at t
// moves and grows from the first circle to the second, and a point takes
// the colour at the t of the circle through it. For circles that nest, as
// the art's do, that is discs drawn from the outside in, within the shape;
// beyond the outer circle the last colour.
void GdiplusCanvas::fillRadial(const Gdiplus::GraphicsPath& shape, const art::Paint& paint) {
  const Gdiplus::SolidBrush beyond(toColor(colourAt(paint.stops, 1)));
  graphics_.FillPath(&beyond, &shape);
  const Gdiplus::GraphicsState saved = graphics_.Save();
  graphics_.SetClip(&shape, Gdiplus::CombineModeIntersect);
  // About four discs a pixel of radius keeps the steps out of sight.
  const int steps =
      std::max(8, static_cast<int>(std::ceil(std::abs(paint.toRadius - paint.fromRadius) * 4)));
  for (int i = steps - 1; i >= 0; --i) {
    const double t = static_cast<double>(i) / steps;
    const double cx = paint.from.x + t * (paint.to.x - paint.from.x);
    const double cy = paint.from.y + t * (paint.to.y - paint.from.y);
    const double r = paint.fromRadius + t * (paint.toRadius - paint.fromRadius);
    const Gdiplus::SolidBrush disc(toColor(colourAt(paint.stops, t)));
    graphics_.FillEllipse(&disc, static_cast<REAL>(cx - r), static_cast<REAL>(cy - r),
                          static_cast<REAL>(2 * r), static_cast<REAL>(2 * r));
  }
  graphics_.Restore(saved);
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
