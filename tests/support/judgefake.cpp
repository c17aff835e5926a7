/*
 * Builds fixed-width step records for tests, and implements a fake judge host that walks a list of
 * such records. record() gives the current step's text, while doNext and goStep move the step and
 * raise the serial. showContextMenu reports whether the menu's handler moved the step or closed
 * the window. Most calls also append a short token to log, so a test can compare what happened and
 * in what order.
 */
#include "judgefake.h"

#include "common/textrules.h"

QString makeRecord(std::initializer_list<std::pair<int, QString>> fields, int length)
{
    // Columns are 1-based: the field {5, "AB"} overwrites indices 4 and 5. A field running past
    // the end first grows the record with '0' padding.
    QString r(length, u'0');
    for (const auto &[column, text] : fields) {
        if (column - 1 + text.size() > r.size())
            r.resize(column - 1 + text.size(), u'0');
        r.replace(column - 1, text.size(), text);
    }
    return r;
}

QString FakeJudgeHost::record() const
{
    // step is 1-based. Outside 1..m_steps.size() there is no record, and an empty string comes
    // back.
    if (step < 1 || step > m_steps.size())
        return QString();
    return m_steps.at(step - 1);
}

void FakeJudgeHost::doNext()
{
    log << QStringLiteral("next");
    openIndex = -1;
    popup = 0;
    // "9999" in the four characters that textrules::Mid takes at 8 ends the question: next is
    // logged, but step and serial stay.
    if (textrules::Mid(record(), 8, 4) == QLatin1String("9999"))
        return;
    ++step;
    ++serial;
}

void FakeJudgeHost::goStep(QChar jump)
{
    log << QStringLiteral("go:") + jump;
    // '0' is logged with no move and no serial change.
    if (jump == u'0')
        return;
    step = textrules::jumpStep(jump);
    ++serial;
}

bool FakeJudgeHost::showContextMenu()
{
    log << QStringLiteral("menu:%1").arg(group);
    const quint64 before = serial;
    if (onMenu)
        onMenu(*this);
    // Comparing serials shows whether onMenu moved the step. The result is false when it did, or
    // when the window is set as gone.
    return !windowGoneAfterMenu && serial == before;
}

void FakeJudgeHost::openPopupPanel(const QString &tool4, double left, double top, bool fit)
{
    log << QStringLiteral("panel:%1@%2,%3%4")
               .arg(tool4)
               .arg(left)
               .arg(top)
               .arg(fit ? QStringLiteral(",fit") : QString());
}
