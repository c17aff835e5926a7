#pragma once

#include "art.h"
#include "scene.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// What the drawing of the editor's pictures shares across its files: the
// window's measures and colours, the collection of the texts a picture is
// drawn with, and the helpers pictures of several kinds draw with. The
// pictures themselves stand by kind: art_ribbon.cpp (the ribbon strip and
// its hot spots), art_lists.cpp (drop-down galleries and lists),
// art_slides.cpp (slides, thumbnails and whole screens), art_dialogs.cpp
// (dialog boxes); art_common.cpp holds what they share. Callers use art.h.
namespace samplebank::art {

inline constexpr int WindowWidth = 1024;
inline constexpr int WindowHeight = 600;
inline constexpr int StripHeight = 161;
// The width of a list's scroll bar as the window's list shows it at one
// pixel per point (the window style's extent).
inline constexpr int ListBarExtent = 14;

inline const QColor Accent(0xb8, 0x47, 0x2a); // title bar and File button
inline const QColor RibbonBack(0xf5, 0xf6, 0xf7);
inline const QColor Frame(0xc6, 0xc6, 0xc6);
inline const QColor HoverFill(0xfc, 0xe4, 0xc8);
inline const QColor HoverLine(0xf0, 0xa8, 0x5a);
inline const QColor PressFill(0xf6, 0xc1, 0x8c);
inline const QColor PressLine(0xd0, 0x80, 0x30);
inline const QColor CurrentFill(0xe2, 0xe9, 0xf3);
inline const QColor CurrentLine(0x5d, 0x7b, 0xa3);
inline const QColor TextColour(0x26, 0x26, 0x26);

// The texts a picture is drawn with, while one is being collected: what a
// candidate can read on it (see Captions).
extern QStringList *s_captions;
// The lines of the ribbon's captions as drawn, while they are collected
// (ribbonCaptionLines), with the button or group they are drawn for.
extern QList<CaptionLine> *s_lines;
extern CaptionLine s_drawingFor;

// Draws one line of text and notes where it was drawn.
void drawLine(QPainter &p, const QRectF &r, int flags, const QString &text);
// Draws a text a candidate reads (a caption, an entry, a label) and notes it
// while the captions of the picture are collected.
void drawCaption(QPainter &p, const QRectF &r, int flags, const QString &text);

// Collects the captions drawn while it lives into *into (when not null).
class Captions
{
public:
    explicit Captions(QStringList *into) : m_before(s_captions)
    {
        if (into)
            s_captions = into;
    }
    ~Captions() { s_captions = m_before; }
    Captions(const Captions &) = delete;
    Captions &operator=(const Captions &) = delete;

private:
    QStringList *m_before;
};

// The arrow at the right of a menu entry that opens a sub-menu. Menu texts
// carry it after a space where they are written ("置于顶层 ▸"); it is drawn
// apart from the caption, at the entry's right edge.
inline constexpr char16_t SubMenuArrow[] = u"▸";
// The caption of a menu text without its arrow, and whether it had one.
QString menuCaption(const QString &text, bool *opensSubMenu = nullptr);
// The room an entry's arrow takes at its right edge, pixels.
inline constexpr qreal SubMenuArrowRoom = 14;
// One entry of a menu, as every menu of the editor draws it: its caption in
// `text` at `size` pixels, and the arrow at the right edge of `row` when the
// entry opens a sub-menu (an entry that opens a dialog says so by the "..."
// its caption ends in).
void drawMenuEntry(QPainter &p, const QRectF &row, const QRectF &text, const QString &caption,
                   qreal size, bool opensSubMenu);

// The line of an underline style ("单线", "粗虚线", "波浪线", ...) across r,
// at its middle, as the font dialog shows the style; in `colour` where it
// underlines text of that colour.
void drawUnderlineSample(QPainter &p, const QRectF &r, const QString &style,
                         const QColor &colour = {});

// A rectangle of the layout, in twips, in pixels.
QRectF px(const QRect &twips);

// The colour of a pictogram, one of a few by its seed.
QColor iconColour(int seed);

// A disc whose colour fades out towards its edge (soft edges). fade is the
// part of the radius that fades, but at least minPixels on the screen
// however small the disc is drawn, so that a miniature still shows it.
void drawSoftDisc(QPainter &p, const QRectF &r, const QColor &fill, qreal fade,
                  qreal minPixels = 0);

// A design theme: background, accent and title colours.
struct ThemeLook
{
    QColor back;
    QColor accent;
    QColor title;
};

ThemeLook themeLook(int n);

// A cell of the design tab's theme gallery (on the strip and in the
// drop-down): theme n, with its name when one is given.
void drawThemeCell(QPainter &p, const QRectF &r, int n, const QString &name = QString());

// The frame round a selected object, with its handles: dashed round a text
// box being edited (the caret in it), solid round one selected whole.
void drawSelectionFrame(QPainter &p, const QRectF &r, Qt::PenStyle line);

// A mark of a scene or a dialog: a control, a menu, a tooltip, or an object
// on the slide.
void drawMark(QPainter &p, const Mark &m);

// The top of the window and the ribbon's body under it, as the strip and a
// whole screen show them (art_ribbon.cpp). A scene sets what the Home tab's
// font boxes show. The contextual tab's header shows with its own tab in
// front, or beside a main tab in front when contextualHeader says so.
void drawWindowTop(QPainter &p, int ribbonTab, bool contextualHeader = false);
void drawRibbonBody(QPainter &p, int ribbonTab, const Scene *scene = nullptr);

} // namespace samplebank::art
