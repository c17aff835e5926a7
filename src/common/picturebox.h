#pragma once

#include "hotspot.h"
#include "picturefile.h"

#include <QDateTime>
#include <QImage>
#include <QPixmap>

// An image or picture box of a simulated window: shows its picture at its
// natural size from the top-left corner and reports the mouse like a hot spot.
class PictureBox : public HotSpot
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr, int index = 0);

    // source names the file the picture came from (with its time), so that
    // loading the same unchanged file again can be skipped; empty for a
    // picture made in memory.
    void setPicture(const QImage &image, const QString &source = QString(),
                    const QDateTime &sourceTime = QDateTime());
    void clearPicture();
    bool showsFile(const QString &source, const QDateTime &sourceTime) const;
    bool hasPicture() const { return !m_pixmap.isNull(); }
    const QPixmap &picture() const { return m_pixmap; }
    // The cells the picture names (a gallery drawn in it), in points.
    const QList<picturefile::NamedCell> &namedCells() const { return m_cells; }
    // In points: a picture of more pixels per point shows at this size.
    QSize pictureSize() const { return m_pixmap.deviceIndependentSize().toSize(); }
    // Fills the area the picture does not cover (invalid: left see-through).
    void setBackground(const QColor &color);
    // A picture box (not an image) takes the keyboard focus when it is
    // pressed itself; a press on a label lying over it leaves the focus
    // where it was, since labels never hold the focus.
    void setTakesFocusOnPress(bool on) { m_takesFocus = on; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    QList<picturefile::NamedCell> m_cells;
    QString m_source;
    QDateTime m_sourceTime;
    QColor m_background;
    bool m_takesFocus = false;
};

// A frame drawn on top of a window (the red hint frames, the rubber band):
// it never takes the mouse.
class FrameShape : public QWidget
{
    Q_OBJECT
public:
    explicit FrameShape(QWidget *parent = nullptr, const QColor &color = QColor(255, 0, 0),
                        int thickness = 2);
    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_color; }
    void setDashed(bool dashed);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    int m_thickness;
    bool m_dashed = false;
};
