#include "platform/shown_text.h"

#include <QChar>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace morvadel {

namespace {

bool Ascii(QChar c) { return c.unicode() < 0x80; }

// The code point that begins at unit i (a lone surrogate stands for itself).
char32_t PointAt(QStringView t, qsizetype i) {
  if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(t[i], t[i + 1]);
  return t[i].unicode();
}

bool InsidePair(QStringView t, qsizetype i) {
  return i > 0 && i < t.size() && t[i].isLowSurrogate() && t[i - 1].isHighSurrogate();
}

// True when unit i repeats the character before it, which has all its
// properties.
bool Repeats(QStringView t, qsizetype i) {
  return i > 0 && i < t.size() && t[i] == t[i - 1] && !t[i].isSurrogate();
}

// Where the copies of the character before unit i that follow it end: a
// long run of one character is passed over without looking it up.
qsizetype CopiesEnd(QStringView t, qsizetype i) {
  if (!Repeats(t, i)) return i;
  const char16_t* units = t.utf16();
  const char16_t copied = units[i];
  const qsizetype n = t.size();
  // Sixteen units at a time while they all are copies.
  const quint64 four = 0x0001000100010001ull * copied;
  for (; i + 16 <= n; i += 16) {
    quint64 words[4];
    std::memcpy(words, units + i, sizeof words);
    if (((words[0] ^ four) | (words[1] ^ four) | (words[2] ^ four) | (words[3] ^ four)) != 0) break;
  }
  while (i < n && units[i] == copied) ++i;
  return i;
}

// Where the text's first character of any one script stands (its size when
// it has none): the characters common to all scripts, and marks, before it
// join the run of its script.
qsizetype FirstOfAScript(QStringView t) {
  const qsizetype n = t.size();
  for (qsizetype i = CopiesEnd(t, 0); i < n; i = CopiesEnd(t, i + 1))
    if (QChar::script(PointAt(t, i)) > QChar::Script_Common) return i;
  return n;
}

// Scripts whose letters Qt takes for syllables, found one after another
// from the start of each run of the script, so that where a run begins
// moves the boundaries after it. Every other script has the standard
// rules, which look at the two characters that meet (and at a run of
// flags or an emoji sequence).
bool Syllabic(QChar::Script script) {
  return (script >= QChar::Script_Devanagari && script <= QChar::Script_Sinhala) || script == QChar::Script_Thai ||
         script == QChar::Script_Tibetan || script == QChar::Script_Myanmar || script == QChar::Script_Khmer;
}

// A letter surely begins where two ASCII characters meet, but a CR and its
// LF: the standard rules break there, and a syllable ends at any character
// not of its script.
bool PlainCut(QStringView t, qsizetype i) {
  return i > 0 && i < t.size() && Ascii(t[i - 1]) && Ascii(t[i]) && !(t[i - 1] == u'\r' && t[i] == u'\n');
}

// True when the letters after unit i are told apart alike in the whole
// text and in the text from i on. A character of a script, not a mark,
// begins the run of its script there in both (or goes on with it) and
// leaves the standard rules nothing to carry; a syllabic script needs a
// syllable begun there too, which an ASCII character before it ensures.
bool FreshStart(QStringView t, qsizetype i) {
  if (i == 0) return true;
  if (InsidePair(t, i)) return false;
  const char32_t point = PointAt(t, i);
  const QChar::Script script = QChar::script(point);
  if (script <= QChar::Script_Common || QChar::isMark(point)) return false;
  return !Syllabic(script) || Ascii(t[i - 1]);
}

// A piece as drawText lays it out on one line: tabs, CRs and LFs as blanks.
QString AsDrawn(const QString& piece) {
  auto blank = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; };
  if (std::none_of(piece.begin(), piece.end(), blank)) return piece;
  QString drawn = piece;
  std::replace_if(drawn.begin(), drawn.end(), blank, QChar(u' '));
  return drawn;
}

// LeadingLetters, `first` being FirstOfAScript of the text once found.
QString Leading(const QString& text, qsizetype maxUnits, std::optional<qsizetype>& first) {
  maxUnits = std::max<qsizetype>(maxUnits, 0);
  if (text.size() <= maxUnits) return text;
  if (maxUnits == 0) return QString();
  if (PlainCut(text, maxUnits)) return text.left(maxUnits);
  // Whether a letter ends at maxUnits depends on all before it, on the one
  // character after it (two units when it is a surrogate pair), and on the
  // script of the text's first run, which is that of its first character
  // of any one script, as far off as characters common to all reach. When
  // it is farther than the cut, it is set right after the letters around
  // the cut, which join its run there as they do in the whole text.
  if (!first) first = FirstOfAScript(text);
  const qsizetype n = text.size(), window = std::min(n, maxUnits + 2);
  QString far;
  if (*first > window && *first < n) far = text.left(window) + text.mid(*first, 2);
  const qsizetype known = *first < n ? std::min(n, std::max(maxUnits, *first) + 2) : window;
  QTextBoundaryFinder letters = far.isEmpty() ? QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, text.constData(), known)
                                              : QTextBoundaryFinder(QTextBoundaryFinder::Grapheme, far);
  letters.setPosition(maxUnits);
  qsizetype end = letters.isAtBoundary() ? maxUnits : letters.toPreviousBoundary();
  while (end > 0 && InsidePair(text, end)) {
    letters.setPosition(end);
    end = letters.toPreviousBoundary();
  }
  return text.left(std::max<qsizetype>(end, 0));
}

}  // namespace

QString LeadingLetters(const QString& text, qsizetype maxUnits) {
  std::optional<qsizetype> first;
  return Leading(text, maxUnits, first);
}

QString TrailingLetters(const QString& text, qsizetype maxUnits) {
  maxUnits = std::max<qsizetype>(maxUnits, 0);
  if (text.size() <= maxUnits) return text;
  if (maxUnits == 0) return QString();
  const qsizetype from = text.size() - maxUnits;
  if (PlainCut(text, from)) return text.mid(from);
  // Letters are told apart from the nearest point before the cut after
  // which they fall as in the whole text; the start of the text is one.
  qsizetype start = from - 1;
  while (start > 0 && !FreshStart(text, start)) --start;
  QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text.constData() + start, text.size() - start);
  letters.setPosition(from - start);
  qsizetype begin = letters.isAtBoundary() ? from - start : letters.toNextBoundary();
  while (begin > 0 && InsidePair(text, start + begin)) {
    letters.setPosition(begin);
    begin = letters.toNextBoundary();
  }
  if (begin < 0) return QString();
  return text.mid(start + begin);
}

QString PieceReaching(const QString& text, const QFontMetricsF& metrics, qreal reachPx, qsizetype units,
                      qsizetype mostUnits, bool fromEnd, QString (*asDrawn)(const QString&), qreal* pieceWidthPx) {
  mostUnits = std::clamp<qsizetype>(mostUnits, 1, kMostMeasuredUnits);
  units = std::clamp<qsizetype>(units, 1, mostUnits);
  if (text.size() <= units) {
    if (pieceWidthPx) *pieceWidthPx = 0;
    return text;
  }
  // A piece of nothing but letters of no width takes Qt a time that grows
  // with the square of its length to lay out, and with a blank after it
  // only as long as it is, where the blank falls in the same of the items
  // of 4,096 units that Qt shapes a text in; its own width is taken off.
  const qreal blank = metrics.horizontalAdvance(QChar(u' '));
  std::optional<qsizetype> first;
  for (;;) {
    const QString piece = fromEnd ? TrailingLetters(text, units) : Leading(text, units, first);
    const qreal px = metrics.horizontalAdvance(asDrawn(piece) + u' ') - blank;
    if (piece.size() == text.size() || units >= mostUnits || px > reachPx) {
      if (pieceWidthPx) *pieceWidthPx = px;
      // Letters of no width draw nothing, which Qt would take long to find.
      return px > 0 ? piece : QString();
    }
    units = std::min(mostUnits, units > text.size() / 2 ? text.size() : 2 * units);
  }
}

QString ShownLetters(const QString& text, const QFont& font, int roomPx, bool fromEnd) {
  // A text no longer in units than the room is in pixels costs little to
  // lay out whole.
  if (text.size() <= std::max(roomPx, 1)) return text;
  // What lies beyond the piece is drawn as far off as the piece is wide:
  // neither its ink nor the shapes it gives the letters just before it
  // reach back a few lines' heights. Letters of the font's average width
  // reach so far; more are taken where they do not (narrow letters,
  // zero-width characters, a letter with many accents), at most four units
  // for each pixel, which letters of any font's usual widths, a few accents
  // included, fill.
  const QFontMetricsF metrics(font);
  const qreal reach = std::max(roomPx, 1) + 4 * metrics.height();
  const qsizetype units = static_cast<qsizetype>(reach / std::max(metrics.averageCharWidth(), 1.0)) + 1;
  const qsizetype most = static_cast<qsizetype>(std::ceil(4 * reach));
  return PieceReaching(text, metrics, reach, units, most, fromEnd, AsDrawn);
}

}  // namespace morvadel
