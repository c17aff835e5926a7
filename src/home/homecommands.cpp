// The home page's commands: the dispatcher and the commands it runs, the
// paper list's links, the composition of a question set and the start of an
// exercise.

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/keyboardowner.h"
#include "common/modal.h"
#include "common/safefile.h"
#include "common/skin.h"
#include "common/textrules.h"
#include "common/twips.h"
#include "common/vemobutton.h"
#include "engine/frmmain.h"
#include "exercise/exercisehooks.h"
#include "exercise/frmlogon.h"
#include "exercise/installcheck.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "exercise/records.h"
#include "home/frmabout.h"
#include "home/frmfengmian.h"
#include "home/frmupdata.h"
#include "home/helpview.h"
#include "home/homerecords.h"
#include "home/homestate.h"
#include "home/updater.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QTextEdit>
#include <QUrl>

using textrules::numericInt;
using textrules::Trim;
using twips::sx;
using twips::sy;

namespace {

const QString Breaks3 = QStringLiteral("\r\n\r\n\r\n");

const char *const HelpTitles[5] = {"软件介绍", "备考指南", "考试大纲", "答题技巧", "常见问题"};

} // namespace

// ------------------------------------------------------------- dispatcher

void FrmFengmian::ClickBotn_Click(int index)
{
    const QString saved = m_errTag;
    m_errTag = QStringLiteral("clickbotn");
    switch (index) {
    case 2:
    case 13:
        showMinimized();
        break;
    case 3:
    case 14:
        exitProgram();
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 11:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
        showPanel(index);
        break;
    case 8:
        FrmUpdata::openFromHome();
        break;
    case 12:
        home::openWebLink(app().cfg.ProInfo[2]);
        break;
    case 20:
        unitStart();
        break;
    case 21:
        newRandomPaper();
        break;
    case 22:
    case 24:
        recordPractice(index);
        break;
    case 23:
    case 25:
        recordClear(index);
        break;
    case 28:
    case 29:
    case 30:
    case 31:
        paperKind(index);
        break;
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
        helpPage(index);
        break;
    case 37:
    case 38:
    case 39:
        unitFilter(index);
        break;
    case 40:
    case 41:
    case 42:
    case 43:
        recordCheck(index);
        break;
    case 47:
    case 48:
        unitPageTab(index);
        break;
    default:
        if (index >= 49 && index <= 69)
            unitRow(index);
        else if (index >= 70 && index <= 99)
            paperStart(index);
        // 0, 1, 9, 10, 26, 27, 44..46 and anything outside 0..99 have no
        // command.
        break;
    }
    m_errTag = saved;
}

void FrmFengmian::showPanel(int command)
{
    int panel = command;
    if (command >= 4 && command <= 7)
        panel = command + 12;
    PicTop->setVisible(panel != 15);
    PicTiKu->setVisible(panel == 16);
    PicKaCH->setVisible(panel == 17);
    PicBiaoZhi->setVisible(panel == 18);
    PicCuoTi->setVisible(panel == 19);
    PicHelp->setVisible(panel == 11);
    if (panel != 11) {
        for (int i = 15; i <= 19; ++i)
            ClickBotn[i]->setEnabled(true);
        if (panel != 15)
            ClickBotn[panel]->setEnabled(false);
    }
    if (panel == 16) {
        const auto &table = home::module().UnitTable;
        const auto column = [&table](int c) {
            return [&table, c](int u) { return u >= 0 && u <= 40 ? numericInt(table[u][c]) : 0; };
        };
        ClickBotn_Click(homerecords::chooseUnitRow(column(2), column(3), app().ex.UnitCount));
    } else if (panel == 17) {
        ClickBotn_Click(homerecords::choosePaperKind(PaperResultLines, LastSprintSlot));
    }
    PicAd->setVisible(panel != 15);
}

void FrmFengmian::exitProgram()
{
    if (confirm(QStringLiteral("退出系统"), Breaks3 + QStringLiteral("您确实要退出学习软件吗？")))
        home::endProgram(0);
}

void FrmFengmian::closeEvent(QCloseEvent *event)
{
    // Closed by the window system (Alt+F4, the task bar): asked as the
    // page's own exit button asks; the page stays when the candidate says no.
    event->ignore();
    exitProgram();
}

// ------------------------------------------------------------------ units

void FrmFengmian::setUnitRowsVisible(int first, int last, bool visible)
{
    for (int j = qMax(first, 50); j <= qMin(last, 69); ++j)
        ClickBotn[j]->setVisible(visible);
}

void FrmFengmian::unitPageTab(int index)
{
    const int k = index - 47;
    ClickBotn_Click(50 + 10 * k);
    loadButtonPicture(47, k == 0 ? QStringLiteral("l20086") : QStringLiteral("l20046"), m_errTag);
    loadButtonPicture(48, k == 0 ? QStringLiteral("l20046") : QStringLiteral("l20086"), m_errTag);
    setUnitRowsVisible(50, 59, k == 0);
    setUnitRowsVisible(60, 69, k == 1);
    setUnitRowsVisible(app().ex.UnitCount + 50, 69, false);
}

void FrmFengmian::unitRow(int index)
{
    const auto &table = home::module().UnitTable;
    const int unitCount = app().ex.UnitCount;
    CurUnit = index - 50;
    int total = 0;
    int open = 0;
    if (index == 49) {
        setLabelText(LblUnitDQCAP[1], QStringLiteral("所有题库中题目"));
        for (int u = 0; u < unitCount; ++u) {
            total += numericInt(table[u][2]);
            open += numericInt(table[u][3]);
        }
    } else {
        const int u = CurUnit;
        const bool firstPage = index < 60;
        loadButtonPicture(47, firstPage ? QStringLiteral("l20086") : QStringLiteral("l20046"),
                          m_errTag);
        loadButtonPicture(48, firstPage ? QStringLiteral("l20046") : QStringLiteral("l20086"),
                          m_errTag);
        setUnitRowsVisible(50, 59, firstPage);
        setUnitRowsVisible(60, 69, !firstPage);
        setUnitRowsVisible(50 + unitCount, 69, false);
        setLabelText(LblUnitDQCAP[1], QStringLiteral("第") + QString::number(u + 1) +
                                          QStringLiteral("单元 ") + table[u][1]);
        total = numericInt(table[u][2]);
        open = numericInt(table[u][3]);
    }
    setLabelText(LblUnitDQCAP[2], QString::number(total) + QStringLiteral("题"));
    setLabelText(LblUnitDQCAP[3], QString::number(total - open) + QStringLiteral("题"));
    setLabelText(LblUnitDQCAP[4], QString::number(open) + QStringLiteral("题"));
    // Bars on a base line at 5550, at most 3570 high. Without questions
    // there is nothing to divide: the bars keep their heights.
    if (total == 0) {
        report(m_errTag, 11, QStringLiteral("除数为零"));
        report(m_errTag, 11, QStringLiteral("除数为零"));
    } else {
        geo.setHeight(ImgUnitC, sy(3570.0 * open / total));
        geo.setHeight(ImgUnitD, sy(3570.0 * (total - open) / total));
    }
    geo.setTop(ImgUnitC, sy(5550) - geo.height(ImgUnitC));
    geo.setTop(ImgUnitD, sy(5550) - geo.height(ImgUnitD));
    geo.setTop(LblUnitDQCAP[3], geo.top(ImgUnitD) - sy(240));
    geo.setTop(LblUnitDQCAP[4], geo.top(ImgUnitC) - sy(240));
    for (int j = 49; j <= 69; ++j)
        ClickBotn[j]->setEnabled(true);
    ClickBotn[index]->setEnabled(false);
}

void FrmFengmian::unitFilter(int index)
{
    UnitFilter = index - 37;
    for (int i = 37; i <= 39; ++i)
        loadButtonPicture(i, QStringLiteral("l200") + QString::number(i == index ? i + 50 : i),
                          m_errTag);
}

void FrmFengmian::unitStart()
{
    auto &ex = app().ex;
    const auto &table = home::module().UnitTable;
    PicAd->show();
    if (CurUnit == -1) {
        notice(QStringLiteral("单元练习"),
               QStringLiteral("\r\n本模块共有") + QString::number(ex.UnitCount) +
                   QStringLiteral("单元\r\n\r\n请先点击左边单元名称选择您要学习的单元，再点开始学"
                                  "习！"));
        return;
    }
    const int u = CurUnit;
    ex.ExamMode = 2;
    ex.CurQuestion = 1;
    ex.PaperNo = u;
    if (UnitFilter == 0) {
        const int count = qMin(numericInt(table[u][2]), MaxQuestions);
        if (count <= 0) {
            notice(QStringLiteral("章节练习"), Breaks3 + QStringLiteral("您本部分没有题目！"));
            return;
        }
        ex.ExerciseMode = 20;
        ex.QuestionCount = count;
        const QString &flags = table[u][4];
        for (int i = 1; i <= count; ++i) {
            ex.DoneFlags[i] = flags.mid(i - 1, 1);
            ex.QuestionState[i] = ex.DoneFlags[i] == QLatin1String("T") ? 4 : 0;
            ex.QuestionCode[i] = u * 100 + i;
        }
    } else {
        const bool learned = UnitFilter == 1;
        const QString list = homerecords::unitCodes(u, table[u][4], learned ? u'T' : u'F');
        if (Trim(list).isEmpty()) {
            notice(QStringLiteral("章节练习"),
                   Breaks3 + (learned ? QStringLiteral("您本部分没有已学题！")
                                      : QStringLiteral("您本部分没有未学题！")));
            return;
        }
        const int composed = InitShiTi(list, 19);
        if (composed <= 0) {
            if (composed == 0)
                notice(QStringLiteral("章节练习"),
                       Breaks3 + QStringLiteral("题库中没有这些题目！"));
            return;
        }
        ex.ExerciseMode = learned ? 5 : 6;
        ex.SetIndex = u;
        ex.PaperNo = learned ? 14 : 13;
        for (int i = 1; i <= ex.QuestionCount; ++i) {
            ex.DoneFlags[i] = learned ? QStringLiteral("T") : QStringLiteral("F");
            ex.QuestionState[i] = learned ? 4 : 0;
        }
    }
    startLianXi();
}

// ----------------------------------------------------------------- papers

void FrmFengmian::paperKind(int index)
{
    const int paperCount = home::module().PaperCount;
    LblNoHis->hide();
    for (int i = 28; i <= 31; ++i)
        ClickBotn[i]->setEnabled(true);
    ClickBotn[index]->setEnabled(false);
    QImage startPicture;
    const auto startLook = [&](const QString &name) {
        startPicture = skin::skinPicture(name);
        if (startPicture.isNull())
            reportMissing(m_errTag, skin::skinPath(name));
    };
    int first = 0;
    int last = -1;
    switch (index) {
    case 28:
        first = 0;
        last = LastSprintSlot;
        startLook(QStringLiteral("l20047"));
        break;
    case 29:
        first = LastSprintSlot + 1;
        last = paperCount - 1;
        startLook(QStringLiteral("l20048"));
        break;
    case 31:
        first = 20;
        last = 19 + RandomPaperCount;
        startLook(QStringLiteral("l20048"));
        LblNoHis->setVisible(RandomPaperCount == 0);
        break;
    default:
        break;
    }
    for (int s = 0; s < 30; ++s) {
        const bool shown = s >= first && s <= last;
        if (shown && !startPicture.isNull())
            ClickBotn[70 + s]->setPicture(startPicture);
        for (QWidget *w : std::initializer_list<QWidget *>{
                 ImgShiJuan[s], LblShiJuanBiao[s], LblShiJuanTime[s], LblShiJuanSSSS[s],
                 LblShiJuanScore[s], LblShiJuanCCC[s], LblShiJuanCuoTi[s], LblShiJuanDel[s],
                 ClickBotn[70 + s]})
            w->setVisible(shown);
    }
    ImgSuiJi->setVisible(index == 30);
    ClickBotn[21]->setVisible(index == 30);
}

void FrmFengmian::paperStart(int index)
{
    auto &ex = app().ex;
    const int slot = index - 70;
    QString path;
    int wanted = 0;
    int paperNo = 0;
    int mode = 0;
    if (slot < 20) {
        path = home::dataFile(QStringLiteral("288891"));
        paperNo = slot;
        mode = 0;
        wanted = slot + 3;
    } else {
        path = records::randomPaperPath(home::recordFolder());
        paperNo = 11;
        mode = 8;
        wanted = slot - 19;
    }
    const QStringList lines = readRecordLines(path, m_errTag);
    if (tellRecordTroubles(QStringLiteral("模拟考试")))
        return;
    // A paper the file does not hold (or that holds no question of the bank)
    // is refused: no other paper is started in its place.
    const QString codes = lines.value(wanted - 1);
    const int composed = Trim(codes).isEmpty() ? 0 : InitShiTi(codes, paperNo + mode);
    if (composed <= 0) {
        if (composed == 0)
            notice(QStringLiteral("模拟考试"),
                   Breaks3 + QStringLiteral("本套试卷没有题目，无法开始考试！"));
        return;
    }
    ex.SetIndex = slot;
    // A saved random paper is known by its codes: its records find it again
    // should a change that waited move the saved papers.
    ex.SavedPaper = slot >= 20 ? Trim(codes) : QString();
    ex.PaperNo = paperNo;
    ex.ExerciseMode = mode;
    ex.QuestionCount = qMin(ex.QuestionCount, homerecords::PaperCodes);
    ex.ExamMode = 3;
    ex.CurQuestion = 1;
    // Every slot starts clean, also those past a paper that lost a question
    // to the bank: nothing of an earlier exercise may be scored.
    for (int i = 1; i <= MaxQuestions; ++i) {
        ex.DoneFlags[i] = QStringLiteral("F");
        ex.QuestionState[i] = 0;
    }
    startLianXi();
}

void FrmFengmian::newRandomPaper()
{
    auto &ex = app().ex;
    const auto &table = home::module().UnitTable;
    PicAd->show();
    QList<int> counts;
    for (int u = 0; u < ex.UnitCount; ++u)
        counts.append(numericInt(table[u][2]));
    QRandomGenerator random{quint32(QDateTime::currentMSecsSinceEpoch())};
    const QString paper =
        homerecords::drawRandomPaper(counts, [&random] { return random.generateDouble(); });
    const int drawn = paper.isEmpty() ? 0 : InitShiTi(paper, 19);
    if (drawn <= 0) {
        if (drawn == 0)
            notice(QStringLiteral("随机试卷"),
                   Breaks3 + QStringLiteral("题库中不同的题目不足40道，无法生成随机试卷！"));
        return;
    }
    const int composed = ex.QuestionCount;
    ex.SetIndex = 20;
    ex.SavedPaper = paper;
    ex.QuestionCount = qMin(composed, homerecords::PaperCodes);
    ex.ExamMode = 3;
    ex.CurQuestion = 1;
    ex.PaperNo = 11;
    ex.ExerciseMode = 8;
    for (int i = 1; i <= MaxQuestions; ++i) {
        ex.DoneFlags[i] = QStringLiteral("F");
        ex.QuestionState[i] = 0;
    }
    // The new paper, the results moved one slot on with their papers, the
    // latest-exam records likewise and the new paper's empty one land
    // together or not at all: an exam on a paper that is not saved would
    // write its results into another paper's slot.
    records::Change change;
    homerecords::stageNewPaper(change, records::folder(), paper,
                               QDateTime::currentDateTime().toString(u"yyyy-MM-dd HH:mm:ss"),
                               &PaperResultLines);
    const safefile::Landed landed =
        change.hasTroubles() ? safefile::Landed::NotDone : change.commit();
    if (landed != safefile::Landed::Done) {
        report(m_errTag, 75, change.troubleText());
        notice(QStringLiteral("随机试卷"),
               Breaks3 + (landed == safefile::Landed::Recorded
                              ? records::pendingMessage(change.troubleText())
                              : QStringLiteral("无法保存新的随机试卷，请检查记录文件夹：\r\n") +
                                    change.troubleText()));
        return;
    }
    startLianXi();
}

void FrmFengmian::LblShiJuanCCC_Click(int index)
{
    m_errTag = QStringLiteral("lblshijuancc");
    auto &ex = app().ex;
    QStringList lines;
    QString why;
    const QString path = records::paperWrongPath(records::folder(), index);
    if (records::readLines(path, &lines, &why) == safefile::Found::Refused) {
        noteRecordTrouble(path, why);
        tellRecordTroubles(QStringLiteral("错题复习"));
        m_errTag = QStringLiteral("clickbotn");
        return;
    }
    const QString list = Trim(lines.value(0));
    if (list.isEmpty()) {
        confirm(QStringLiteral("没有生成错题"),
                Breaks3 + QStringLiteral("你可能是还没有做本套试题，或者上次得分为0。\r\n请点“开"
                                         "始考试”做本套试题。"));
        m_errTag = QStringLiteral("clickbotn");
        return;
    }
    const int composed = InitShiTi(list, 19);
    if (composed <= 0) {
        if (composed == 0)
            notice(QStringLiteral("错题复习"), Breaks3 + QStringLiteral("题库中没有这些题目！"));
        m_errTag = QStringLiteral("clickbotn");
        return;
    }
    ex.SetIndex = index;
    ex.SavedPaper = index >= 20 ? Trim(RandomPapers.value(index - 20)) : QString();
    ex.ExamMode = 2;
    ex.CurQuestion = 1;
    ex.ExerciseMode = 2;
    ex.PaperNo = 17;
    for (int i = 1; i <= ex.QuestionCount; ++i)
        ex.QuestionState[i] = 0;
    m_errTag = QStringLiteral("clickbotn");
    startLianXi();
}

void FrmFengmian::LblShiJuanDel_Click(int index)
{
    // Only the saved random papers listed can be deleted.
    if (index < 20 || index > 19 + RandomPaperCount)
        return;
    m_errTag = QStringLiteral("lblshijuandel");
    if (!confirm(QStringLiteral("删除试卷"),
                 Breaks3 + QStringLiteral("您确实要删除本套随机试题吗？"))) {
        m_errTag = QStringLiteral("clickbotn");
        return;
    }
    // The papers, their latest-exam records and their results move up
    // together or not at all. The paper is the one the page lists; a change
    // that waited may have moved it, or deleted it already (then nothing
    // is left to do but show the papers as they are).
    records::Change change;
    const bool staged = homerecords::stageDeletePaper(change, records::folder(), index,
                                                      RandomPapers.value(index - 20));
    const safefile::Landed landed = change.hasTroubles() ? safefile::Landed::NotDone
                                    : staged             ? change.commit()
                                                         : safefile::Landed::Done;
    if (landed != safefile::Landed::Done) {
        // The papers stay as they were: so do their records (or the next
        // start completes both).
        report(m_errTag, 75, change.troubleText());
        notice(QStringLiteral("删除试卷"),
               Breaks3 + (landed == safefile::Landed::Recorded
                              ? records::pendingMessage(change.troubleText())
                              : QStringLiteral("无法删除这套试卷，请检查记录文件夹：\r\n") +
                                    change.troubleText()));
        m_errTag = QStringLiteral("clickbotn");
        return;
    }
    FengMainCsh();
    m_errTag = QStringLiteral("clickbotn");
}

// ------------------------------------------------- bookmarks, wrong questions

void FrmFengmian::recordPractice(int index)
{
    auto &ex = app().ex;
    const bool bookmarks = index == 22;
    const int filter = bookmarks ? BookmarkFilter : WrongFilter;
    if (filter == 0)
        return;
    const QString title = bookmarks ? QStringLiteral("收藏题目练习") : QStringLiteral("错题复习");
    const QString none =
        bookmarks ? QStringLiteral("您还没有已收藏题目！") : QStringLiteral("您还没有错题记录！");
    const QString codeLine = Trim(readFirstLine(
        (bookmarks ? records::bookmarkPath : records::wrongListPath)(home::recordFolder()),
        m_errTag));
    if (tellRecordTroubles(title))
        return;
    if (codeLine.isEmpty()) {
        notice(title, Breaks3 + none);
        return;
    }
    const QString flagLine = Trim(readFirstLine(
        (bookmarks ? records::bookmarkFlagsPath : records::wrongFlagsPath)(home::recordFolder()),
        m_errTag));
    if (tellRecordTroubles(title))
        return;
    if (flagLine.isEmpty()) {
        notice(title, Breaks3 + none);
        return;
    }
    const homerecords::RecordParts parts = homerecords::splitRecord(codeLine, flagLine);
    QString codes = codeLine;
    int mode = bookmarks ? 9 : 12;
    int paperNo = bookmarks ? 10 : 7;
    QString empty;
    // The flag each listed code starts with: its own for the whole record.
    QStringList flags;
    for (int i = 1; i <= MaxQuestions; ++i)
        flags.append(flagLine.mid(i - 1, 1));
    if (filter == 1) {
        codes = parts.notReviewed;
        mode = bookmarks ? 10 : 13;
        paperNo = bookmarks ? 9 : 6;
        flags = QStringList(MaxQuestions, QStringLiteral("F"));
        empty = bookmarks ? QStringLiteral("您没有未复习的收藏题目！")
                          : QStringLiteral("您还没有未复习的错题记录！");
    } else if (filter == 2) {
        codes = parts.reviewed;
        mode = bookmarks ? 11 : 14;
        paperNo = bookmarks ? 8 : 5;
        flags = QStringList(MaxQuestions, QStringLiteral("T"));
        empty = bookmarks ? QStringLiteral("您没有已复习的收藏题目！")
                          : QStringLiteral("您还没有已复习的错题记录！");
    }
    codes = Trim(codes);
    if (codes.isEmpty()) {
        notice(title, Breaks3 + empty);
        return;
    }
    codes = codes.left(4 * MaxQuestions);
    const int composed = InitShiTi(codes, 19);
    if (composed <= 0) {
        if (composed == 0)
            notice(title, Breaks3 + QStringLiteral("题库中没有这些题目！"));
        return;
    }
    // A code the bank no longer holds is left out of the set: each question
    // keeps the flag of its own code.
    int j = 0;
    const int listed = int(codes.size() / 4);
    for (int i = 1; i <= ex.QuestionCount; ++i) {
        while (j < listed && numericInt(codes.mid(4 * j, 4)) != ex.QuestionCode[i])
            ++j;
        ex.DoneFlags[i] = flags.value(j);
        ex.QuestionState[i] = ex.DoneFlags[i] == QLatin1String("T") ? 4 : 0;
        ++j;
    }
    ex.ExerciseMode = mode;
    ex.PaperNo = paperNo;
    ex.ExamMode = 2;
    startLianXi();
}

void FrmFengmian::recordClear(int index)
{
    const bool bookmarks = index == 23;
    const int filter = bookmarks ? BookmarkFilter : WrongFilter;
    if (filter == 0)
        return;
    static const char *const bookmarkText[3] = {"您确实要清除未复习的收藏题目吗？",
                                                "您确实要清除已复习的收藏题目吗？",
                                                "您确实要清除全部收藏题目吗？"};
    static const char *const wrongText[3] = {"您确实要清除未学习的我的错题题目吗？",
                                             "您确实要清除已学习的我的错题题目吗？",
                                             "您确实要清除全部我的错题题目吗？"};
    const QString title =
        bookmarks ? QStringLiteral("清除收藏的题目") : QStringLiteral("清除我的错题");
    if (!confirm(title, Breaks3 + QString::fromUtf8(bookmarks ? bookmarkText[filter - 1]
                                                              : wrongText[filter - 1])))
        return;
    // The codes and their flags land together; an empty record is left as
    // it is.
    records::Change change;
    const bool staged = homerecords::stageClear(change, records::folder(), bookmarks, filter);
    const safefile::Landed landed = change.hasTroubles() ? safefile::Landed::NotDone
                                    : staged             ? change.commit()
                                                         : safefile::Landed::Done;
    if (landed != safefile::Landed::Done) {
        report(m_errTag, 75, change.troubleText());
        notice(title, Breaks3 + (landed == safefile::Landed::Recorded
                                     ? records::pendingMessage(change.troubleText())
                                     : records::troubleMessage(change.troubleText())));
        return;
    }
    if (!staged)
        return;
    QLabel *wei = bookmarks ? LblBiaoZhiWei : LblCuoTiWei;
    QLabel *yi = bookmarks ? LblBiaoZhiYI : LblCuoTiYI;
    if (filter & 1)
        wei->setText(QStringLiteral("0"));
    if (filter & 2)
        yi->setText(QStringLiteral("0"));
}

void FrmFengmian::recordCheck(int index)
{
    int &filter = index <= 41 ? BookmarkFilter : WrongFilter;
    const int bit = (index % 2 == 0) ? 1 : 2;
    static const char *const setPictures[4] = {"l20090", "l20091", "l20092", "l20093"};
    static const char *const clearPictures[4] = {"l20040", "l20041", "l20042", "l20043"};
    if (filter & bit) {
        filter -= bit;
        loadButtonPicture(index, QLatin1String(clearPictures[index - 40]), m_errTag);
    } else {
        filter += bit;
        loadButtonPicture(index, QLatin1String(setPictures[index - 40]), m_errTag);
    }
}

// ------------------------------------------------------------------- help

void FrmFengmian::helpPage(int index)
{
    for (int i = 32; i <= 36; ++i)
        ClickBotn[i]->setEnabled(true);
    const QString path = home::dataFile(QStringLiteral("l3818") + QString::number(index - 32));
    setLabelText(LlbHelpCAP, QString::fromUtf8(HelpTitles[index - 32]));
    ClickBotn[index]->setEnabled(false);
    m_helpPage = path;
    // Not found in the view says which file and why, in place of the page.
    static_cast<home::HelpView *>(WebHelpCON)->showPage(path);
}

void FrmFengmian::helpLinkClicked(const QUrl &url)
{
    home::openWebLink(url.toString());
}

// -------------------------------------------------------- links and return

void FrmFengmian::LblAD_Click()
{
    home::openWebLink(AdvertLink);
}

void FrmFengmian::LblInfo_Click(int index)
{
    const QStringList &info = app().cfg.ProInfo;
    if (index == 0 || index == 21) {
        modal::showModal(Forms::get<FrmAbout>());
        return;
    }
    const bool builtIn = Trim(info[26]).left(4) == QLatin1String("2099");
    QString link;
    switch (index) {
    case 1:
    case 17:
        link = builtIn ? QStringLiteral("https://www.example.com/") : info[1];
        break;
    case 18:
        link = builtIn ? QStringLiteral("https://www.example.com/practice/") : info[2];
        break;
    case 3:
    case 20:
        link = builtIn ? QStringLiteral("https://www.example.com/service/1") : info[3];
        break;
    case 19:
        link = builtIn ? QStringLiteral("https://www.example.com/service/2") : info[4];
        break;
    default:
        return;
    }
    home::openWebLink(link);
}

void FrmFengmian::formUnload()
{
    TimFH.switchOff();
}

void FrmFengmian::TimFH_Timer()
{
    ClickBotn_Click(app().ReturnButton);
    TimFH.switchOff();
}

// ---------------------------------------------------- set and exercise start

int FrmFengmian::InitShiTi(const QString &btShuJu, int nBTTS)
{
    QString writeError;
    const int count = questionset::composeSet(app().cfg.DataDir, btShuJu, nBTTS, &writeError);
    // A set that could not be written is no empty paper: the candidate is
    // told which file failed, not that the questions are missing.
    if (count == 0 && !writeError.isEmpty()) {
        notice(QStringLiteral("无法开始"),
               Breaks3 + QStringLiteral("题目无法准备好：%1。\r\n请检查题库文件夹能否写入。")
                             .arg(writeError));
        return -1;
    }
    return count;
}

void FrmFengmian::startLianXi()
{
    // An accepted update replaces bank files and then ends the program: no
    // exercise starts under it.
    if (updater::installing())
        return;
    auto &ex = app().ex;
    const int wanted = ex.QuestionCount;
    // Names the set's files and computes each question's first step line;
    // the set holds no more questions than its task file has.
    const int inSet = questionset::openSet(app().cfg.DataDir, ex.PaperNo + ex.ExerciseMode);
    // A set whose files were damaged since start-up is named to the
    // candidate, and the home page stays.
    if (!installcheck::report(installcheck::checkOpenedSet()))
        return;
    ex.QuestionCount = qMin(wanted, inSet);
    ex.CurQuestion = 1;
    ex.CurStep = 1;
    ex.MinutesLeft = 50;
    records::markBookmarked(records::folder(), ex);

    // The page stays until the window that replaces it has the keyboard:
    // keys typed at once go on to that window, never to another program.
    Forms::unload<FrmFengmian>();
    if (home::handOver()) {
        home::handOver()();
        return;
    }
    // Mock exams start on the simulated log-on, which starts the bar itself.
    if (ex.ExerciseMode == 0 || ex.ExerciseMode == 8) {
        keyboardowner::show(Forms::get<FrmLogon>());
        return;
    }
    // The bar loads when its timer is first touched (loading the simulated
    // window and the question), reloads the question 100 ms later and picks
    // its button set after 500 ms.
    FrmTm *bar = Forms::get<FrmTm>();
    bar->beginExercise();
    bar->reloadQuestionSoon();
    bar->TimKsModel.switchOn();
    keyboardowner::show(bar);
    keyboardowner::show(Forms::get<FrmMain>());
}

void home::installExerciseHooks()
{
    // The end of an exercise and the score report's return come back here:
    // the page is created afresh (its build reads the records the exercise
    // wrote) and replays the command the candidate came from.
    exercise::hooks().showHomePage = [](int returnButton) {
        app().ReturnButton = returnButton;
        FrmFengmian *page = Forms::get<FrmFengmian>();
        if (home::ending())
            return;
        if (returnButton != 0)
            page->TimFH.switchOn();
        keyboardowner::show(page);
    };
}
