/*
 * Shows a sub-menu's entries as a three-column grid of pictures with their names below. A
 * left-button release on a cell is reported as a pick of that entry. entriesWithPictures builds
 * the entries, and setEntries sizes the widget from the largest picture and the widest name.
 * paintEvent, entryAt and cellRect all place cells through cellAt, so drawing and hit tests agree.
 * Mouse moves light the cell under the pointer through setLit, and leaving the widget clears it.
 */
#include "judge/menugallery.h"

#include "engine/steprecord.h"
#include "judge/drawnmenu.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Design pixels, multiplied by the window's scale: three cells to a row in
// an edge of 4, each cell its picture and a line of the name in an edge
// of 4, the names in the menus' 12 pixels.
constexpr int Columns = 3;
constexpr double Edge = 4;
constexpr double CellEdge = 4;
constexpr double NameLine = 20;
constexpr double NameSize = 12;

} // namespace

MenuGallery::MenuGallery(QWidget *parent) : QWidget(parent)
{
    // Tracking delivers mouse moves without a button held, which the hover lighting needs.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle white, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QList<MenuGallery::Entry> MenuGallery::entriesWithPictures(const menufile::MenuList &list,
                                                           const QString &toolPicDir,
                                                           const QString &picExt, int block,
                                                           int group, int position)
{
    QList<Entry> entries;
    if (!list.present)
        return entries;
    // i stays the entry's place in the list even past skipped separators. Picture names and picks
    // therefore use the list's own index.
    for (int i = 0; i < list.entries.size() && i < menufile::MaxEntries; ++i) {
        const QString &caption = list.entries.at(i);
        if (menufile::MenuList::isSeparator(caption))
            continue;
        // Most menus have no pictures: a missing one is no fault to report,
        // and the reader says nothing of it.
        const QImage picture = steps::loadPicture(
            toolPicDir + menufile::entryPictureName(block, group, position, i) + picExt);
        // One picture that fails to load empties the whole result, and the sub-menu then shows as
        // words.
        if (picture.isNull())
            return {};
        entries.append({i, caption, picture});
    }
    return entries;
}

void MenuGallery::setEntries(const QList<Entry> &entries, double scale)
{
    m_entries = entries;
    m_scale = std::max(0.5, scale);
    m_picture = QSizeF();
    // Each cell takes the size of the largest picture, so the grid stays even.
    for (const Entry &e : m_entries)
        m_picture = m_picture.expandedTo(e.picture.deviceIndependentSize());
    m_lit = -1;
    updateGeometry();
    resize(sizeHint());
    update();
}

int MenuGallery::px(double design) const
{
    // The result is rounded and is at least 1. At scale 1.5, Edge 4 gives 6, and a zero picture
    // width still gives 1.
    return std::max(1, int(std::lround(design * m_scale)));
}

QSize MenuGallery::cellSize() const
{
    QFont f = font();
    f.setPixelSize(px(NameSize));
    const QFontMetrics m(f);
    int name = 0;
    for (const Entry &e : m_entries)
        name = std::max(name, m.horizontalAdvance(e.caption));
    // At scale 1, with 32×32 pictures and no name wider than that, a cell is 40×60.
    const int width = std::max(px(m_picture.width()), name) + 2 * px(CellEdge);
    return {width, px(m_picture.height()) + px(NameLine) + 2 * px(CellEdge)};
}

QRect MenuGallery::cellAt(int k) const
{
    const QSize cell = cellSize();
    // Cells run row by row: cell 4 sits in column 1 of row 1.
    return {px(Edge) + (k % Columns) * cell.width(), px(Edge) + (k / Columns) * cell.height(),
            cell.width(), cell.height()};
}

QSize MenuGallery::sizeHint() const
{
    if (m_entries.isEmpty())
        return {0, 0};
    const QSize cell = cellSize();
    const int columns = std::min<int>(Columns, m_entries.size());
    // Rows round up: 4 entries give 3 columns and 2 rows.
    const int rows = (int(m_entries.size()) + Columns - 1) / Columns;
    return {columns * cell.width() + 2 * px(Edge), rows * cell.height() + 2 * px(Edge)};
}

QRect MenuGallery::cellRect(int index) const
{
    // The search is by list index, not grid place, and the two differ once separators have been
    // skipped.
    for (int k = 0; k < m_entries.size(); ++k)
        if (m_entries.at(k).index == index)
            return cellAt(k);
    return {};
}

int MenuGallery::entryAt(QPoint at) const
{
    for (int k = 0; k < m_entries.size(); ++k)
        if (cellAt(k).contains(at))
            return m_entries.at(k).index;
    return -1;
}

QString MenuGallery::caption(int index) const
{
    for (const Entry &e : m_entries)
        if (e.index == index)
            return e.caption;
    return {};
}

void MenuGallery::setLit(int index)
{
    if (index == m_lit)
        return;
    m_lit = index;
    update();
}

void MenuGallery::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f = font();
    f.setPixelSize(px(NameSize));
    p.setFont(f);
    const int line = px(1);
    for (int k = 0; k < m_entries.size(); ++k) {
        const Entry &e = m_entries.at(k);
        const QRect cell = cellAt(k);
        if (e.index == m_lit) {
            p.fillRect(cell, judge::LitLine);
            // The inset fill leaves a border of one design pixel in LitLine.
            p.fillRect(cell.adjusted(line, line, -line, -line), judge::LitFill);
        }
        const QSize picture(px(m_picture.width()), px(m_picture.height()));
        const QRect at(cell.left() + (cell.width() - picture.width()) / 2,
                       cell.top() + px(CellEdge), picture.width(), picture.height());
        // drawImage scales each picture into the common size, which is why smooth scaling is
        // switched on.
        p.drawImage(at, e.picture);
        p.setPen(judge::MenuCaption);
        // An "&" in a name underlines the next letter instead of being drawn.
        p.drawText(QRect(cell.left(), at.bottom() + 1, cell.width(), px(NameLine)),
                   Qt::AlignCenter | Qt::TextShowMnemonic, e.caption);
    }
}

void MenuGallery::mouseMoveEvent(QMouseEvent *event)
{
    setLit(entryAt(event->position().toPoint()));
    event->accept();
}

void MenuGallery::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from reaching the parent widget. The pick waits for the
    // release.
    event->accept();
}

void MenuGallery::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const int index = entryAt(event->position().toPoint());
    // Only a left release over a cell picks. A release in the margins or the empty cells of the
    // last row gives -1 and emits nothing.
    if (event->button() == Qt::LeftButton && index >= 0)
        emit picked(index);
}

void MenuGallery::leaveEvent(QEvent *event)
{
    setLit(-1);
    QWidget::leaveEvent(event);
}
