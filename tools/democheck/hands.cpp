#include "hands.h"

#include "common/forms.h"
#include "common/twips.h"
#include "engine/frmmain.h"
#include "engine/keys.h"
#include "exercise/frmtm.h"
#include "judge/menugallery.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPointer>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

namespace democheck {

namespace {

// What the hands wait for comes in a moment (the window drawn, a menu's
// pick); the limit only ends a check that has gone wrong, so it lies far
// above what a busy machine and a sanitizer build make of the moment.
constexpr int MomentLimitMs = 60'000;

// Notes when any widget of one window is drawn.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    bool painted() const { return m_painted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window may be a page of the program window: its own widgets.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            (watched == m_window || m_window->isAncestorOf(static_cast<QWidget *>(watched))))
            m_painted = true;
        return false;
    }

private:
    QWidget *m_window;
    bool m_painted = false;
};

} // namespace

Qt::KeyboardModifiers modifiersOf(int shift)
{
    Qt::KeyboardModifiers m;
    if (shift & 1)
        m |= Qt::ShiftModifier;
    if (shift & 2)
        m |= Qt::ControlModifier;
    if (shift & 4)
        m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton mouseButtonOf(int button)
{
    return button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton;
}

Qt::Key qtKeyOf(int code)
{
    static const QList<Qt::Key> candidates = [] {
        QList<Qt::Key> k;
        for (int c = Qt::Key_A; c <= Qt::Key_Z; ++c)
            k << Qt::Key(c);
        for (int c = Qt::Key_0; c <= Qt::Key_9; ++c)
            k << Qt::Key(c);
        for (int c = Qt::Key_F1; c <= Qt::Key_F12; ++c)
            k << Qt::Key(c);
        k << Qt::Key_Return << Qt::Key_Delete << Qt::Key_Escape << Qt::Key_Backspace << Qt::Key_Tab
          << Qt::Key_Space << Qt::Key_Home << Qt::Key_End << Qt::Key_Left << Qt::Key_Right
          << Qt::Key_Up << Qt::Key_Down << Qt::Key_PageUp << Qt::Key_PageDown;
        return k;
    }();
    for (Qt::Key k : candidates) {
        if (keys::windowsKeyCode(k) == code)
            return k;
    }
    return Qt::Key(0);
}

QList<QRect> barAreas(const FrmMain *form)
{
    // The bar is 4980 by 3630 design twips, docked with its lower right corner
    // on the window's; minimised it is 810 by 870 at the lower left corner.
    const double w = form->Width();
    const double h = form->Height();
    const TwipsRect full{w - twips::sx(4980), h - twips::sy(3630), twips::sx(4980),
                         twips::sy(3630)};
    const TwipsRect mini{0, h - twips::sy(870), twips::sx(810), twips::sy(870)};
    // And wherever the bar stands now, whatever its size, when there is one.
    QList<QRect> areas = {twips::toPixels(full), twips::toPixels(mini)};
    if (const FrmTm *bar = Forms::peek<FrmTm>())
        areas.append(QRect(bar->pos() - form->pos(), bar->size()));
    return areas;
}

Hands::Hands(QWidget *window) : m_window(window)
{
    m_menuCloser.setSingleShot(true);
    QObject::connect(&m_menuCloser, &QTimer::timeout, [] {
        while (QWidget *p = QApplication::activePopupWidget())
            p->close();
    });
}

QWindow *Hands::win() const
{
    return m_window->window()->windowHandle();
}

QPoint &Hands::lastPosition()
{
    static QPoint last(-1, -1);
    return last;
}

void Hands::moveTo(QPoint p, Qt::KeyboardModifiers mods)
{
    // The keys held go with every move, as with a real mouse.
    QTest::mouseEvent(QTest::MouseMove, win(), Qt::NoButton, mods, p);
    lastPosition() = win()->mapToGlobal(p);
}

void Hands::hoverAt(QPoint p)
{
    // The mouse comes to p from somewhere: a move to where the pointer
    // already is (the same place on the last window too) is no move at all.
    if (win()->mapToGlobal(p) == lastPosition())
        moveTo(p + QPoint(p.x() > 0 ? -1 : 1, 0));
    moveTo(p);
}

void Hands::pressAt(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    QTest::mousePress(win(), button, mods, p);
    lastPosition() = win()->mapToGlobal(p);
}

void Hands::releaseAt(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    QTest::mouseRelease(win(), button, mods, p);
    lastPosition() = win()->mapToGlobal(p);
}

void Hands::clickAt(QPoint p, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    hoverAt(p);
    QTest::mouseClick(win(), button, mods, p);
}

void Hands::doubleClickAt(QPoint p)
{
    hoverAt(p);
    QTest::mouseDClick(win(), Qt::LeftButton, {}, p);
}

void Hands::dragAlong(const QList<QPoint> &path, Qt::MouseButton button, Qt::KeyboardModifiers mods)
{
    if (path.isEmpty())
        return;
    QPoint at = path.first();
    hoverAt(at);
    pressAt(at, button, mods);
    for (const QPoint &next : path.mid(1)) {
        const QPoint d = next - at;
        const int n = qMax(qAbs(d.x()), qAbs(d.y()));
        for (int i = 1; i <= n; ++i)
            moveTo(at + QPoint(d.x() * i / n, d.y() * i / n), mods);
        at = next;
    }
    releaseAt(at, button, mods);
}

bool Hands::pressKey(int windowsKey, int shift)
{
    const Qt::Key key = qtKeyOf(windowsKey);
    if (!key)
        return false;
    QTest::keyClick(win(), key, modifiersOf(shift));
    return true;
}

bool Hands::typeHere(const QString &text)
{
    QWidget *box = QApplication::focusWidget();
    if (!box)
        return false;
    bool latin = true;
    for (QChar c : text)
        latin = latin && c.unicode() < 128;
    if (latin) {
        QTest::keyClicks(box, text);
    } else {
        // Chinese comes from the input method as one committed string.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(box, &commit);
    }
    return true;
}

void Hands::watchMenus(const std::function<bool(QMenu *)> &act)
{
    auto seen = std::make_shared<QList<QPointer<QMenu>>>();
    QTimer *poll = &m_menuPicker;
    poll->disconnect();
    QObject::connect(poll, &QTimer::timeout, m_window, [poll, seen, act] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible() || seen->contains(menu))
            return;
        seen->append(menu);
        if (act(menu))
            poll->stop();
    });
    poll->start(5);
    // Should the pick miss, the menu must not stay open for ever.
    m_menuCloser.start(MomentLimitMs);
}

void Hands::stopMenuPick()
{
    m_menuPicker.stop();
    m_menuCloser.stop();
}

void Hands::rightClickAndPick(QPoint p, Qt::KeyboardModifiers mods, const QStringList &captions)
{
    // Down the path of captions: into each cascading entry by keyboard, and
    // a click on the last entry. An entry not in its menu leaves the menu
    // unpicked (the closer ends it).
    auto depth = std::make_shared<int>(0);
    watchMenus([depth, captions](QMenu *menu) {
        QAction *a = nullptr;
        if (*depth < captions.size()) {
            for (QAction *x : menu->actions()) {
                if (x->isVisible() && !x->isSeparator() && x->text() == captions[*depth]) {
                    a = x;
                    break;
                }
            }
        }
        if (!a) {
            // A sub-menu shown as a gallery: the entry's picture.
            for (QAction *x : menu->actions()) {
                auto *w = qobject_cast<QWidgetAction *>(x);
                auto *gallery = w ? qobject_cast<MenuGallery *>(w->defaultWidget()) : nullptr;
                if (!gallery || !x->isVisible() || *depth + 1 != captions.size())
                    continue;
                for (int i = 0; i <= menufile::MaxEntries; ++i) {
                    if (!gallery->cellRect(i).isEmpty() &&
                        gallery->caption(i) == captions[*depth]) {
                        QTest::mouseClick(gallery, Qt::LeftButton, {},
                                          gallery->cellRect(i).center());
                        return true;
                    }
                }
            }
            return true;
        }
        if (++*depth < captions.size()) {
            menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Right);
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
        return true;
    });
    clickAt(p, Qt::RightButton, mods);
    stopMenuPick();
}

bool Hands::waitUntilDrawn()
{
    // The step's set-up may have run an instant ago with what it posted
    // still undelivered: the window's activation, and the drawing, which is
    // where a line edit places a centred or right-aligned line, so that
    // before it a pointer column names another character than the one the
    // candidate sees there. Ask for the window to be drawn and wait until it
    // is.
    PaintWatch watch(m_window);
    m_window->update();
    return QTest::qWaitFor([&watch] { return watch.painted(); }, MomentLimitMs);
}

} // namespace democheck
