#pragma once
// What a control lays out of a long text: only a piece that can fill its
// room, cut between two letters, while the control keeps the whole text.
// Laying out a text costs as much as it is long, whatever is shown of it.
#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringView>

namespace morvadel {

// At most maxUnits UTF-16 units from the start (LeadingLetters) or the end
// (TrailingLetters) of the text, cut where the whole text has one letter
// end and the next begin, as QTextBoundaryFinder finds its grapheme
// clusters (for some scripts that depends on all that goes before), and
// never inside a surrogate pair. The whole text when it is no longer than
// maxUnits; empty when its first (last) letter alone is longer.
QString LeadingLetters(const QString& text, qsizetype maxUnits);
QString TrailingLetters(const QString& text, qsizetype maxUnits);

// The most units of a text measured as a piece: with the blank it is
// measured with, one of the items Qt shapes a text in.
constexpr qsizetype kMostMeasuredUnits = 4095;

// The letters a control draws of a text that may be far too long for it,
// which it draws as if they were the whole text: nothing beyond them is
// laid out, so nothing there can move or change them. Those of
// LeadingLetters (fromEnd: TrailingLetters) for `units` units, twice as
// many as often as they are no wider than reachPx, as `metrics` measures
// them laid out as the control lays them out (asDrawn), but never more
// than mostUnits (nor kMostMeasuredUnits): the whole text, a piece wider
// than reachPx, or the letters of mostUnits units. A text of no more than
// `units` units is taken whole unmeasured; else what holds no letter of
// width (zero-width spaces, soft hyphens, a first letter with more accents
// than mostUnits) is taken as none. pieceWidthPx, when given, gets the
// width measured (0 unmeasured).
QString PieceReaching(const QString& text, const QFontMetricsF& metrics, qreal reachPx, qsizetype units,
                      qsizetype mostUnits, bool fromEnd, QString (*asDrawn)(const QString&),
                      qreal* pieceWidthPx = nullptr);

// What QPainter::drawText lays out of a text to draw it on one line of a
// rectangle roomPx wide, from its left edge (fromEnd: from its right edge),
// in `font`, what lies beyond the rectangle being clipped away: the whole
// text when it has no more units than the room has pixels, else the
// PieceReaching a few lines' heights past the room, of at most four units
// a pixel. Drawn alone, a piece of a text that runs left to right in the
// text's own font looks pixel for pixel as the whole text would. Of other
// texts, what lies beyond the piece no longer takes part: a text written
// right to left shows the last letters of its piece on the left rather
// than its own, a line separator or U+009C after the piece adds no line or
// variant, and letters of a higher font after it leave the line as high
// as the piece's.
QString ShownLetters(const QString& text, const QFont& font, int roomPx, bool fromEnd);

}  // namespace morvadel
