#pragma once

#include <QPointer>
#include <QWidget>

// The program's one main window. The forms that replace one another (the
// splash, the home page, the log-on, the simulated window, the
// demonstration, the score report) are its pages: a page shown becomes the
// window's content, and the window takes the page's place, size, state,
// title and icon. A change of page is no change of the window that has the
// keyboard, so the window manager never sees the program without one in
// the middle of a change. Every other window of the program (the question
// bar, the picture window, the dialogs) belongs to it: above it, never
// above other programs, minimised and restored with it.
//
// A page keeps its own place in screen coordinates (pos() and geometry()
// read as a window's): it sits in a host that the window shifts by its own
// place, so the page stands at the window's origin.
class ProgramWindow : public QWidget
{
    Q_OBJECT
public:
    // The window, made on first use (an application object must exist).
    static ProgramWindow *instance();
    // The window when it exists; never makes it.
    static ProgramWindow *existing();

    // The window another window of the program belongs to: the program
    // window while it is shown, else none (a box before any page).
    static QWidget *owner();

    // The parent of every page.
    QWidget *pageHost() const { return m_host; }
    // The page shown on top, while one is shown.
    QWidget *currentPage() const { return m_current; }

    // A page was shown or hidden (SimForm calls these).
    void pageShown(QWidget *page);
    void pageHidden(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ProgramWindow();
    // The window takes the page's place, size, state, title and icon.
    void adopt(QWidget *page);
    // The page follows the window the window system placed or sized.
    void followWindow();
    // The host shifts so that the page at its place stands at the origin.
    void placeHost(const QRect &pageRect);
    // The place on the screen of a page: its geometry, less the shift of a
    // page that stands partly left of or above the screen's origin.
    QRect placeOf(QWidget *page) const;
    // The page shown on top among those left, or nullptr.
    QWidget *topPage() const;
    void hideWhenNoPageLeft();
    void pageGone();
    void takeOwnedWindowsAlong();

    QWidget *m_host = nullptr;
    QPointer<QWidget> m_current;
    bool m_syncing = false;
    // Where a page in the normal state stands once the window system has
    // taken the window out of a state it placed it in.
    QRect m_restoreTo;
    // A page whose place lies partly left of or above the screen's origin
    // stands that far right and down in the host, whose children show only
    // at coordinates of zero and more.
    QPointer<QWidget> m_shifted;
    QPoint m_shift;
};
