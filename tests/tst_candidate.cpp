// A scripted candidate: answers every question of the sample bank on the
// simulated window with real mouse and key events, after one wrong try per
// step that must leave the step where it is.

#include "common/appstate.h"
#include "common/hotspot.h"
#include "common/picturebox.h"
#include "common/forms.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "judge/paneljudge.h"
#include "common/twips.h"
#include "samplebank/art.h"
#include "samplebank/layoutsource.h"
#include "samplebank/questionkit.h"
#include "samplebank/ribbonnames.h"

#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "candidate.h"
#include "exercisefixture.h"
#include "testwait.h"

using candidate::Route;
using exercisefixture::SampleQuestion;
using textrules::Mid;
using textrules::ValInt;

class TstCandidate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void everyQuestionShowsItsResult();
    void panelsShowTheirOwnEntries();
    void init();
    void cleanup();
    void answerEveryQuestion_data();
    void answerEveryQuestion();
    void selectsTextAsSoonAsTheStepIsLaidOut();
    void shadowIsAPickAmongThePresets();
    void takesTheEditorsOtherWays_data();
    void takesTheEditorsOtherWays();

private:
    // q's first step laid out in the shown window.
    void openQuestion(const SampleQuestion &q);

    QTemporaryDir m_dir;
    QList<SampleQuestion> m_questions;
    FrmMain *m_form = nullptr;
};

void TstCandidate::initTestCase()
{
    QVERIFY(exercisefixture::setUpSampleInstallation(m_dir));
    m_questions = exercisefixture::sampleQuestions();
    QVERIFY(m_questions.size() >= 40);
}

// What a step shows: its screen and overlay pictures ("888888" keeps the
// picture the step before showed).
QStringList shownPictures(const QStringList &records, int upTo)
{
    QStringList shown(7);
    for (int i = 0; i <= upTo && i < records.size(); ++i) {
        const StepRecord rec(records[i]);
        if (rec.screenId() != QLatin1String("888888"))
            shown[0] = rec.screenId();
        for (int k = 1; k <= 6; ++k) {
            const QString id = rec.imageId(k);
            if (id == QLatin1String("000000") || ValInt(id) == 0)
                shown[k].clear();
            else if (id != QLatin1String("888888"))
                shown[k] = id;
        }
    }
    return shown;
}

void TstCandidate::everyQuestionShowsItsResult()
{
    // The end of a question shows what the candidate's actions did: its
    // screen is not the one the question started on, or a picture (a dialog
    // the question opens) stands on it that did not at the start. A picture
    // that only goes away, such as a tag, shows no result. Only what the
    // editor itself shows nothing of ends as it started: a copy (the
    // clipboard shows nowhere), a save of a presentation that has its name,
    // a layout whose boxes all keep their text, a dialog confirmed on the
    // values already in force or a change declined, the settings of a show that only a show
    // shows (its set-up, a custom show defined), what leaves the editor
    // (a print, an export), and an action of an object, which only a show
    // plays.
    const QStringList showsNothing = {
        QStringLiteral("复制"), QStringLiteral("保存演示文稿"), QStringLiteral("版式改为“空白”"),
        QStringLiteral("保持不变"), QStringLiteral("设置放映方式"),
        QStringLiteral("新建一个名为“精简版”的自定义放映"), QStringLiteral("“打印”对话框"),
        QStringLiteral("导出为PDF"), QStringLiteral("创建讲义"), QStringLiteral("不保留"),
        QStringLiteral("“操作设置”")};
    QStringList unchanged;
    for (const SampleQuestion &q : m_questions) {
        if (std::any_of(showsNothing.begin(), showsNothing.end(),
                        [&q](const QString &what) { return q.task.contains(what); }))
            continue;
        const QStringList first = shownPictures(q.records, 0);
        const QStringList end = shownPictures(q.records, int(q.records.size()) - 1);
        bool shows = end[0] != first[0];
        for (int k = 1; k <= 6; ++k)
            shows = shows || (!end[k].isEmpty() && !first.contains(end[k]));
        if (!shows)
            unchanged << QStringLiteral("u%1q%2 %3").arg(q.unit).arg(q.number).arg(q.family);
    }
    QVERIFY2(unchanged.isEmpty(), qPrintable(QStringLiteral("end as they started: ") +
                                             unchanged.join(QStringLiteral("; "))));
}

void TstCandidate::panelsShowTheirOwnEntries()
{
    // Every drop-down a candidate can open (from a hot spot placed on a main
    // tab or the shape format tab, a fixed button, or a pop-up a question
    // uses), and every sub-menu its entries open, names its own entries and
    // draws its cells as what they are, not spare words and plain tiles.
    QSet<int> popups;
    for (const SampleQuestion &q : m_questions) {
        for (const QString &r : q.records) {
            for (int i = 1; i <= 4; ++i) {
                const QString d = StepRecord(r).descriptor(i);
                if (d.startsWith(u'H') && ValInt(Mid(d, 2, 4)) >= 2000)
                    popups.insert(ValInt(Mid(d, 2, 4)));
            }
        }
    }
    const auto placed = [](int tab, int index) {
        for (const auto &h : samplebank::layoutsource::tabHotSpots(tab)) {
            if (h.index == index && h.twips.width() > 1 && h.twips.left() >= 0)
                return true;
        }
        return false;
    };
    const auto check = [](int key, bool subMenu,
                          const QList<samplebank::layoutsource::HotSpot> &items,
                          QStringList *missing) {
        int entries = 0;
        bool cells = false;
        // an entry below the panel's picture is out of the candidate's reach
        const int bottom = (subMenu ? samplebank::art::level2Panel(key, items)
                                    : samplebank::art::level1Panel(key, items))
                               .height() *
                           15;
        for (const auto &h : items) {
            if (h.twips.width() <= 0 || h.twips.left() < 0 || h.twips.top() < 0 ||
                h.twips.top() >= bottom)
                continue;
            const bool cell =
                (!subMenu && key == 86) ? h.index >= 12 : h.twips.width() < h.twips.height() * 2;
            // a row that carries a section's caption is no entry
            if (!subMenu && !cell && samplebank::art::itemName(key, items, h.index).isEmpty())
                continue;
            cells = cells || cell;
            entries += cell ? 0 : 1;
        }
        const QString name =
            QString::number(key) + (subMenu ? QStringLiteral(" (sub-menu)") : QString());
        if (entries > samplebank::names::listCount(key, subMenu))
            *missing << name + QStringLiteral(": entries");
        if (cells && samplebank::names::cellKind(key, subMenu) == samplebank::names::Cell::Swatch)
            *missing << name + QStringLiteral(": cells");
    };
    QStringList missing;
    const QList<int> subMenus = samplebank::layoutsource::level2Keys();
    for (int key : samplebank::layoutsource::level1Keys()) {
        const int tab = key / 100;
        const bool reachable = key == 86 || key == 91 || key == 96 || popups.contains(key) ||
                               (key < 2000 && (tab <= 8 || tab == 11) && placed(tab, key % 100));
        if (!reachable)
            continue;
        check(key, false, samplebank::layoutsource::level1Items(key), &missing);
        for (int sub : subMenus) {
            const QString code = QStringLiteral("%1").arg(sub, 6, 10, QChar(u'0'));
            if (sub / 100 == key && judge::opensSubMenu(code))
                check(sub, true, samplebank::layoutsource::level2Items(sub), &missing);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral("; "))));
}

void TstCandidate::init()
{
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
}

void TstCandidate::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
    m_form = nullptr;
}

void TstCandidate::openQuestion(const SampleQuestion &q)
{
    m_form = exercisefixture::openInstalledStep(m_dir.path(), q.unit, q.number, 1);
    QVERIFY(m_form);
}

void TstCandidate::answerEveryQuestion_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("variant");
    for (int i = 0; i < m_questions.size(); ++i) {
        const SampleQuestion &q = m_questions[i];
        // A question offers as many variants as its most varied step has ways.
        int variants = 1;
        for (const QString &r : q.records)
            variants = qMax(variants, int(candidate::routesOf(StepRecord(r)).size()));
        for (int v = 0; v < variants; ++v) {
            const QString name = QStringLiteral("u%1q%2 %3%4")
                                     .arg(q.unit)
                                     .arg(q.number, 2, 10, QChar(u'0'))
                                     .arg(q.family)
                                     .arg(v ? QStringLiteral(" (way %1)").arg(v + 1) : QString());
            QTest::newRow(qPrintable(name)) << i << v;
        }
    }
}

void TstCandidate::answerEveryQuestion()
{
    QFETCH(int, index);
    QFETCH(int, variant);
    const SampleQuestion &q = m_questions[index];
    openQuestion(q);
    if (QTest::currentTestFailed())
        return;
    auto &ex = app().ex;
    candidate::Candidate hands(m_form);
    hands.setVariant(variant);

    QSet<int> triedWrong;
    QHash<int, int> visits;
    for (int actions = 0; actions < 30; ++actions) {
        const StepRecord rec = m_form->record();
        const int step = ex.CurStep;
        if (rec.actionCode() == QLatin1String("9999"))
            break;
        const QString where = QStringLiteral("step %1 (%2)").arg(step).arg(rec.actionCode());
        const QString shotName = variant ? QString()
                                         : QStringLiteral("u%1q%2s%3")
                                               .arg(q.unit)
                                               .arg(q.number, 2, 10, QChar(u'0'))
                                               .arg(step);
        hands.setShotName(shotName);
        candidate::saveShot(m_form, shotName);
        if (!triedWrong.contains(step)) {
            triedWrong.insert(step);
            hands.tryWrong(rec);
            if (QTest::currentTestFailed())
                qWarning("%s", qPrintable(where));
            if (QTest::currentTestFailed() || ex.CurStep != step)
                continue; // the back hot spot moved back: answer from there
        }
        const QList<Route> routes = candidate::routesOf(rec);
        QVERIFY2(!routes.isEmpty(), qPrintable(where + ": no way to answer"));
        // A way that jumps back to a step is not taken again there: the
        // next of the step's ways is, so that the question comes to its end.
        const int visit = visits[step]++;
        const Route route =
            routes[(qMin(variant, int(routes.size()) - 1) + visit) % int(routes.size())];
        const int landing = candidate::landingOf(route, rec, step, m_form);
        const quint64 gen = m_form->layoutGeneration();
        QString why;
        const bool done = hands.perform(route, rec, &why);
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(where));
        QVERIFY2(done, qPrintable(where + ": " + why));
        QVERIFY2(m_form->layoutGeneration() != gen,
                 qPrintable(where +
                            QStringLiteral(": the answer was not taken (way %1)").arg(int(route))));
        QVERIFY2(ex.CurStep == landing,
                 qPrintable(where + QStringLiteral(": way %1 landed on step %2, its jump names %3")
                                        .arg(int(route))
                                        .arg(ex.CurStep)
                                        .arg(landing)));
    }
    QCOMPARE(m_form->record().actionCode(), QStringLiteral("9999"));
    QVERIFY(ex.QuestionState[q.number] & 4);
    QVERIFY(m_form->LblSuccess->isVisible());
}

void TstCandidate::selectsTextAsSoonAsTheStepIsLaidOut()
{
    // A text-selection step answered the moment it is laid out, before the
    // window has repainted (a candidate quick on a busy machine, or the
    // test's own wait ending right after the set-up): the candidate still
    // aims at the text where the box shows it, not where the box drew the
    // question before.
    int tried = 0;
    for (const SampleQuestion &q : m_questions) {
        for (int s = 0; s < q.records.size(); ++s) {
            const StepRecord rec(q.records[s]);
            if (rec.actionCode() != QLatin1String("0023"))
                continue;
            const QString where =
                QStringLiteral("u%1q%2 step %3").arg(q.unit).arg(q.number).arg(s + 1);
            // The window shows the question before (the next for the first).
            m_form = exercisefixture::openInstalledStep(
                m_dir.path(), q.unit, q.number > 1 ? q.number - 1 : q.number + 1, 1);
            QVERIFY(m_form);
            m_form->grab();
            auto &ex = app().ex;
            ex.CurQuestion = q.number;
            ex.CurStep = s + 1;
            m_form->setData();
            candidate::Candidate hands(m_form);
            const int landing = candidate::landingOf(Route::Select, rec, s + 1, m_form);
            const quint64 gen = m_form->layoutGeneration();
            QString why;
            QVERIFY2(hands.perform(Route::Select, rec, &why), qPrintable(where + ": " + why));
            QVERIFY2(m_form->layoutGeneration() != gen,
                     qPrintable(where + ": the selection was not taken"));
            QVERIFY2(ex.CurStep == landing, qPrintable(where + ": landed elsewhere"));
            Forms::unloadAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++tried;
        }
    }
    QVERIFY(tried > 0);
}

void TstCandidate::shadowIsAPickAmongThePresets()
{
    // The shape format dialog's 阴影 page sets a shadow as the editor's
    // does: its 预设 button drops the gallery down, and the first 外部
    // shadow ends the question. What takes nothing: the button's place
    // while another tab's page is in front, where a box to tick would
    // stand on the page, another shadow of the gallery.
    const auto found =
        std::find_if(m_questions.cbegin(), m_questions.cend(), [](const SampleQuestion &q) {
            return q.task.contains(QStringLiteral("“阴影”选项卡")) &&
                   q.task.contains(QStringLiteral("“预设”"));
        });
    QVERIFY(found != m_questions.cend());
    const SampleQuestion &q = *found;
    openQuestion(q);
    if (QTest::currentTestFailed())
        return;
    auto &ex = app().ex;
    candidate::Candidate hands(m_form);
    // design pixels of the screen to the window's
    const auto at = [this](const QRect &design) {
        const QRect px = twips::toPixels(twips::scaled(design.x() * 15, design.y() * 15,
                                                       design.width() * 15, design.height() * 15));
        return m_form->PicMain->mapTo(m_form, px.center());
    };
    const auto picture = [](const StepRecord &rec, int k) {
        return QPoint(rec.imageLeft(k) / 15, rec.imageTop(k) / 15);
    };
    QString why;
    QVERIFY2(hands.perform(Route::Ribbon1, m_form->record(), &why), qPrintable(why));
    QCOMPARE(ex.CurStep, 2);

    // The dialog opens on 填充.
    const QPoint dialog = picture(m_form->record(), 1);
    const QPoint button = at(samplebank::kit::ShadowPresetButton.translated(dialog));
    hands.lookAtScreen();
    hands.clickAt(button);
    QCOMPARE(ex.CurStep, 2);
    hands.clickOn(m_form->LblXXK[3]);
    QCOMPARE(ex.CurStep, 2);
    hands.lookAtScreen();
    hands.clickAt(at(QRect(dialog + QPoint(30, 72), QSize(120, 26))));
    QCOMPARE(ex.CurStep, 2);
    hands.clickAt(button);
    QCOMPARE(ex.CurStep, 3);

    // The gallery, dropped down under the button.
    QVERIFY(m_form->Image2->isVisible());
    const QPoint gallery = picture(m_form->record(), 2);
    hands.lookAtScreen();
    for (const auto &[group, cell] : {std::pair(1, 1), std::pair(2, 0), std::pair(0, 0)}) {
        hands.clickAt(at(samplebank::art::shadowPresetCell(group, cell).translated(gallery)));
        QVERIFY2(ex.CurStep == 3,
                 qPrintable(QStringLiteral("group %1 cell %2 taken").arg(group).arg(cell)));
    }
    hands.clickAt(at(samplebank::art::shadowPresetCell(1, 0).translated(gallery)));
    QCOMPARE(m_form->record().actionCode(), QStringLiteral("9999"));
    QVERIFY(ex.QuestionState[q.number] & 4);
    QVERIFY(!m_form->Image2->isVisible());
    QVERIFY(m_form->LblSuccess->isVisible());
}

// Ways the editor takes to the same end as the one a task names: each,
// done with a candidate's events, ends the question. A key with the keys
// held; or, on a ribbon hot spot (a right-click on what the step's target
// covers when the row names no hot spot), a click that opens a drop-down,
// then the click on its entry named.
void TstCandidate::takesTheEditorsOtherWays_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("key"); // Windows key number, 0: none
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("hotSpot"); // ribbon hot spot to click, 0: a right-click
    QTest::addColumn<int>("tool");    // the drop-down that opens, 0: the click is the command
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("reached"); // the step the way leads to, 0: the question's end
    QTest::newRow("u3q15 Shift+F5: a show from the current slide")
        << 3 << 15 << 116 << 1 << 0 << 0 << QString() << 0;
    QTest::newRow("u3q20 Ctrl+S: save") << 3 << 20 << 83 << 2 << 0 << 0 << QString() << 0;
    QTest::newRow("u1q19 替换's arrow, then 替换...")
        << 1 << 19 << 0 << 0 << 59 << 159 << QStringLiteral("替换...") << 0;
    QTest::newRow("u2q12 a click on the name of 置于顶层")
        << 2 << 12 << 0 << 0 << 0 << 2303 << QStringLiteral("置于顶层") << 0;
    QTest::newRow("u1q18 the quick-access 保存") << 1 << 18 << 0 << 0 << 87 << 0 << QString() << 0;
    // the first slide is the current one: the show starts where 从头开始 does
    QTest::newRow("u2q10 从当前幻灯片开始") << 2 << 10 << 0 << 0 << 2 << 0 << QString() << 2;
    QTest::newRow("u2q10 Shift+F5") << 2 << 10 << 116 << 1 << 0 << 0 << QString() << 2;
    QTest::newRow("u4q13 Shift+F5: a show from the current slide")
        << 4 << 13 << 116 << 1 << 0 << 0 << QString() << 0;
}

void TstCandidate::takesTheEditorsOtherWays()
{
    QFETCH(int, unit);
    QFETCH(int, number);
    QFETCH(int, key);
    QFETCH(int, shift);
    QFETCH(int, hotSpot);
    QFETCH(int, tool);
    QFETCH(QString, entry);
    QFETCH(int, reached);
    const auto found =
        std::find_if(m_questions.cbegin(), m_questions.cend(),
                     [&](const SampleQuestion &q) { return q.unit == unit && q.number == number; });
    QVERIFY(found != m_questions.cend());
    openQuestion(*found);
    if (QTest::currentTestFailed())
        return;
    candidate::Candidate hands(m_form);
    hands.lookAtScreen();
    democheck::Hands keys(m_form);
    if (key) {
        QVERIFY(keys.pressKey(key, shift));
    } else {
        if (hotSpot) {
            hands.clickOn(m_form->LblZHU[hotSpot]);
        } else {
            // a menu of the window's own, if one opens, takes no pick
            keys.watchMenus([](QMenu *menu) {
                menu->close();
                return true;
            });
            const QWidget *covered = m_form->Label4->isVisible()
                                         ? static_cast<QWidget *>(m_form->Label4)
                                         : m_form->Label1;
            hands.clickAt(hands.centreOf(covered), Qt::RightButton);
            keys.stopMenuPick();
        }
        if (tool) {
            QVERIFY2(m_form->Pic1J->isVisible(), "no drop-down opened");
            const int item = samplebank::art::itemNamed(
                tool, samplebank::layoutsource::level1Items(tool), entry);
            QVERIFY(item > 0);
            hands.lookAtScreen();
            hands.clickOn(m_form->Lbl1J[item]);
        }
    }
    if (reached) {
        // the step it leads to may go on by itself (a show's start)
        QVERIFY2(app().ex.CurStep >= reached, "the way was not taken");
        return;
    }
    QCOMPARE(m_form->record().actionCode(), QStringLiteral("9999"));
    QVERIFY(m_form->LblSuccess->isVisible());
}

QTEST_MAIN(TstCandidate)
#include "tst_candidate.moc"
