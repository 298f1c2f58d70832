/*
 * Draws each named picture with vector paths on a Canvas instead of stored images: drawPicture
 * chooses a banner, lamp, product icon, page icon or placeholder by kind and name, and pictureSize
 * gives the size to make the canvas. Shapes are laid out in fractions of the given width and
 * height, so one drawing serves any size.
 */
#include "platform/ui/art/picture_art.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace qv::ui::art {
namespace {

constexpr double kPi = std::numbers::pi;

constexpr Colour kNavy{0.07, 0.19, 0.37};
constexpr Colour kTeal{0.05, 0.52, 0.58};
constexpr Colour kWhite{1, 1, 1};

constexpr Colour withAlpha(Colour c, double alpha) {
  c.a = alpha;
  return c;
}

// Four quarter arcs go clockwise from the top right; each arc is joined to the last one's end by a
// line, and those lines draw the straight edges.
Path roundedRect(double x, double y, double w, double h, double r) {
  Path p;
  p.arc(x + w - r, y + r, r, -kPi / 2, 0);
  p.arc(x + w - r, y + h - r, r, 0, kPi / 2);
  p.arc(x + r, y + h - r, r, kPi / 2, kPi);
  p.arc(x + r, y + r, r, kPi, 3 * kPi / 2);
  return p.close();
}

Path circle(double cx, double cy, double r) {
  return Path().arc(cx, cy, r, 0, 2 * kPi);
}

// The product mark: a ring with a tick, as on a monitoring lamp.
void productMark(Canvas& canvas, double cx, double cy, double r, Colour ring) {
  const Paint paint = Paint::solid(ring);
  canvas.stroke(circle(cx, cy, r), paint, r * 0.28);
  // A diagonal runs from inside the ring out past it, e.g. with r = 10 it goes from (cx+3.5,
  // cy+3.5) to (cx+10.5, cy+10.5).
  canvas.stroke(Path().moveTo(cx + r * 0.35, cy + r * 0.35).lineTo(cx + r * 1.05, cy + r * 1.05),
                paint, r * 0.28);
  canvas.stroke(Path()
                    .moveTo(cx - r * 0.45, cy)
                    .lineTo(cx - r * 0.1, cy + r * 0.35)
                    .lineTo(cx + r * 0.5, cy - r * 0.4),
                paint, r * 0.18);
}

void banner(Canvas& canvas, int w, int h, std::string_view title, std::string_view subtitle) {
  canvas.paint(Paint::linear({0, 0}, {static_cast<double>(w), 0}, {{0, kNavy}, {1, kTeal}}));
  // A faint pulse line across the banner.
  const double base = h * 0.72;
  Path pulse;
  pulse.moveTo(0, base);
  // One beat every 60 pixels: flat to x+20, up 0.35 h, down to 0.15 h below the base line, and
  // back at x+44; the last beat may run up to 43 pixels past w.
  for (double x = 0; x < w; x += 60) {
    pulse.lineTo(x + 20, base);
    pulse.lineTo(x + 28, base - h * 0.35);
    pulse.lineTo(x + 36, base + h * 0.15);
    pulse.lineTo(x + 44, base);
  }
  canvas.stroke(pulse, Paint::solid(withAlpha(kWhite, 0.18)), 2);
  productMark(canvas, h * 0.5, h * 0.45, h * 0.26, kWhite);
  // Text starts at 1.05 h, to the right of the mark, which is centred at 0.5 h with radius 0.26 h.
  canvas.text(title, {h * 1.05, h * 0.46}, h * 0.26, FontWeight::Bold, kWhite);
  canvas.text(subtitle, {h * 1.05, h * 0.76}, h * 0.15, FontWeight::Normal, kWhite);
}

void lamp(Canvas& canvas, int w, int h, Colour colour) {
  const double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.42;
  // Half brightness and fully opaque, for the rim.
  const Colour dark{colour.r * 0.5, colour.g * 0.5, colour.b * 0.5};
  const Path disc = circle(cx, cy, r);
  // The gradient grows from a small circle up and left of centre, giving a white highlight that
  // shades to the colour and then to dark at the edge.
  canvas.fill(disc, Paint::radial({cx - r * 0.35, cy - r * 0.35}, r * 0.1, {cx, cy}, r,
                                  {{0, kWhite}, {0.35, colour}, {1, dark}}));
  canvas.stroke(disc, Paint::solid({0.25, 0.25, 0.25}), 1);
}

void productIcon(Canvas& canvas, int w, int h) {
  canvas.fill(roundedRect(1, 1, w - 2, h - 2, w * 0.18),
              Paint::linear({0, 0}, {0, static_cast<double>(h)}, {{0, kTeal}, {1, kNavy}}));
  productMark(canvas, w * 0.45, h * 0.45, w * 0.24, kWhite);
}

// A page icon: a sheet with a coloured band and a glyph that differs by name.
void pageIcon(Canvas& canvas, int w, int h, std::string_view name) {
  unsigned hash = 0;
  // A multiply-by-31 hash of the name picks the band colour, and its low three bits shorten the
  // three grey lines, e.g. with bit 0 set the first line is 0.32 w long instead of 0.4 w.
  for (char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
  constexpr std::array<Colour, 6> kBands{{{0.10, 0.45, 0.75},
                                          {0.12, 0.60, 0.35},
                                          {0.80, 0.45, 0.10},
                                          {0.55, 0.25, 0.65},
                                          {0.70, 0.15, 0.20},
                                          {0.05, 0.52, 0.58}}};
  const Colour band = kBands[hash % kBands.size()];
  const double fold = w * 0.28;
  Path sheet;
  sheet.moveTo(w * 0.15, h * 0.06)
      .lineTo(w * 0.85 - fold, h * 0.06)
      .lineTo(w * 0.85, h * 0.06 + fold)
      .lineTo(w * 0.85, h * 0.94)
      .lineTo(w * 0.15, h * 0.94)
      .close();
  canvas.fill(sheet, Paint::solid({0.98, 0.98, 0.96}));
  canvas.stroke(sheet, Paint::solid({0.35, 0.35, 0.4}), 1);
  canvas.fill(Path().rectangle(w * 0.15 + 1, h * 0.62, w * 0.7 - 2, h * 0.18), Paint::solid(band));
  for (int i = 0; i < 3; ++i) {
    canvas.fill(
        Path().rectangle(w * 0.25, h * (0.26 + 0.1 * i), w * (0.4 - 0.08 * (hash >> i & 1)), 1.5),
        Paint::solid({0.55, 0.55, 0.6}));
  }
}

void placeholder(Canvas& canvas, int w, int h) {
  canvas.paint(Paint::solid({0.85, 0.85, 0.85}));
  Path frame;
  // The rectangle is inset half a pixel so the 1-wide stroke reaches exactly the canvas edges, and
  // both diagonals are added.
  frame.rectangle(0.5, 0.5, w - 1, h - 1).moveTo(0, 0).lineTo(w, h).moveTo(w, 0).lineTo(0, h);
  canvas.stroke(frame, Paint::solid({0.6, 0.6, 0.6}), 1);
}

bool isLamp(std::string_view name) {
  return name == "145" || name == "146";
}
bool isProductIcon(std::string_view name) {
  return name == "128" || name == "133";
}
bool isPageIcon(std::string_view name) {
  return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

// Only three bitmap names have their own sizes; everything else, icons included, is 32 by 32.
PictureSize pictureSize(PictureKind kind, std::string_view name) {
  if (kind == PictureKind::Bitmap) {
    if (name == "102") return {537, 80};
    if (name == "136") return {846, 84};
    if (name == "139") return {412, 101};
  }
  return {32, 32};
}

void drawPicture(Canvas& canvas, PictureKind kind, std::string_view name, int w, int h) {
  // Bitmaps never reach the icon checks, so an unknown bitmap gets the placeholder even with an
  // all-digit name.
  if (kind == PictureKind::Bitmap) {
    if (name == "102") {
      banner(canvas, w, h, "Quorvel Scripting Wizard",
             "Monitoring and alert scripts from templates");
    } else if (name == "136") {
      banner(canvas, w, h, "Quorvel Console Browser", "Monitoring status, alerts and summary");
    } else if (name == "139") {
      banner(canvas, w, h, "Quorvel Console Browser", "Connecting to the monitoring server ...");
    } else {
      placeholder(canvas, w, h);
    }
  } else if (isLamp(name)) {
    lamp(canvas, w, h, name == "145" ? Colour{0.85, 0.1, 0.1} : Colour{0.1, 0.75, 0.2});
  } else if (isProductIcon(name)) {
    productIcon(canvas, w, h);
  } else if (isPageIcon(name)) {
    pageIcon(canvas, w, h, name);
  } else {
    placeholder(canvas, w, h);
  }
}

}  // namespace qv::ui::art
