#pragma once

#include "common/forms.h"

#include <QTimer>

#include <functional>

// Runs action once a window of type T is shown, from whatever event loop
// runs then (a modal window's own loop included): the way a test answers a
// modal window that the code under test opens and waits on. The returned
// watch can be deleted to give up waiting.
template <class T> QTimer *whenShown(QObject *context, std::function<void(T *)> action)
{
    auto *poll = new QTimer(context);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, context, [poll, action] {
        T *w = Forms::peek<T>();
        if (!w || !w->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(w);
    });
    poll->start();
    return poll;
}
