#pragma once

#include <QLabel>
#include <QLineF>
#include <QWidget>

#include <array>

// The elements the demonstration window draws over its screen: the arrow
// pointer, separator lines and the labels of its drawn menus. Positions are
// twips of the window's screen (already scaled), turned into pixels here.

// The arrow pointer: the outline LPoint(0..7) in front of the fill
// LPoinB(0..5). It is one widget as large as the arrow, so a move repaints
// only the area the arrow leaves and the area it enters.
class ArrowPointer : public QWidget
{
    Q_OBJECT
public:
    explicit ArrowPointer(QWidget *parent = nullptr);

    std::array<QLineF, 8> LPoint;
    std::array<QLineF, 6> LPoinB;

    // Places the widget on the lines' bounding box and repaints.
    void linesChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A straight line (the separators of the drawn menus). X1, Y1, X2, Y2 are
// kept as set; the widget covers the line.
class LineShape : public QWidget
{
    Q_OBJECT
public:
    explicit LineShape(QWidget *parent = nullptr, const QColor &color = QColor(192, 192, 192));

    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    void setLine(double x1, double y1, double x2, double y2);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    QColor m_color;
};

// A label of the demonstration window. It takes the mouse, so that a
// double-click on it does not reach the screen beneath (only a double-click
// on the bare screen stops the demonstration). An "&" in a menu caption
// underlines the next character, as a menu shows its access keys.
class DemoLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DemoLabel(QWidget *parent = nullptr);

    // Plain caption (as a hint line shows it) or a menu caption.
    void setMenuCaption(const QString &caption);
    QString caption() const { return m_caption; }
    void setOpaque(const QColor &background);

    // The caption with its access key underlined, as rich text.
    static QString menuCaptionHtml(const QString &caption);

    // Wraps a plain caption at the label's width with lines this many
    // pixels apart (the design's line of the window font), whatever the
    // font's own line spacing; 0 paints as a plain label.
    void setLinePitch(double pixels);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    double m_pitch = 0;
};
