// The home page built over the files it reads from the data and record
// folders: the paper list, the saved random papers, the results, the
// learning progress, the bookmark and wrong-question flags, a latest-exam
// record, the advertisement and a help page. The build and the panel
// commands must come through any content; the progress file it writes keeps
// one flag per question of each unit (and is left as it was when the paper
// list does not give every unit's count) and the random-paper count stays
// within its slots.
#include "common/appstate.h"
#include "common/gbk.h"
#include "exercise/installcheck.h"
#include "home/frmfengmian.h"
#include "home/homerecords.h"

#include "fuzzsupport.h"
#include "homepagefuzz.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {
int build(const QByteArray &input);
}

// The system's font matching keeps a pattern for every new character it has
// to find a font for, for the rest of the process; that is not the page's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return build(fuzz::bytes(data, size));
}

namespace {

int build(const QByteArray &input)
{
    const QList<QByteArray> p = fuzz::parts(input, 9);
    const QString root = fuzz::folder();
    QDir().mkpath(root + QStringLiteral("/tkdata"));
    QDir().mkpath(root + QStringLiteral("/ksdata"));
    fuzz::writeFile(QStringLiteral("tkdata/288891.mxy"), p[0]);
    fuzz::writeFile(QStringLiteral("ksdata/288891.mxy"), p[1]);
    fuzz::writeFile(QStringLiteral("ksdata/288892.mxy"), p[2]);
    fuzz::writeFile(QStringLiteral("ksdata/288893.mxy"), p[3]);
    fuzz::writeFile(QStringLiteral("ksdata/288872.mxy"), p[4]);
    fuzz::writeFile(QStringLiteral("ksdata/288873.mxy"), p[5]);
    fuzz::writeFile(QStringLiteral("ksdata/182420.mxy"), p[6]);
    fuzz::writeFile(QStringLiteral("ksdata/170100.mxy"), p[7]);
    fuzz::writeFile(QStringLiteral("tkdata/l38180.mxy"), p[8]);

    FrmFengmian *page = fuzz::buildHomePage();
    const Settings &cfg = app().cfg;
    if (page->RandomPaperCount < 0 || page->RandomPaperCount > homerecords::RandomSlots)
        abort();
    const int units = app().ex.UnitCount;
    if (units < 0 || units > homerecords::MaxUnitRows)
        abort();
    // The progress is fitted to a paper list that gives every unit's count,
    // and left as it was beside any other.
    const QString progressPath = root + QStringLiteral("/ksdata/288893.mxy");
    if (installcheck::checkPaperList(cfg.DataDir).ok()) {
        const QStringList list =
            gbk::readLines(cfg.DataDir + QStringLiteral("288891.mxy"), filelimits::Kind::PaperList);
        const auto counts = homerecords::unitCounts(list.value(1));
        const QStringList progress = gbk::readLines(progressPath, filelimits::Kind::Record);
        for (int u = 0; u < 25; ++u)
            if (progress.value(u).size() != counts[u])
                abort();
    } else {
        QFile stored(progressPath);
        if (!stored.open(QIODevice::ReadOnly) || stored.readAll() != p[3])
            abort();
    }
    for (int command : {16, 17, 29, 31, 30, 18, 19, 11, 33, 36, 15})
        page->ClickBotn_Click(command);
    return 0;
}

} // namespace
