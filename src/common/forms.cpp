#include "forms.h"

#include "common/keyboardowner.h"
#include "platform/clickguard.h"

SimForm::SimForm(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // Any window of the program can open under the pointer (a practice, a
    // report, a box follows a click): the rest of the gesture that opened it
    // does nothing on it, whichever window that is.
    platform::guardOpeningClicks(this);

    // Whether the candidate turned to another program is known only from
    // the first window on.
    keyboardowner::watch();
}

std::unordered_map<std::type_index, QPointer<SimForm>> &Forms::registry()
{
    static std::unordered_map<std::type_index, QPointer<SimForm>> map;
    return map;
}

bool Forms::unloadSlot(std::type_index key, bool givingWay)
{
    auto it = registry().find(key);
    if (it == registry().end() || it->second.isNull())
        return true;
    SimForm *form = it->second.data();
    if (!form->queryUnload())
        return false;
    it->second.clear();
    form->formUnload();
    if (givingWay) {
        keyboardowner::giveWay(form, true);
        return true;
    }
    form->hide();
    form->deleteLater();
    return true;
}

void Forms::unloadAll()
{
    keyboardowner::endGivingWay();
    for (auto &entry : registry()) {
        if (SimForm *form = entry.second.data()) {
            entry.second.clear();
            form->formUnload();
            form->hide();
            form->deleteLater();
        }
    }
}
