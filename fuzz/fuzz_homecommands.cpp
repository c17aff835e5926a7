// The home page's record commands over any content of the record files:
// practising the bookmarks or the wrong questions, clearing either record,
// reviewing a paper's wrong questions, deleting a saved random paper and
// drawing a new one. The first part of the input chooses the commands, the
// filters and the answers to the page's questions; the others are the
// bookmarks and their flags, the wrong questions and their flags, the saved
// random papers, the results, two latest-exam records and the progress. The
// bank is a fixed one of three units. Every command must come through; a
// cleared record keeps one flag per code, and the saved papers and results
// keep their shape.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/frmyqmsgbox.h"
#include "common/gbk.h"
#include "exercise/records.h"
#include "home/frmfengmian.h"
#include "home/homerecords.h"

#include "fuzzsupport.h"
#include "homepagefuzz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdlib>

// The system's font matching keeps a pattern for every new character it has
// to find a font for, for the rest of the process; that is not the page's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

const QStringList RecordNames = {"288862", "288872", "288863", "288873", "288891",
                                 "288892", "182420", "182403", "288893"};

// A bank of three units of plain questions (two steps each) and its paper
// list, written once.
void writeBank(const QString &root)
{
    const QList<int> sizes = {15, 12, 18};
    QString counts;
    QString all;
    for (int u = 0; u < sizes.size(); ++u) {
        QByteArray tasks;
        QByteArray steps;
        for (int i = 1; i <= sizes[u]; ++i) {
            const QByteArray code = QByteArray::number(u * 100 + i).rightJustified(4, '0');
            tasks += code + "02q" + code + "\r\n";
            for (int k = 1; k <= 2; ++k)
                steps += ("S" + code + '-' + QByteArray::number(k)).leftJustified(11, '0') +
                         "300000\r\n";
            all += QString::fromLatin1(code);
        }
        fuzz::writeFile(QStringLiteral("tkdata/%1.mxy").arg(288870 + u), tasks);
        fuzz::writeFile(QStringLiteral("tkdata/%1.mxy").arg(288820 + u), steps);
        counts += QStringLiteral("%1").arg(sizes[u], 2, 10, QChar(u'0'));
    }
    fuzz::writeFile(QStringLiteral("tkdata/288890.mxy"), "001x\r\n");
    const QByteArray paper = all.left(160).toLatin1();
    fuzz::writeFile(QStringLiteral("tkdata/288891.mxy"),
                    "0403\r\n" + counts.toLatin1() + "\r\n" + paper + "\r\n" + paper + "\r\n");
}

// How many codes a code line of `length` characters holds for its flags: the
// length / 4 taken to the nearest whole number, a half to the even one, so a
// short last group has a flag when it is three characters long, or two after
// an odd number of whole codes.
qsizetype codesIn(qsizetype length)
{
    const qsizetype whole = length / 4;
    const qsizetype rest = length % 4;
    return whole + ((rest > 2 || (rest == 2 && whole % 2 == 1)) ? 1 : 0);
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int run(const QByteArray &input)
{
    fuzz::ensureApplication();
    const QList<QByteArray> p = fuzz::parts(input, 1 + int(RecordNames.size()));
    static bool bank = false;
    if (!bank) {
        QDir().mkpath(fuzz::folder() + QStringLiteral("/tkdata"));
        QDir().mkpath(fuzz::folder() + QStringLiteral("/ksdata"));
        writeBank(fuzz::folder());
        bank = true;
    }
    for (int i = 0; i < RecordNames.size(); ++i)
        fuzz::writeFile(QStringLiteral("ksdata/") + RecordNames[i] + QStringLiteral(".mxy"),
                        p[i + 1]);
    const QByteArray choice = p[0];
    const auto byteAt = [&choice](int i) { return i < choice.size() ? uchar(choice[i]) : 0; };

    FrmFengmian *page = fuzz::buildHomePage();
    const QString dir = records::folder();
    // The page's questions are answered as the input says, its notices
    // closed, as soon as they show.
    const bool yes = byteAt(1) & 1;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [yes] {
        if (FrmYQMSGBOX *box = Forms::peek<FrmYQMSGBOX>(); box && box->isVisible())
            box->LblClick_Click(yes ? 1 : 0);
    });
    answer.start(0);
    // The filters of the two record panels.
    for (int bit = 0; bit < 4; ++bit)
        if (byteAt(2) & (1 << bit))
            page->ClickBotn_Click(40 + bit);
    const int slot = byteAt(3) % 30;
    switch (byteAt(0) % 7) {
    case 0:
        page->ClickBotn_Click(22);
        break;
    case 1:
        page->ClickBotn_Click(24);
        break;
    case 2:
    case 3: {
        const bool bookmarks = byteAt(0) % 7 == 2;
        page->ClickBotn_Click(bookmarks ? 23 : 25);
        // A record that was cleared keeps one flag per code: its codes and
        // flags are rewritten together or not at all. (Either may be
        // rewritten with the very bytes it had, a code line that keeps all
        // its codes: what shows is that the two agree once either changed.)
        const QString codePath =
            bookmarks ? records::bookmarkPath(dir) : records::wrongListPath(dir);
        const QString flagPath =
            bookmarks ? records::bookmarkFlagsPath(dir) : records::wrongFlagsPath(dir);
        const bool codesWritten = bytesOf(codePath) != p[bookmarks ? 1 : 3];
        const bool flagsWritten = bytesOf(flagPath) != p[bookmarks ? 2 : 4];
        if ((codesWritten || flagsWritten) &&
            records::readFirstLine(flagPath).size() !=
                codesIn(records::readFirstLine(codePath).size()))
            abort();
        break;
    }
    case 4:
        page->LblShiJuanCCC_Click(slot);
        break;
    case 5:
        page->LblShiJuanDel_Click(20 + slot % 10);
        break;
    default:
        page->ClickBotn_Click(30);
        page->ClickBotn_Click(21);
        break;
    }
    answer.stop();
    // The saved papers and the results keep their shape when they were
    // rewritten: ten papers at most, 30 slots of three lines.
    const QString papersPath = records::randomPaperPath(dir);
    if (bytesOf(papersPath) != p[5] &&
        gbk::readLines(papersPath, filelimits::Kind::Record).size() > 10)
        abort();
    const QString resultsPath = records::resultsPath(dir);
    if (bytesOf(resultsPath) != p[6] &&
        gbk::readLines(resultsPath, filelimits::Kind::Record).size() != 91)
        abort();
    // A command that started an exercise unloaded the page: the next input
    // builds it anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return run(fuzz::bytes(data, size));
}
