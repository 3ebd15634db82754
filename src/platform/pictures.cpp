/*
 * Draws the program's pictures in code: toolbar icons on a 64-unit grid, the title banner, rules,
 * book-cover and period tiles, the printed table backgrounds, legend keys and the logo. Icons
 * reach widgets through a QIcon engine that repaints at whatever size is asked and switches to a
 * grey palette for the Disabled mode. Pixmaps start from a transparent canvas scaled by the
 * screen's pixel ratio. The label classes redraw their picture whenever the shown size changes,
 * and put the drawing off while hidden.
 */
#include "platform/pictures.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "platform/printer.h"

namespace morvadel {

namespace {

// The icons share one small palette: an ink for outlines and one accent
// each, so that the buttons of every window look like one family.
struct Palette {
  // Each field is one role in the drawing. The disabled set maps several accents to the same grey,
  // so a disabled icon keeps its shapes but loses its colours.
  QColor ink, paper, blue, lightBlue, green, lightGreen, yellow, darkYellow, red, grey;
};

// Disabled icons get a grey set: blue, green, yellow, red and grey all become one mid grey, and
// the light accents become one light grey.
Palette Colours(bool enabled) {
  if (enabled)
    return {QColor(0x27, 0x38, 0x4A), QColor(0xFF, 0xFF, 0xFF), QColor(0x2F, 0x6E, 0xBA), QColor(0xDC, 0xE7, 0xF5),
            QColor(0x2E, 0x8B, 0x57), QColor(0xCF, 0xEB, 0xDA), QColor(0xF2, 0xB6, 0x3D), QColor(0xD8, 0x96, 0x1E),
            QColor(0xD0, 0x44, 0x3C), QColor(0x5D, 0x6D, 0x7E)};
  // Disabled: the same drawing in greys.
  const QColor dark(0xA3, 0xAA, 0xB2), mid(0xC4, 0xC9, 0xCE), light(0xE6, 0xE8, 0xEB);
  return {dark, QColor(0xF7, 0xF8, 0xF9), mid, light, mid, light, mid, dark, mid, mid};
}

// The pixel size is rounded and kept at least 1, since Qt ignores a pixel size below 1. The style
// hint lets font matching fall back to any sans family when the named one is missing.
QFont SansFont(double pixels, bool bold) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  return f;
}

// Same rounding and lower bound as SansFont, with a serif style hint for the fallback.
QFont SerifFont(double pixels, bool bold) {
  QFont f(QStringLiteral("Liberation Serif"));
  f.setStyleHint(QFont::Serif);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  f.setBold(bold);
  return f;
}

// Round joins and caps keep the thick outlines of small icons from showing spikes at sharp
// corners.
QPen InkPen(const QColor& c, double width) {
  QPen pen(c, width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// Fills and outlines one path. A width of 0 draws the fill only, which gives the floppy's slot and
// the globe no stroke of their own.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& ink, double width = 3.5) {
  p.setPen(width > 0 ? InkPen(ink, width) : QPen(Qt::NoPen));
  p.setBrush(fill);
  p.drawPath(path);
}

// The first point starts the path and each later one adds a straight edge. closeSubpath joins the
// last point back to the first, so callers list each corner once; an empty list gives an empty
// path.
QPainterPath Polygon(std::initializer_list<QPointF> points) {
  QPainterPath path;
  bool first = true;
  for (const QPointF& pt : points) {
    if (first)
      path.moveTo(pt);
    else
      path.lineTo(pt);
    first = false;
  }
  path.closeSubpath();
  return path;
}

// Text as a path, centred on a point of the 64-unit grid.
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  // Text added at the origin sits on its baseline. Moving the bounding box's centre onto the point
  // centres the glyphs' ink instead, so a ? or an x lands in the middle of its circle or tile.
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  return path;
}

// A sheet of paper with a folded corner.
void Page(QPainter& p, const Palette& c, const QColor& fold, double x0 = 13, double x1 = 51) {
  // The fold f = 13 cuts the top-right corner. With the default x1 = 51, the top edge runs to 38,
  // then diagonally down to (51, 18), and the fold triangle fills that corner.
  const double y0 = 5, y1 = 59, f = 13;
  Shape(p, Polygon({{x0, y0}, {x1 - f, y0}, {x1, y0 + f}, {x1, y1}, {x0, y1}}), c.paper, c.ink);
  Shape(p, Polygon({{x1 - f, y0}, {x1 - f, y0 + f}, {x1, y0 + f}}), fold, c.ink);
}

void TextLines(QPainter& p, const QColor& colour, double x0, double x1, std::initializer_list<double> ys) {
  p.setPen(InkPen(colour, 3.2));
  int i = 0;
  for (double y : ys) {
    // Every other line a little shorter, as a paragraph looks.
    p.drawLine(QPointF(x0, y), QPointF(i % 2 ? x1 - 7 : x1, y));
    ++i;
  }
}

// The body's top-right corner is cut from (49, 7) to (57, 15). The shutter and label are outlined
// thinner (3) than the body, and the slot is filled in ink with no stroke.
void Floppy(QPainter& p, const Palette& c) {
  Shape(p, Polygon({{7, 7}, {49, 7}, {57, 15}, {57, 57}, {7, 57}}), c.blue, c.ink);
  QPainterPath shutter;
  shutter.addRect(QRectF(18, 7, 27, 17));
  Shape(p, shutter, c.lightBlue, c.ink, 3);
  QPainterPath slot;
  slot.addRect(QRectF(35, 11, 5, 9));
  Shape(p, slot, c.ink, c.ink, 0);
  QPainterPath label;
  label.addRoundedRect(QRectF(15, 33, 34, 24), 2, 2);
  Shape(p, label, c.paper, c.ink, 3);
  p.setPen(InkPen(c.lightBlue.darker(125), 2.5));
  p.drawLine(QPointF(21, 41), QPointF(43, 41));
  p.drawLine(QPointF(21, 48), QPointF(43, 48));
}

void Arrow(QPainter& p, const Palette& c, bool right) {
  QPainterPath path = Polygon({{5, 32}, {28, 9}, {28, 22}, {58, 22}, {58, 42}, {28, 42}, {28, 55}});
  // The matrix maps x to 64 - x, mirroring the left-pointing arrow about the grid's vertical
  // centre: the tip at (5, 32) moves to (59, 32).
  if (right) path = QTransform(-1, 0, 0, 1, 64, 0).map(path);
  Shape(p, path, c.blue, c.ink, 3.2);
}

// The rounded tile behind the Sum, Average and Graph icons.
void Tile(QPainter& p, const Palette& c) {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(6, 6, 52, 52), 9, 9);
  Shape(p, tile, c.lightBlue, c.ink, 3);
}

// The Croatian coat of arms, simplified: a shield of five by five squares,
// red in the top-left corner, on the middle of the flag.
constexpr int kShieldSquares = 5;
// ShieldSquare cuts the 14-wide box into five columns 2.8 wide. Five rows of the same side cover
// 14 of its 17 units of height, so the lower 3 stay white under the curved base.
const QRectF kShieldBox(25, 12.5, 14, 17);

QRectF ShieldSquare(int row, int col) {
  const double side = kShieldBox.width() / kShieldSquares;
  return QRectF(kShieldBox.left() + col * side, kShieldBox.top() + row * side, side, side);
}

QPainterPath CroatianShield() {
  // Straight sides, then a round base that meets in a point.
  const QRectF b = kShieldBox;
  // sides = 12.5 + 17 * 0.55 = 21.85. The straight edges stop there, and the two quadratic curves
  // meet at (32, 29.5), the bottom centre.
  const double sides = b.top() + b.height() * 0.55;
  QPainterPath path(b.topLeft());
  path.lineTo(b.right(), b.top());
  path.lineTo(b.right(), sides);
  path.quadTo(b.right(), b.bottom() - 1.5, b.center().x(), b.bottom());
  path.quadTo(b.left(), b.bottom() - 1.5, b.left(), sides);
  path.closeSubpath();
  return path;
}

// english selects the cross flag; otherwise the tricolour with the shield is drawn. enabled
// decides between the flag's own colours and the palette's greys. The outline and the EN or HR
// letters always use the palette ink.
void LanguageBadge(QPainter& p, const Palette& c, bool english, bool enabled) {
  const QRectF flag(5, 7, 54, 34);
  QPainterPath outline;
  outline.addRoundedRect(flag, 4, 4);
  // This save pairs with the restore after both flags. The clip to the rounded outline trims every
  // fill's corners and is lifted before the outline and letters are drawn.
  p.save();
  p.setClipPath(outline);
  if (english) {
    // A white field with a red cross: plain enough to read at button size.
    p.fillRect(flag, c.paper);
    const QColor red = enabled ? QColor(0xC8, 0x10, 0x2E) : c.red;
    // Both bars are 9 units thick and centred on the flag, whose centre is (32, 24).
    p.fillRect(QRectF(flag.center().x() - 4.5, flag.top(), 9, flag.height()), red);
    p.fillRect(QRectF(flag.left(), flag.center().y() - 4.5, flag.width(), 9), red);
  } else {
    // Three bands, red, white and blue, and in the middle the red-and-white
    // chequered shield without which the tricolour is another country's.
    const double h = flag.height() / 3;
    // h = 34 / 3, about 11.33. The lowest band is drawn 0.5 taller, so it reaches past the flag's
    // bottom into the part the clip trims.
    const QColor red = enabled ? QColor(0xD5, 0x2B, 0x1E) : c.red;
    p.fillRect(QRectF(flag.left(), flag.top(), flag.width(), h), red);
    p.fillRect(QRectF(flag.left(), flag.top() + h, flag.width(), h), c.paper);
    p.fillRect(QRectF(flag.left(), flag.top() + 2 * h, flag.width(), h + 0.5),
               enabled ? QColor(0x17, 0x3F, 0x8C) : c.grey);
    const QPainterPath shield = CroatianShield();
    p.save();
    // IntersectClip narrows the outline clip to the shield, so the squares are cut by the curved
    // base. The restore returns to the flag clip before the shield's border is drawn.
    p.setClipPath(shield, Qt::IntersectClip);
    p.fillRect(kShieldBox, c.paper);
    // A square is red when row + col is even, so the top-left square (0, 0) is red and 13 of the
    // 25 squares are red.
    for (int row = 0; row < kShieldSquares; ++row)
      for (int col = 0; col < kShieldSquares; ++col)
        if ((row + col) % 2 == 0) p.fillRect(ShieldSquare(row, col), red);
    p.restore();
    p.setPen(InkPen(red.darker(130), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shield);
  }
  p.restore();
  p.setPen(InkPen(c.ink, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  p.setPen(Qt::NoPen);
  p.setBrush(c.ink);
  p.drawPath(CentredText(english ? QStringLiteral("EN") : QStringLiteral("HR"), SansFont(18, true), {32, 52}));
}

// Draws one icon on the 64-unit grid.
void DrawIcon(QPainter& p, IconKind kind, bool enabled) {
  // Every case draws in the 64-unit grid, which the caller has already scaled to the target size.
  const Palette c = Colours(enabled);
  switch (kind) {
    case IconKind::New:
      Page(p, c, c.lightBlue);
      break;
    case IconKind::Open:
      Shape(p, Polygon({{5, 13}, {23, 13}, {28, 19}, {52, 19}, {52, 52}, {5, 52}}), c.darkYellow, c.ink);
      Shape(p, Polygon({{5, 52}, {13, 28}, {61, 28}, {52, 52}}), c.yellow, c.ink);
      break;
    case IconKind::Save:
      Floppy(p, c);
      break;
    case IconKind::SaveAs: {
      p.save();
      // Shrinks the floppy so its outer edge ends near 47, leaving the pencil at (46, 46) to
      // overlap only its lower-right corner.
      p.scale(0.82, 0.82);
      Floppy(p, c);
      p.restore();
      // A pencil across the lower right corner.
      p.save();
      // The pencil is drawn along the x axis around the origin, then moved to (46, 46) and turned
      // 45 degrees counter-clockwise on screen. Its body runs from -14 to 10, the point to 19, and
      // the cap from -19 to -14.
      p.translate(46, 46);
      p.rotate(-45);
      QPainterPath body;
      body.addRect(QRectF(-14, -5, 24, 10));
      Shape(p, body, c.yellow, c.ink, 3);
      Shape(p, Polygon({{10, -5}, {19, 0}, {10, 5}}), c.paper, c.ink, 3);
      QPainterPath cap;
      cap.addRect(QRectF(-19, -5, 5, 10));
      Shape(p, cap, c.red, c.ink, 3);
      p.restore();
      break;
    }
    case IconKind::Exit: {
      QPainterPath door;
      door.addRect(QRectF(8, 5, 27, 54));
      Shape(p, door, c.lightBlue, c.ink);
      p.setPen(Qt::NoPen);
      p.setBrush(c.ink);
      p.drawEllipse(QPointF(28, 33), 2.6, 2.6);
      // The arrow is drawn after the door, so it lies over the door's right edge at x = 35.
      Shape(p, Polygon({{24, 27}, {42, 27}, {42, 17}, {60, 32}, {42, 47}, {42, 37}, {24, 37}}), c.red, c.ink, 3);
      break;
    }
    case IconKind::Print: {
      QPainterPath paper;
      paper.addRect(QRectF(18, 5, 28, 20));
      Shape(p, paper, c.paper, c.ink, 3);
      QPainterPath body;
      body.addRoundedRect(QRectF(5, 22, 54, 25), 5, 5);
      Shape(p, body, c.grey, c.ink, 3);
      p.setPen(Qt::NoPen);
      p.setBrush(c.lightGreen);
      p.drawEllipse(QPointF(50, 30), 2.6, 2.6);
      QPainterPath out;
      out.addRect(QRectF(15, 38, 34, 21));
      Shape(p, out, c.paper, c.ink, 3);
      TextLines(p, c.blue, 21, 43, {45, 51});
      break;
    }
    case IconKind::ExportSheet: {
      // Disabled, the grid lines and outline use the palette ink, which is already grey.
      const QColor dark = enabled ? c.green.darker(120) : c.ink;
      QPainterPath sheet;
      sheet.addRoundedRect(QRectF(6, 9, 52, 46), 3, 3);
      Shape(p, sheet, c.paper, dark);
      p.save();
      // The header row and label column are filled under a clip to the rounded sheet, so their
      // corners follow it. The outline is then stroked again over the fills.
      p.setClipPath(sheet);
      p.fillRect(QRectF(6, 9, 52, 12), c.green);
      p.fillRect(QRectF(6, 21, 13, 34), c.lightGreen);
      p.setPen(InkPen(dark, 2));
      for (double x : {19.0, 32.0, 45.0}) p.drawLine(QPointF(x, 9), QPointF(x, 55));
      for (double y : {21.0, 29.5, 38.0, 46.5}) p.drawLine(QPointF(6, y), QPointF(58, y));
      p.restore();
      p.setPen(InkPen(dark, 3.5));
      p.setBrush(Qt::NoBrush);
      p.drawPath(sheet);
      break;
    }
    case IconKind::ExportWeb: {
      QPainterPath globe;
      globe.addEllipse(QPointF(32, 32), 26, 26);
      // Width 0 fills the globe only. Its outline is stroked after the meridian and parallels, so
      // it covers their clipped ends.
      Shape(p, globe, c.blue, c.ink, 0);
      p.save();
      p.setClipPath(globe);
      p.setPen(InkPen(c.paper, 2.6));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(32, 32), 11, 26);
      p.drawLine(QPointF(32, 4), QPointF(32, 60));
      p.drawLine(QPointF(4, 32), QPointF(60, 32));
      p.drawLine(QPointF(4, 19), QPointF(60, 19));
      p.drawLine(QPointF(4, 45), QPointF(60, 45));
      p.restore();
      p.setPen(InkPen(c.ink, 3.5));
      p.setBrush(Qt::NoBrush);
      p.drawPath(globe);
      break;
    }
    case IconKind::ExportDoc:
      Page(p, c, c.blue);
      TextLines(p, c.blue, 20, 44, {27, 35, 43, 51});
      p.setPen(InkPen(c.blue, 4));
      p.drawLine(QPointF(20, 15), QPointF(33, 15));
      break;
    case IconKind::ExportDocAppend: {
      // x from 7 to 45 moves the page left, leaving room for the plus badge centred at (47, 47).
      Page(p, c, c.blue, 7, 45);
      TextLines(p, c.blue, 14, 38, {27, 35, 43});
      p.setPen(InkPen(c.blue, 4));
      p.drawLine(QPointF(14, 15), QPointF(27, 15));
      QPainterPath badge;
      badge.addEllipse(QPointF(47, 47), 14, 14);
      // The badge is outlined in the paper colour, not ink, so it reads as separate from the page
      // it overlaps.
      Shape(p, badge, c.green, c.paper, 3);
      p.setPen(InkPen(c.paper, 4.5));
      p.drawLine(QPointF(47, 40), QPointF(47, 54));
      p.drawLine(QPointF(40, 47), QPointF(54, 47));
      break;
    }
    case IconKind::Back:
      Arrow(p, c, false);
      break;
    case IconKind::Forward:
      Arrow(p, c, true);
      break;
    case IconKind::Previous: {
      QPainterPath ring;
      ring.addEllipse(QPointF(32, 32), 26, 26);
      Shape(p, ring, c.lightBlue, c.ink);
      // A 7-unit chevron pointing left, drawn with no brush so only the stroke shows.
      p.setPen(InkPen(c.blue, 7));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(37, 18), QPointF(23, 32), QPointF(37, 46)}));
      break;
    }
    case IconKind::Menu: {
      // The wall comes first, then the roof drawn over its top edge. The roof is a band from the
      // eaves up to the ridge at (32, 7) and back along an inner line through (32, 16).
      QPainterPath house = Polygon({{13, 30}, {51, 30}, {51, 58}, {13, 58}});
      Shape(p, house, c.paper, c.ink);
      Shape(p, Polygon({{4, 33}, {32, 7}, {60, 33}, {51, 33}, {32, 16}, {13, 33}}), c.blue, c.ink, 3);
      QPainterPath door;
      door.addRect(QRectF(26, 40, 12, 18));
      Shape(p, door, c.blue, c.ink, 3);
      break;
    }
    case IconKind::Help: {
      QPainterPath circle;
      circle.addEllipse(QPointF(32, 32), 26, 26);
      Shape(p, circle, c.blue, c.ink);
      p.setPen(Qt::NoPen);
      p.setBrush(c.paper);
      p.drawPath(CentredText(QStringLiteral("?"), SansFont(38, true), {32, 33}));
      break;
    }
    case IconKind::Continue: {
      QPainterPath circle;
      circle.addEllipse(QPointF(32, 32), 26, 26);
      Shape(p, circle, c.green, c.ink);
      p.setPen(InkPen(c.paper, 6));
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(18, 32), QPointF(44, 32));
      p.drawPolyline(QPolygonF({QPointF(34, 21), QPointF(45, 32), QPointF(34, 43)}));
      break;
    }
    case IconKind::Sum: {
      Tile(p, c);
      QPen pen = InkPen(c.blue, 5.5);
      // Square caps and mitre joins keep the sigma's corners sharp, unlike the round pen the other
      // icons use.
      pen.setCapStyle(Qt::SquareCap);
      pen.setJoinStyle(Qt::MiterJoin);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(44, 21), QPointF(44, 16), QPointF(19, 16), QPointF(33, 32),
                                QPointF(19, 48), QPointF(44, 48), QPointF(44, 43)}));
      break;
    }
    case IconKind::Average: {
      Tile(p, c);
      QFont f = SerifFont(50, true);
      f.setItalic(true);
      p.setPen(Qt::NoPen);
      p.setBrush(c.blue);
      // An italic serif x with a bar above it, the usual sign for a mean.
      p.drawPath(CentredText(QStringLiteral("x"), f, {32, 39}));
      p.setPen(InkPen(c.blue, 5));
      p.drawLine(QPointF(20, 17), QPointF(44, 17));
      break;
    }
    case IconKind::Graph: {
      // Three bars on a base line with a rising line over them.
      Tile(p, c);
      // Each pair is a bar's left x and top y. Every bar ends at the base line y = 47, so the
      // heights are 11, 19 and 27.
      const double bars[][2] = {{15, 36}, {27, 28}, {39, 20}};
      const QColor fills[] = {c.blue, c.green, c.yellow};
      for (int i = 0; i < 3; ++i) {
        QPainterPath bar;
        bar.addRect(QRectF(bars[i][0], bars[i][1], 9, 47 - bars[i][1]));
        Shape(p, bar, fills[i], c.ink, 2.2);
      }
      p.setPen(InkPen(c.ink, 2.6));
      p.drawLine(QPointF(12, 47), QPointF(52, 47));
      p.setPen(InkPen(c.red, 3.2));
      p.setBrush(Qt::NoBrush);
      p.drawPolyline(QPolygonF({QPointF(14, 30), QPointF(25, 22), QPointF(35, 25), QPointF(50, 12)}));
      break;
    }
    case IconKind::Croatian:
      LanguageBadge(p, c, false, enabled);
      break;
    case IconKind::English:
      LanguageBadge(p, c, true, enabled);
      break;
  }
}

// Draws the icon afresh at every size asked for, sharp on any screen.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(IconKind kind) : kind_(kind) {}

  // Fits the largest square into the rect and centres it. For a 40 by 24 rect, the side is 24, the
  // drawing moves 8 to the right and the scale is 24 / 64 = 0.375. Only the Disabled mode changes
  // the drawing; the state is ignored.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    const double side = std::min(rect.width(), rect.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    painter->scale(side / 64.0, side / 64.0);
    DrawIcon(*painter, kind_, mode != QIcon::Disabled);
    painter->restore();
  }

  // Paints into a transparent pixmap of exactly the requested size, with no device pixel ratio
  // applied.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pm;
  }

  // QIcon copies its engine through clone, so the kind alone is enough to draw the same icon
  // again.
  QIconEngine* clone() const override { return new DrawnIconEngine(kind_); }
  QString key() const override { return QStringLiteral("morvadel.drawn"); }

 private:
  IconKind kind_;
};

// A pixmap of the given size, sharp on a high-density screen.
QPixmap Canvas(QSize size) {
  // An empty or negative size becomes at least 1 by 1, so the pixmap always has pixels. The ratio
  // is at least 1: on a 2x screen, a 200 by 50 request gives 400 by 100 device pixels whose
  // logical size is still 200 by 50.
  size = size.expandedTo(QSize(1, 1));
  const double ratio = std::max(1.0, qApp ? qApp->devicePixelRatio() : 1.0);
  QPixmap pm(size * ratio);
  pm.setDevicePixelRatio(ratio);
  pm.fill(Qt::transparent);
  return pm;
}

// The largest font of the family at most maxPixels high that fits the width.
QFont FitFont(QFont font, double maxPixels, const QString& text, double width) {
  // Steps down by half a pixel while the text is wider than width, stopping at 6. setPixelSize
  // truncates, so from 16.8 the sizes tried are 16, 16, 15, 15 and so on. A text that still does
  // not fit at 6 is returned at that size, wider than width.
  double px = maxPixels;
  font.setPixelSize(std::max(1, static_cast<int>(px)));
  while (px > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
    px -= 0.5;
    font.setPixelSize(static_cast<int>(px));
  }
  return font;
}

// The emblem, the program's logo: three bars and an upward stroke in a
// rounded square of side e at (ex, ey), its outline drawn for a banner h high.
void Emblem(QPainter& p, double ex, double ey, double e, double h) {
  QPainterPath tile;
  tile.addRoundedRect(QRectF(ex, ey, e, e), e * 0.18, e * 0.18);
  // The outline pen comes from h, not e. The logo can then pass the height of a banner its emblem
  // would fill and get the same line weight.
  p.setPen(QPen(QColor(255, 255, 255, 90), std::max(1.0, h * 0.018)));
  p.setBrush(QColor(255, 255, 255, 28));
  p.drawPath(tile);
  // Bars are 0.15e wide and 0.07e apart, starting at 0.2e. They span 0.2e to 0.79e, stand on the
  // line at 0.8e, and are 0.25, 0.42 and 0.6 of e high.
  const double bw = e * 0.15, base = ey + e * 0.8;
  const double heights[] = {0.25, 0.42, 0.6};
  for (int i = 0; i < 3; ++i) {
    const double bx = ex + e * 0.2 + i * (bw + e * 0.07);
    p.fillRect(QRectF(bx, base - e * heights[i], bw, e * heights[i]), QColor(255, 255, 255, 235));
  }
  // The stroke is at least 1.5 wide. On the 16-pixel logo, e is about 11.7, and e * 0.07 alone
  // would be under 1.
  p.setPen(QPen(QColor(0xF0, 0xC0, 0x50), std::max(1.5, e * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({QPointF(ex + e * 0.18, ey + e * 0.5), QPointF(ex + e * 0.45, ey + e * 0.32),
                            QPointF(ex + e * 0.58, ey + e * 0.4), QPointF(ex + e * 0.82, ey + e * 0.18)}));
}

// The banner's blue, darkest at the top left.
QLinearGradient BannerBlue(double w, double h) {
  // The gradient runs along the diagonal from (0, 0) to (w, h), so the top-left is darkest and the
  // bottom-right lightest whatever the aspect.
  QLinearGradient bg(0, 0, w, h);
  bg.setColorAt(0, QColor(0x12, 0x2C, 0x4A));
  bg.setColorAt(0.55, QColor(0x1C, 0x4A, 0x80));
  bg.setColorAt(1, QColor(0x2C, 0x6A, 0xB2));
  return bg;
}

}  // namespace

QPixmap Banner(int language, QSize size) {
  // Every measure is a fraction of the height h, so the banner scales as a whole; only the room
  // for the text depends on the width.
  QPixmap pm = Canvas(size);
  const double w = size.width(), h = size.height();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  p.fillRect(QRectF(0, 0, w, h), BannerBlue(w, h));

  // A faint rising bar chart with its trend on the right: the subject of the
  // program, kept quiet behind the text.
  const double barW = h * 0.16, gap = h * 0.09;
  const int bars = 6;
  // Six bars of 0.16h with gaps of 0.09h take 1.5h and end 0.34h from the right edge. With h =
  // 100, the first bar starts at w - 175, and the bars grow from 22 to 72 high, each a little more
  // opaque.
  double x = w - h * 0.25 - bars * (barW + gap);
  QPainterPath trend;
  for (int i = 0; i < bars; ++i) {
    const double bh = h * (0.22 + 0.1 * i);
    p.fillRect(QRectF(x, h - bh, barW, bh), QColor(255, 255, 255, 22 + 4 * i));
    // Each trend point sits 0.1h above its bar's centre, so the line rises with the bars.
    const QPointF top(x + barW / 2, h - bh - h * 0.1);
    if (i == 0)
      trend.moveTo(top);
    else
      trend.lineTo(top);
    x += barW + gap;
  }
  p.setPen(QPen(QColor(0xE8, 0xB9, 0x4F, 150), std::max(1.5, h * 0.03), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(trend);

  // The emblem is 0.62h square, 0.22h from the left, and lifted 0.02h above the vertical centre.
  // With h = 100, it sits at (22, 17) and is 62 across.
  const double e = h * 0.62, ex = h * 0.22, ey = (h - e) / 2 - h * 0.02;
  Emblem(p, ex, ey, e, h);

  // Title and subtitle, shrunk where the banner is narrow.
  const QString title = QStringLiteral("Morvadel");
  // Language 2 picks the English subtitle; any other value gives the other one.
  const QString subtitle = language == 2 ? QStringLiteral("Financial Statement Analysis")
                                         : QStringLiteral("Financijska analiza poslovanja");
  // The text starts 0.25h right of the emblem. room leaves 0.2h at the right and is at least 10,
  // so FitFont always gets a positive width.
  const double tx = ex + e + h * 0.25;
  const double room = std::max(10.0, w - tx - h * 0.2);
  const QFont titleFont = FitFont(SansFont(h * 0.42, true), h * 0.42, title, room);
  QFont subFont = SansFont(h * 0.2, false);
  subFont.setLetterSpacing(QFont::PercentageSpacing, 104);
  subFont = FitFont(subFont, h * 0.2, subtitle, room);
  const QFontMetricsF tm(titleFont), sm(subFont);
  // The block is the title's ascent, 0.3 of its descent and the subtitle's line height. It is
  // centred vertically and lifted 0.02h, as the emblem is.
  const double block = tm.ascent() + tm.descent() * 0.3 + sm.height();
  const double top = (h - block) / 2 - h * 0.02;
  const double titleBase = top + tm.ascent();
  p.setFont(titleFont);
  p.setPen(QColor(0, 0, 0, 70));
  // A translucent black copy, offset 0.015h right and 0.02h down and drawn first, makes the shadow
  // under the white title.
  p.drawText(QPointF(tx + h * 0.015, titleBase + h * 0.02), title);
  p.setPen(Qt::white);
  p.drawText(QPointF(tx, titleBase), title);
  p.setFont(subFont);
  p.setPen(QColor(0xDC, 0xE7, 0xF5));
  p.drawText(QPointF(tx + 1, titleBase + tm.descent() * 0.3 + sm.ascent() + h * 0.03), subtitle);

  // A gold edge along the bottom.
  p.fillRect(QRectF(0, h - std::max(2.0, h * 0.045), w, std::max(2.0, h * 0.045)), QColor(0xE3, 0xB4, 0x48));
  return pm;
}

QIcon Icon(IconKind kind) { return QIcon(new DrawnIconEngine(kind)); }

// A horizontal line at most 2 pixels thick, centred in the height, fading to transparent at both
// ends and at full strength between 15 and 85 percent of the width.
QPixmap Rule(QSize size) {
  QPixmap pm = Canvas(size);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  QLinearGradient g(0, 0, w, 0);
  g.setColorAt(0, QColor(0x2F, 0x6E, 0xBA, 0));
  g.setColorAt(0.15, QColor(0x2F, 0x6E, 0xBA, 200));
  g.setColorAt(0.85, QColor(0x2F, 0x6E, 0xBA, 200));
  g.setColorAt(1, QColor(0x2F, 0x6E, 0xBA, 0));
  const double t = std::min(2.0, h);
  p.fillRect(QRectF(0, (h - t) / 2, w, t), g);
  return pm;
}

// Sources 1 and 2 have their own name and spine colour. Any other value, 0 included, gets the
// third.
QPixmap SourcePicture(int source, QSize size) {
  QString name;
  QColor spine;
  switch (source) {
    case 1:
      name = QStringLiteral("Dun & Bradstreet");
      spine = QColor(0x1F, 0x3F, 0x6E);
      break;
    case 2:
      name = QStringLiteral("Prentice Hall");
      spine = QColor(0x7A, 0x26, 0x34);
      break;
    default:
      name = QStringLiteral("Robert Morris Associates");
      spine = QColor(0x23, 0x5E, 0x45);
      break;
  }
  QPixmap pm = Canvas(size);
  const double w = size.width(), h = size.height();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // A book cover: a coloured spine, a cream face, the name set in a serif.
  const QRectF card(0.5, 0.5, w - 1, h - 1);
  // The corner radius is 8 percent of the shorter side. The card is inset half a pixel so its
  // 1-pixel outline falls on whole pixels.
  const double r = std::min(w, h) * 0.08;
  QPainterPath outline;
  outline.addRoundedRect(card, r, r);
  QLinearGradient face(0, 0, w, h);
  face.setColorAt(0, QColor(0xFB, 0xF8, 0xF1));
  face.setColorAt(1, QColor(0xEE, 0xE8, 0xDA));
  p.fillPath(outline, face);
  // The spine is at least 4 wide and the light strip beside it at least 1. Both are clipped to the
  // rounded card so they follow its left corners.
  const double spineW = std::max(4.0, w * 0.09);
  p.save();
  p.setClipPath(outline);
  p.fillRect(QRectF(0, 0, spineW, h), spine);
  p.fillRect(QRectF(spineW, 0, std::max(1.0, w * 0.012), h), spine.lighter(160));
  p.restore();
  p.setPen(QPen(spine.darker(110), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);

  // The text box starts 0.06w past the spine, leaves 0.04w at the right, and leaves 10 percent of
  // h above and below.
  const QRectF text(spineW + w * 0.06, h * 0.1, w - spineW - w * 0.1, h * 0.8);
  // One line when it fits at a good size, else two, shrunk until it fits.
  QFont font = SerifFont(h * 0.34, true);
  // Tries sizes from 0.34h down in half-pixel steps, measuring with word wrap so the name may
  // break onto more lines. The first size whose wrapped block fits both ways is kept; if none
  // fits, the last size tried stays.
  for (double px = h * 0.34; px > 6; px -= 0.5) {
    font.setPixelSize(static_cast<int>(px));
    const QRectF need = QFontMetricsF(font).boundingRect(text, Qt::AlignCenter | Qt::TextWordWrap, name);
    if (need.width() <= text.width() && need.height() <= text.height()) break;
  }
  p.setFont(font);
  p.setPen(spine.darker(115));
  p.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, name);
  return pm;
}

namespace {

// The ruled table of the printed ratio and value-graph pages, 9.25 by 2
// inches: a heading band down to the first row rule, rules between the
// printed rows, and column rules between the label column and the value
// fields, 1.1 apart from 2.53 (the fields start at 2.58 from the table's
// left edge). Row k below the band may colour its first value cell.
QPicture RuledTable(const std::vector<double>& rowRules, const std::vector<QColor>& rowColours) {
  // Everything in this drawing is measured in inches.
  constexpr double kWidth = 9.25, kHeight = 2.0;  // inches
  constexpr double kFirstColumnRule = 2.53, kColumnStep = 1.1;
  return RecordDrawing(QSizeF(kWidth, kHeight), 1, [&](QPainter& p) {
    const QColor band(0xE6, 0xEC, 0xF4), label(0xF5, 0xF7, 0xFA), rule(0xA9, 0xB4, 0xC2), frame(0x4A, 0x55, 0x63);
    // rowRules.front() is the lower edge of the heading band, so rowRules must hold at least one
    // rule.
    p.fillRect(QRectF(0, 0, kWidth, rowRules.front()), band);
    p.fillRect(QRectF(0, rowRules.front(), kFirstColumnRule, kHeight - rowRules.front()), label);
    // Row k runs from rule k to rule k + 1, and the last row runs to the table's bottom. Only
    // valid colours fill the first value column, which is 1.1 wide from 2.53. In the value table,
    // row 0 spans 0.42 to 0.72.
    for (size_t k = 0; k < rowColours.size() && k < rowRules.size(); ++k) {
      const double top = rowRules[k], bottom = k + 1 < rowRules.size() ? rowRules[k + 1] : kHeight;
      if (rowColours[k].isValid()) p.fillRect(QRectF(kFirstColumnRule, top, kColumnStep, bottom - top), rowColours[k]);
    }
    p.setPen(QPen(rule, 0.008));
    for (double y : rowRules) p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    // Six column rules, at 2.53, 3.63, 4.73, 5.83, 6.93 and 8.03.
    for (int k = 0; k < 6; ++k) {
      const double x = kFirstColumnRule + kColumnStep * k;
      p.drawLine(QPointF(x, 0), QPointF(x, kHeight));
    }
    p.setPen(QPen(frame, 0.016));
    p.setBrush(Qt::NoBrush);
    // The frame is inset by half its 0.016 width, so the whole stroke stays inside the 9.25 by 2
    // inch area.
    p.drawRect(QRectF(0.008, 0.008, kWidth - 0.016, kHeight - 0.016));
  });
}

}  // namespace

// The ratio page puts the table at (1.02, 2.25): the rules fall midway
// between the printed lines (head at 2.46, then the rows at 2.71, 3.05,
// 3.36, 3.66 and 3.96, each about 0.16 high).
QPicture RatioTableBackground() { return RuledTable({0.415, 0.735, 1.04, 1.36, 1.66}, {}); }

// The value-graph page puts it at (1.02, 1.75): the period names at 1.91,
// then the accounts 0.3 apart from 2.21, the labels 0.05 lower.
QPicture ValueTableBackground(const std::vector<QColor>& rowColours) {
  return RuledTable({0.42, 0.72, 1.02, 1.32, 1.62}, rowColours);
}

// Marked tiles get a blue gradient, a gold 2-pixel border and a white numeral; the others get a
// pale gradient and a thin ink border. The numeral is fitted to 80 percent of the width, at most
// half the height.
QPixmap PeriodPicture(const QString& numeral, bool marked, QSize size) {
  QPixmap pm = Canvas(size);
  const double w = size.width(), h = size.height();
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF tile(1, 1, w - 2, h - 2);
  QPainterPath outline;
  outline.addRoundedRect(tile, h * 0.18, h * 0.18);
  const QColor ink(0x27, 0x38, 0x4A), blue(0x2F, 0x6E, 0xBA);
  if (marked) {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, blue.lighter(115));
    g.setColorAt(1, blue.darker(115));
    p.fillPath(outline, g);
    p.setPen(QPen(QColor(0xE3, 0xB4, 0x48), 2));
  } else {
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xFA, 0xFB, 0xFD));
    g.setColorAt(1, QColor(0xDC, 0xE7, 0xF5));
    p.fillPath(outline, g);
    p.setPen(QPen(ink.lighter(160), 1));
  }
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  p.setFont(FitFont(SerifFont(h * 0.5, true), h * 0.5, numeral, w * 0.8));
  p.setPen(marked ? Qt::white : ink);
  p.drawText(tile, Qt::AlignCenter, numeral);
  return pm;
}

// firstCentre and pitch are in inches. With pitch 0.3 the step is 28.8 pixels, so keys are at most
// 24.8 square with 4 between them. In a 20-pixel-wide picture the side is 18 and x is 1.
QPicture LegendKeys(const std::vector<QColor>& colours, QSize size, double firstCentre, double pitch) {
  size = size.expandedTo(QSize(1, 1));
  return RecordDrawing(QSizeF(size) / 96.0, 96, [&](QPainter& p) {
    // Square keys as wide as the picture, no taller than a pitch leaves
    // room for, at the centres asked for (pixels of 96 an inch).
    const double step = pitch * 96, first = firstCentre * 96;
    const double side = std::max(4.0, std::min<double>(size.width() - 2, step - 4));
    const double x = (size.width() - side) / 2;
    p.setPen(QPen(Qt::black, 1));
    for (size_t i = 0; i < colours.size(); ++i) {
      const QRectF key(x, first + static_cast<double>(i) * step - side / 2, side, side);
      p.fillRect(key, colours[i]);
      p.drawRect(key);
    }
  });
}

// Preferred horizontally and fixed vertically: the label may stretch to the window's width but
// keeps its design height. The design size, clamped to non-negative values, is also its minimum.
StretchedPicture::StretchedPicture(QSize designSize, QWidget* parent)
    : QLabel(parent), design_(designSize.expandedTo(QSize(0, 0))) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setMinimumSize(design_);
}

// Both hints are the design size, so layouts start from it and never go below it.
QSize StretchedPicture::sizeHint() const { return design_; }
QSize StretchedPicture::minimumSizeHint() const { return design_; }

// Drawn when shown, at the size then given: a window built in one language
// and shown in the other draws its banner once.
void StretchedPicture::Redraw() {
  // While hidden, only stale_ is set. showEvent then draws at the size the label has when it
  // appears, so no drawing is made at a size that is never shown.
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  stale_ = false;
  // A label with zero width or height keeps its old pixmap; Draw is called only for a real size.
  if (width() > 0 && height() > 0) setPixmap(Draw(size()));
}

void StretchedPicture::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  // Redraws only when the label is stale or the stored pixmap's logical size differs from the
  // label's. deviceIndependentSize takes out Canvas's pixel ratio, so a resize to the same size
  // costs nothing.
  if (isVisible() && (stale_ || pixmap().deviceIndependentSize().toSize() != size())) Redraw();
}

void StretchedPicture::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (stale_ || pixmap().deviceIndependentSize().toSize() != size()) Redraw();
}

BannerPicture::BannerPicture(int language, QSize designSize, QWidget* parent)
    : StretchedPicture(designSize, parent), language_(language) {
  // The label is not shown yet here, so this only marks it stale, and the first show draws it.
  Redraw();
}

// A change while shown redraws at once; while hidden, it waits for the next show.
void BannerPicture::SetLanguage(int language) {
  language_ = language;
  Redraw();
}

QPixmap BannerPicture::Draw(QSize size) const { return Banner(language_, size); }

RulePicture::RulePicture(QSize designSize, QWidget* parent) : StretchedPicture(designSize, parent) { Redraw(); }

QPixmap RulePicture::Draw(QSize size) const { return Rule(size); }

PictureButton::PictureButton(IconKind kind, QWidget* parent, int sizePx) : QToolButton(parent) {
  setIcon(Icon(kind));
  setIconSize(QSize(sizePx, sizePx));
  setToolButtonStyle(Qt::ToolButtonIconOnly);
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  // Fixed at the icon size plus 10: the style sheet's 4 pixels of padding and 1-pixel border on
  // each side.
  setFixedSize(sizePx + 10, sizePx + 10);
  // The border stays transparent until hover or focus colours it, so the button does not change
  // size when the border appears.
  setStyleSheet(QStringLiteral(
      "QToolButton { border: 1px solid transparent; border-radius: 6px; background: transparent; padding: 4px; }"
      "QToolButton:hover { background: rgba(47, 110, 186, 28); border-color: rgba(47, 110, 186, 120); }"
      "QToolButton:pressed { background: rgba(47, 110, 186, 60); }"
      "QToolButton:focus { border-color: rgba(47, 110, 186, 160); }"));
}

void DrawLogo(QPainter& p, double side) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The banner's emblem on the banner's blue, filling the square as the
  // emblem fills the banner's height.
  const double margin = side * 0.03, s = side - 2 * margin;
  QPainterPath square;
  square.addRoundedRect(QRectF(margin, margin, s, s), s * 0.2, s * 0.2);
  p.setPen(Qt::NoPen);
  p.setBrush(BannerBlue(side, side));
  p.drawPath(square);
  const double e = s * 0.78;
  Emblem(p, (side - e) / 2, (side - e) / 2, e, e / 0.62);
  p.restore();
}

QImage LogoImage(int side) {
  // A premultiplied format filled transparent, so the corners outside the rounded square stay
  // clear.
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  DrawLogo(p, side);
  return image;
}

QIcon ProgramIcon() {
  QIcon drawn;
  // Each size is drawn at its own resolution rather than scaled. A theme icon named morvadel, when
  // the platform theme has one, is used instead of these.
  for (int side : {16, 32, 48, 64, 128}) drawn.addPixmap(QPixmap::fromImage(LogoImage(side)));
  return QIcon::fromTheme(QStringLiteral("morvadel"), drawn);
}

}  // namespace morvadel
