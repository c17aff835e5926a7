// Faults found in a second reading of the answer judges, each held by the
// case that would have caught it.

#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/picturebox.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString record(std::initializer_list<std::pair<int, QString>> fields)
{
    QString line(214, u'0');
    for (const auto &[column, text] : fields)
        line.replace(column - 1, text.size(), text);
    return line;
}

} // namespace

class TstJudgeReview : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hintFrameColours();

private:
    FrmMain *open(const QStringList &steps);

    QTemporaryDir m_dir;
};

void TstJudgeReview::init()
{
    resetAppState();
    steps::dropStepTextCache();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    const QString data = m_dir.path() + QStringLiteral("/data/");
    QDir().mkpath(data);
    app().cfg.DataDir = data;
    app().cfg.ProgramDir = m_dir.path();
    QImage screen(QSize(1024, 600), QImage::Format_RGB32);
    screen.fill(Qt::white);
    QVERIFY(screen.save(data + "300000.mxy", "PNG"));
    QVERIFY(gbk::writeLines(data + "288890.mxy", {QStringLiteral("001文本")}));
    app().ex.StepTextFileName = data + "288890.mxy";
    app().ex.StepFileName = data + "288820.mxy";
}

void TstJudgeReview::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
}

FrmMain *TstJudgeReview::open(const QStringList &steps)
{
    auto &ex = app().ex;
    if (!gbk::writeLines(ex.StepFileName, steps))
        return nullptr;
    ex.QuestionCount = 1;
    ex.QuestionFirstLine[1] = 1;
    ex.CurQuestion = 1;
    ex.CurStep = 1;
    FrmMain *form = Forms::get<FrmMain>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        return nullptr;
    form->setData();
    return form;
}

void TstJudgeReview::hintFrameColours()
{
    // The frame of the column-86 pick and the frame in a pop-up panel are
    // magenta, so that they can be told from the red frame of the others.
    FrmMain *f = open({record({{8, "9999"}})});
    QVERIFY(f);
    QCOMPARE(f->ShapeMenu->borderColor(), QColor(255, 0, 0));
    QCOMPARE(f->ShapeMenu2->borderColor(), QColor(255, 0, 255));
    QCOMPARE(f->Shape1J->borderColor(), QColor(255, 0, 255));
}

QTEST_MAIN(TstJudgeReview)
#include "tst_judge_review.moc"
