#pragma once

#include "judge/menufile.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

// A sub-menu whose entries the question set gives pictures for shows them as
// the editor's galleries do: a grid of the pictures, each entry's name under
// its picture, the cell under the pointer lit as the drop-downs' entries
// light. A cell keeps the index its entry has in the word list, so a pick
// there is judged as a pick of the entry.
class MenuGallery : public QWidget
{
    Q_OBJECT
public:
    struct Entry
    {
        int index = 0;
        QString caption;
        QImage picture;
    };

    explicit MenuGallery(QWidget *parent = nullptr);

    // The entries of a sub-menu's list with their pictures, from the folder
    // and extension of the window's tool pictures; empty unless every entry
    // (separators aside) has a picture that reads, and then the list stays
    // a list of words.
    static QList<Entry> entriesWithPictures(const menufile::MenuList &list,
                                            const QString &toolPicDir, const QString &picExt,
                                            int block, int group, int position);

    // Shows these entries at the window's scale; nothing lit.
    void setEntries(const QList<Entry> &entries, double scale);
    bool isEmpty() const { return m_entries.isEmpty(); }
    // The cell (picture and name) of the entry with this index, in the
    // gallery's pixels; empty when no cell shows it.
    QRect cellRect(int index) const;
    // The index of the entry whose cell lies at `at`, or -1.
    int entryAt(QPoint at) const;
    QString caption(int index) const;
    void setLit(int index);
    int lit() const { return m_lit; }

    QSize sizeHint() const override;

signals:
    void picked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int px(double design) const;
    QSize cellSize() const;
    QRect cellAt(int k) const;

    QList<Entry> m_entries;
    QSizeF m_picture;
    double m_scale = 1;
    int m_lit = -1;
};
