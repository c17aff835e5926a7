#include "forms.h"

#include "common/keyboardowner.h"
#include "common/programwindow.h"
#include "platform/clickguard.h"

#include <QApplication>

namespace {

// A window made with no parent belongs to the program window: the window
// manager keeps it above that window, never above other programs, and
// minimises and restores it with that window.
QWidget *ownerFor(QWidget *parent, Qt::WindowFlags flags)
{
    if (parent || !(flags & Qt::Window) || !qApp)
        return parent;
    return ProgramWindow::instance();
}

} // namespace

SimForm::SimForm(QWidget *parent, Qt::WindowFlags flags) : QWidget(ownerFor(parent, flags), flags)
{
    // Any window of the program can open under the pointer (a practice, a
    // report, a box follows a click): the rest of the gesture that opened it
    // does nothing on it, whichever window that is.
    platform::guardOpeningClicks(this);

    // Whether the candidate turned to another program is known only from
    // the first window on.
    keyboardowner::watch();
}

SimForm::SimForm(PageTag) : QWidget(ProgramWindow::instance()->pageHost()), m_page(true)
{
    platform::guardOpeningClicks(this);
    keyboardowner::watch();
    // A page is shown by its own show(), as a window would be.
    QWidget::setVisible(false);
}

void SimForm::setVisible(bool visible)
{
    const bool wasHidden = isHidden();
    QWidget::setVisible(visible);
    if (!m_page) {
        // A window of the program that appears while the candidate works in
        // another program stays behind that program, with the window it
        // belongs to (the window manager puts a new window on top).
        if (visible && wasHidden && isWindow() && parentWidget() && !isModal() &&
            keyboardowner::candidateTurnedAway())
            lower();
        return;
    }
    if (ProgramWindow *window = ProgramWindow::existing()) {
        if (visible)
            window->pageShown(this);
        else if (!wasHidden)
            window->pageHidden(this);
    }
}

std::unordered_map<std::type_index, QPointer<SimForm>> &Forms::registry()
{
    static std::unordered_map<std::type_index, QPointer<SimForm>> map;
    return map;
}

bool Forms::unloadSlot(std::type_index key)
{
    auto it = registry().find(key);
    if (it == registry().end() || it->second.isNull())
        return true;
    SimForm *form = it->second.data();
    if (!form->queryUnload())
        return false;
    it->second.clear();
    form->formUnload();
    form->hide();
    form->deleteLater();
    return true;
}

void Forms::unloadAll()
{
    for (auto &entry : registry()) {
        if (SimForm *form = entry.second.data()) {
            entry.second.clear();
            form->formUnload();
            form->hide();
            form->deleteLater();
        }
    }
}
