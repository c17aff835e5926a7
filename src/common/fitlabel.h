#pragma once

#include <QLabel>

// A label whose text is never shown cut or spilling over its neighbours.
// text() is always the whole text; what is drawn may differ:
// - on one line (no word wrap), a line wider than the label is drawn elided;
// - with word wrap, each paragraph is wrapped into lines of even length (no
//   word left alone on a last line), and a text taller than the label is
//   drawn elided after its last whole line.
// Whenever something is left out, the label's tool tip holds the whole text.
// A label may be allowed to draw a line in a smaller font, down to a least
// size, before it elides it.
// A label placed at a design rectangle that may be too small for its font
// (a size the design gives in twips of its own screen) grows from it to show
// its text whole instead: see setDesignRect.
class FitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit FitLabel(QWidget *parent = nullptr);

    // The least point size a line too long may be drawn in (0: the font's
    // own size only).
    void setLeastPointSize(qreal points);
    // The font the text is drawn in now.
    QFont shownFont() const { return layoutText().font; }

    // Places the label at its design rectangle (in its parent's pixels) and
    // lets it grow from there, no further right than roomRight: see fitText.
    void setDesignRect(const QRect &design, int roomRight);
    // Lays the label out from its design rectangle for its text and font as
    // they are now. Where the rectangle holds the text it is kept. Else the
    // label widens to its widest line, up to the right edge of its room (a
    // label that wraps breaks a longer text into lines there; one that does
    // not is elided), and grows higher to the height of its lines: a line
    // lower than the font's is never cut at its feet.
    void fitText();

    // The height that shows the whole text, in the label's own font, at
    // width (empty lines at its end left out).
    int wholeTextHeight(int width) const;

    // The lines as drawn in the label's current size and font.
    QStringList shownLines() const;
    // True when the drawn lines leave part of the text out.
    bool isElided() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shown
    {
        QStringList lines;
        QFont font;
        bool elided = false;
    };
    Shown layoutText() const;
    // The text wrapped at width (word wrap), without its empty last lines;
    // *rest gets, for each line, the text of its paragraph from there on.
    QStringList wrappedLines(qreal width, QStringList *rest = nullptr) const;
    void syncToolTip(const Shown &shown);

    bool m_ownToolTip = false;
    qreal m_leastPointSize = 0;
    QRect m_design;
    int m_roomRight = 0;
};

namespace fitlabel {

// Wraps one paragraph into lines no wider than width: as many lines as the
// widest wrap needs, each as short as that count allows.
QStringList balancedLines(const QString &paragraph, const QFont &font, qreal width);

} // namespace fitlabel
