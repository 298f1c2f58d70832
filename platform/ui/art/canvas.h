// What a picture is drawn with: paths of lines and arcs, filled or stroked
// with a colour or a gradient, and text. Each backend gives one canvas over
// its own drawing library, so that the pictures are described once
// (picture_art.h) and look the same everywhere.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace qv::ui::art {

// Components from 0 to 1; alpha not premultiplied.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

struct Point {
  double x = 0, y = 0;
};

struct ColourStop {
  double offset = 0;  // 0 at the gradient's start, 1 at its end
  Colour colour;
};

// A colour, or a gradient: along the line from `from` to `to`, or from the
// circle (`from`, `fromRadius`) out to the circle (`to`, `toRadius`).
// Beyond its ends a gradient keeps its end colours.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Colour colour;
  Point from, to;
  double fromRadius = 0, toRadius = 0;
  std::vector<ColourStop> stops;

  static Paint solid(Colour c) { return {Kind::Solid, c, {}, {}, 0, 0, {}}; }
  static Paint linear(Point from, Point to, std::vector<ColourStop> stops) {
    return {Kind::Linear, {}, from, to, 0, 0, std::move(stops)};
  }
  static Paint radial(Point from, double fromRadius, Point to, double toRadius,
                      std::vector<ColourStop> stops) {
    return {Kind::Radial, {}, from, to, fromRadius, toRadius, std::move(stops)};
  }
};

// A path of figures, as cairo builds one: a line or an arc starts from the
// current point (the last point drawn, the point moved to, or the start of
// the figure just closed), an arc joined to it by a line; with no current
// point yet, it starts a figure. Angles in radians, growing from the x axis
// towards the y axis (clockwise on screen).
class Path {
 public:
  struct Segment {
    enum class Kind { Move, Line, Arc, Close, Rectangle };
    Kind kind;
    Point at;  // the point, the arc's centre, or the rectangle's corner
    double radius = 0, start = 0, end = 0;
    Point size;  // the rectangle's
  };

  Path& moveTo(double x, double y) { return add({Segment::Kind::Move, {x, y}, 0, 0, 0, {}}); }
  Path& lineTo(double x, double y) { return add({Segment::Kind::Line, {x, y}, 0, 0, 0, {}}); }
  Path& arc(double cx, double cy, double radius, double start, double end) {
    return add({Segment::Kind::Arc, {cx, cy}, radius, start, end, {}});
  }
  Path& close() { return add({Segment::Kind::Close, {}, 0, 0, 0, {}}); }
  // A closed figure of its own, clockwise from the corner (x, y).
  Path& rectangle(double x, double y, double w, double h) {
    return add({Segment::Kind::Rectangle, {x, y}, 0, 0, 0, {w, h}});
  }

  const std::vector<Segment>& segments() const { return segments_; }

 private:
  Path& add(Segment s) {
    segments_.push_back(s);
    return *this;
  }
  std::vector<Segment> segments_;
};

enum class FontWeight { Normal, Bold };

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Covers the whole canvas.
  virtual void paint(const Paint& paint) = 0;
  // Fills the inside of the path's figures (non-zero winding).
  virtual void fill(const Path& path, const Paint& paint) = 0;
  // Draws the path's outline `width` wide: flat ends, mitred corners.
  virtual void stroke(const Path& path, const Paint& paint, double width) = 0;
  // One line of text in the system's sans-serif face, `size` pixels to the
  // em, starting at `baseline` on its base line.
  virtual void text(std::string_view text, Point baseline, double size, FontWeight weight,
                    Colour colour) = 0;
};

}  // namespace qv::ui::art
