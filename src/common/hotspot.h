#pragma once

#include <QCursor>
#include <QString>
#include <QWidget>

// An invisible label laid over a picture: it paints nothing (or only its
// caption, when it has one) and reports the mouse the way the simulated
// window's judges expect. Button is 1 left, 2 right, 4 middle; Shift is
// 1 Shift, 2 Ctrl, 4 Alt; X and Y are twips from the control's top-left
// corner. After a press the moves and the release keep coming to the pressed
// control (Qt's implicit grab). A click is reported only when the press and
// the release fall on the same control.
class HotSpot : public QWidget
{
    Q_OBJECT
public:
    explicit HotSpot(QWidget *parent = nullptr, int index = 0);

    int index() const { return m_index; }

    // The caption, always shown as plain text; empty paints nothing.
    void setCaption(const QString &text);
    QString caption() const { return m_caption; }
    void setCaptionColor(const QColor &color);

    // Pointer shape by number: 0 default, 1..15 the standard pointers,
    // 99 the custom pointer given with setCustomPointer.
    void setMousePointer(int number);
    int mousePointer() const { return m_pointer; }
    void setCustomPointer(const QCursor &cursor);

    // Standard pointer numbers to Qt cursor shapes (0 and unknown: arrow).
    static Qt::CursorShape cursorShape(int number);
    // Button and Shift values of a Qt event.
    static int buttonValue(Qt::MouseButtons buttons);
    static int shiftValue(Qt::KeyboardModifiers modifiers);

signals:
    void mouseDown(int index, int button, int shift, double x, double y);
    void mouseMove(int index, int button, int shift, double x, double y);
    void mouseUp(int index, int button, int shift, double x, double y);
    void click(int index);
    void dblClick(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void applyPointer();

    int m_index = 0;
    QString m_caption;
    QColor m_captionColor = Qt::black;
    int m_pointer = 0;
    QCursor m_custom;
    bool m_hasCustom = false;
    bool m_afterDouble = false; // the release of a double-click's second press
};
