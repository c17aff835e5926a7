/*
 * Builds step-file test data and opens the simulated window on a one-question exercise;
 * openOneQuestion writes the step file through setOneQuestion before showing FrmMain.
 */
#include "testrecords.h"

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "engine/frmmain.h"

#include <QImage>
#include <QTest>

#include "testwait.h"

QString makeRecord(std::initializer_list<std::pair<int, QString>> fields)
{
    QString line(214, u'0');
    for (const auto &[column, text] : fields)
        line.replace(column - 1, text.size(), text);
    return line;
}

bool writePng(const QString &path, QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

bool setOneQuestion(const QStringList &steps)
{
    auto &ex = app().ex;
    if (!gbk::writeLines(ex.StepFileName, steps))
        return false;
    ex.QuestionCount = 1;
    ex.QuestionFirstLine[1] = 1;
    ex.CurQuestion = 1;
    ex.CurStep = 1;
    return true;
}

FrmMain *openOneQuestion(const QStringList &steps)
{
    if (!setOneQuestion(steps))
        return nullptr;
    FrmMain *form = Forms::get<FrmMain>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form, testwait::FarAboveLoadMs))
        return nullptr;
    form->activateWindow();
    // Offscreen may not report it.
    (void)QTest::qWaitForWindowActive(form, testwait::FarAboveLoadMs);
    // CurStep is put back to 1 right before setData lays the form out on it.
    app().ex.CurStep = 1;
    form->setData();
    return form;
}
