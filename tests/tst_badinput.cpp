// Bad input and faults: damaged files, values at the limits, windows going
// away. Several of these cases are undefined behaviour rather than a wrong
// value; the sanitizer build of CI (scripts/sanitize.sh) is what catches them.
#include "common/appstate.h"
#include "common/forms.h"
#include "common/gbk.h"
#include "common/picturebox.h"
#include "common/picturefile.h"
#include "common/safefile.h"
#include "common/textrules.h"
#include "engine/frmmain.h"
#include "engine/steprecord.h"
#include "exercise/frmime.h"
#include "exercise/frmtm.h"
#include "exercise/questionset.h"
#include "home/updatecheck.h"
#include "judge/menufile.h"
#include "platform/realplatform.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "picturebytes.h"
#include "procio.h"
#include "testrecords.h"
#include "testwait.h"

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims width x height; its pixel data is a few bytes.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    auto chunk = [](const QByteArray &type, const QByteArray &data) {
        QByteArray out;
        const quint32 n = quint32(data.size());
        out.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
        const QByteArray body = type + data;
        out.append(body);
        const quint32 crc = crc32(body);
        out.append(char(crc >> 24))
            .append(char(crc >> 16))
            .append(char(crc >> 8))
            .append(char(crc));
        return out;
    };
    QByteArray ihdr;
    for (quint32 v : {width, height})
        ihdr.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) +
           chunk("IDAT", QByteArray::fromHex("789c030000000001")) + chunk("IEND", QByteArray());
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstBadInput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void windowClosedWithTextBoxFocused();
    void numberReaderClamps_data();
    void numberReaderClamps();
    void stepNumberAtTheLimit();
    void damagedLockIsTakenOver_data();
    void damagedLockIsTakenOver();
    void liveLockIsKept();
    void lockTakenAwayWhileClaimed_data();
    void lockTakenAwayWhileClaimed();
    void writerRefusesTextGbkCannotHold();
    void fullDiskSaysWhatFailed();
    void picturesRefusedKeepTheOldOne_data();
    void picturesRefusedKeepTheOldOne();
    void pictureLargerThanShownIsNotDecoded();
    void bitmapWithPixelsPastItsEndIsDamaged();
    void pictureDensityFromItsFile_data();
    void pictureDensityFromItsFile();
    void pictureNamesItsCells_data();
    void pictureNamesItsCells();
    void onePixelPictureByScreen_data();
    void onePixelPictureByScreen();
    void onePixelPictureFollowsItsFiles_data();
    void onePixelPictureFollowsItsFiles();
    void namedPipesAreNotWaitedOn();
    void oversizedFilesAreNotRead_data();
    void oversizedFilesAreNotRead();
    void lineCutAfterLeadByte();

private:
    FrmMain *openSteps(const QStringList &records);
    QTemporaryDir m_dir;
    QString m_data;
};

void TstBadInput::init()
{
    resetAppState();
    steps::dropStepTextCache();
    FrmMain::setScreenSizeOverride(QSize(1280, 800));
    QVERIFY(m_dir.isValid());
    m_data = m_dir.path() + QStringLiteral("/data/");
    QDir().mkpath(m_data);
    app().cfg.DataDir = m_data;
    app().cfg.ProgramDir = m_dir.path();
    auto &ex = app().ex;
    ex.StepFileName = m_data + QStringLiteral("288820.mxy");
    ex.StepTextFileName = m_data + QStringLiteral("288890.mxy");
    QVERIFY(gbk::writeLines(ex.StepTextFileName, {QStringLiteral("001甲")}));
    QVERIFY(writePng(m_data + QStringLiteral("300000.mxy"), QSize(64, 48), Qt::gray));
}

void TstBadInput::cleanup()
{
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmMain::setScreenSizeOverride(QSize());
}

FrmMain *TstBadInput::openSteps(const QStringList &records)
{
    if (!setOneQuestion(records))
        return nullptr;
    Forms::get<FrmTm>();
    return Forms::get<FrmMain>();
}

// The window's judges watch its text boxes; closing the window while a text
// box has the focus must not run them on a window half destroyed.
void TstBadInput::windowClosedWithTextBoxFocused()
{
    const QString typed = makeRecord({{8, "0020"},
                                      {12, "300000"},
                                      {86, "04500"},
                                      {92, "4500"},
                                      {96, "03000"},
                                      {101, "00300"},
                                      {109, "001"}});
    FrmMain *f = openSteps({typed, makeRecord({{8, "9999"}})});
    QVERIFY(f);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f, testwait::FarAboveLoadMs));
    f->activateWindow();
    f->Text1->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(f->Text1->hasFocus(), testwait::FarAboveLoadMs);
    QPointer<FrmMain> watch(f);
    Forms::unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(watch.isNull());
}

void TstBadInput::numberReaderClamps_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    const int top = std::numeric_limits<int>::max();
    const int bottom = std::numeric_limits<int>::min();
    QTest::newRow("plain") << "0012" << 12;
    QTest::newRow("int max") << "2147483647" << top;
    QTest::newRow("just above") << "2147483648" << top;
    QTest::newRow("just below") << "-2147483649" << bottom;
    QTest::newRow("19 digits") << "9999999999999999999" << top;
    QTest::newRow("20 digits") << "99999999999999999999" << top;
    QTest::newRow("-20 digits") << "-99999999999999999999" << bottom;
    QTest::newRow("400 digits") << QString(400, u'9') << top;
    QTest::newRow("400 digits and a fraction") << QString(400, u'7') + ".5" << top;
}

// A number field of twenty digits or more clamps to the nearest end of the
// integers instead of overflowing.
void TstBadInput::numberReaderClamps()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QCOMPARE(textrules::ValInt(field), value);
}

// A step number at the integer limit (a damaged progress record) neither
// wraps round in the set-up nor when the step advances.
void TstBadInput::stepNumberAtTheLimit()
{
    const QString first = makeRecord({{8, "0001"}, {12, "300000"}});
    const QString last = makeRecord({{8, "0002"}, {12, "300000"}});
    FrmMain *f = openSteps({first, last});
    QVERIFY(f);
    auto &ex = app().ex;
    ex.QuestionFirstLine[1] = 2;
    ex.CurStep = std::numeric_limits<int>::max();
    f->setData();
    QCOMPARE(ex.CurStepRecord, last); // past the end: the last line
    f->doNext();
    QCOMPARE(ex.CurStep, std::numeric_limits<int>::max());
    QCOMPARE(ex.CurStepRecord, last);
}

void TstBadInput::damagedLockIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("garbage\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x10\n\n\n", 6);
    QTest::newRow("negative process") << QByteArray("-5\nexamsim\nhost\n");
}

// A lock file that names no process blocks nothing: no running instance
// holds it, so the next start takes it over.
void TstBadInput::damagedLockIsTakenOver()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("examsim.lock"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    platform::LockFileInstance instance(path);
    QVERIFY(instance.claim());
    // and it is ours now: another start is refused
    platform::LockFileInstance other(path);
    QVERIFY(!other.claim());
    instance.release();
    QVERIFY(other.claim());
}

// The take-over never removes the lock of a running instance, even when its
// file reads as damaged (it may be caught half written).
void TstBadInput::liveLockIsKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("examsim.lock"));
    platform::LockFileInstance running(path);
    QVERIFY(running.claim());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    platform::LockFileInstance second(path);
    QVERIFY(!second.claim());
    QVERIFY(QFileInfo::exists(path));
}

namespace {
// What the lock test does to the lock file between its open and its lock.
QString swappedLock;
bool swapByRename = false;
int swaps = 0;
void swapLockOnce()
{
    if (swaps++ > 0)
        return;
    const QByteArray name = QFile::encodeName(swappedLock);
    if (!swapByRename) {
        ::unlink(name.constData());
        return;
    }
    const QByteArray other = name + ".other";
    QFile f(QString::fromLocal8Bit(other));
    if (f.open(QIODevice::WriteOnly))
        f.close();
    ::rename(other.constData(), name.constData());
}
} // namespace

void TstBadInput::lockTakenAwayWhileClaimed_data()
{
    QTest::addColumn<bool>("byRename");
    QTest::newRow("removed") << false;
    QTest::newRow("replaced") << true;
}

// A lock file removed or replaced after the start opened it is not the
// lock: the start locks the file the name leads to, so that the next start,
// which opens that one, is refused.
void TstBadInput::lockTakenAwayWhileClaimed()
{
    QFETCH(bool, byRename);
    QTemporaryDir dir;
    swappedLock = dir.filePath(QStringLiteral("examsim.lock"));
    swapByRename = byRename;
    swaps = 0;
    QFile f(swappedLock);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    platform::LockFileInstance instance(swappedLock);
    platform::LockFileInstance::setOpenedHook(swapLockOnce);
    const bool claimed = instance.claim();
    platform::LockFileInstance::setOpenedHook(nullptr);
    QVERIFY(swaps > 0);
    QVERIFY(claimed);
    platform::LockFileInstance next(swappedLock);
    QVERIFY(!next.claim());
    QVERIFY(next.problem().isEmpty());
}

// Text with a character GBK cannot hold is not written as "?": the write is
// refused and the old file stays.
void TstBadInput::writerRefusesTextGbkCannotHold()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("288893.mxy"));
    QVERIFY(gbk::writeLines(path, {QStringLiteral("旧记录 €")}));
    const QByteArray old = fileBytes(path);
    for (const QString &text : {QStringLiteral("笑脸 😀"), QString(QChar(0xFFFD)),
                                QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")}) {
        QString error;
        QVERIFY2(!gbk::writeLines(path, {QStringLiteral("新"), text}, &error), qPrintable(text));
        QVERIFY(error.contains(path));
        QCOMPARE(fileBytes(path), old);
        bool ok = true;
        gbk::encode(text, &ok);
        QVERIFY(!ok);
    }
    bool ok = false;
    QCOMPARE(gbk::encode(QStringLiteral("中文 €·—"), &ok), gbk::encode(QStringLiteral("中文 €·—")));
    QVERIFY(ok);
}

// A write the disk cannot take (a file size limit stands in for a full
// disk) says which file and what happened, not "Unknown error".
void TstBadInput::fullDiskSaysWhatFailed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("288892.mxy"));
    QVERIFY(safefile::write(path, "old"));
    rlimit saved = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    const bool written = safefile::write(path, QByteArray(100000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!written);
    QVERIFY2(error.contains(path), qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("Unknown error")), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("磁盘")), qPrintable(error));
    QCOMPARE(fileBytes(path), QByteArray("old"));
}

void TstBadInput::picturesRefusedKeepTheOldOne_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << "不存在";
    QTest::newRow("damaged") << QByteArray("\x89PNG\r\n\x1a\n", 8) +
                                    QByteArray("not a picture at all")
                             << "图片已损坏";
    QTest::newRow("header claims a huge picture") << pngClaiming(100000, 100000) << "超出";
    QTest::newRow("wider than shown") << QByteArray("wide") << "超出";
}

// A screen picture that cannot be shown leaves the old one in place, and the
// run log names the file.
void TstBadInput::picturesRefusedKeepTheOldOne()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString bad = m_data + QStringLiteral("123456.mxy");
    if (content == "wide") {
        QVERIFY(writePng(bad, QSize(picturefile::MaxSide + 1, 2), Qt::red));
    } else if (!content.isEmpty()) {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    const QString log = m_dir.filePath(QStringLiteral("run.log"));
    app().cfg.LogFilePath = log;
    FrmMain *f = openSteps(
        {makeRecord({{8, "0001"}, {12, "300000"}}), makeRecord({{8, "0001"}, {12, "123456"}})});
    QVERIFY(f);
    QCOMPARE(f->PicMain->pictureSize(), QSize(64, 48));
    app().ex.CurStep = 2;
    f->setData();
    QCOMPARE(f->PicMain->pictureSize(), QSize(64, 48));
    const QString logged = gbk::decode(fileBytes(log));
    QVERIFY2(logged.contains(bad), qPrintable(logged));
    QVERIFY2(logged.contains(reason), qPrintable(logged));
}

// A header claiming more than the program shows is refused before a pixel
// is decoded.
void TstBadInput::pictureLargerThanShownIsNotDecoded()
{
    QByteArray png = pngClaiming(picturefile::MaxSide + 1, 1);
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QString why;
    QVERIFY(picturefile::decode(&buffer, &why).isNull());
    QVERIFY2(why.contains(QString::number(picturefile::MaxSide + 1)), qPrintable(why));
    // the same picture within bounds is read (and only its data is broken)
    png = pngClaiming(picturefile::MaxSide, 1);
    QBuffer inBounds(&png);
    QVERIFY(inBounds.open(QIODevice::ReadOnly));
    picturefile::decode(&inBounds, &why);
    QVERIFY2(!why.contains(QStringLiteral("超出")), qPrintable(why));
    // A bitmap stored top down gives its height as a negative number, which
    // no header check takes: 166 bytes claiming 9 pixels by 1048571.
    QByteArray topDown = QByteArray::fromBase64(
        "Qk1mAAAAAAAAPgB+AAkoAAAACQAAAAUA8P8BAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
        "AAAAAAAAAAAAAAAAAAAogPMAAP//ABEREQAAAwAAAAAREQ==");
    QCOMPARE(topDown.size(), 166);
    QBuffer tall(&topDown);
    QVERIFY(tall.open(QIODevice::ReadOnly));
    why.clear();
    QVERIFY(picturefile::decode(&tall, &why).isNull());
    QVERIFY2(why.contains(QStringLiteral("超出")), qPrintable(why));
}

// A bitmap whose header puts its pixels past the end of its bytes is
// damaged, whether the bytes are read from a file (the program's pictures) or
// from memory (a downloaded picture checked before it is installed): memory
// gave a picture of thousands of pixels from 97 bytes.
void TstBadInput::bitmapWithPixelsPastItsEndIsDamaged()
{
    QByteArray bmp = QByteArray::fromBase64(
        "Qk1mAAAAAAAAACoAAEtDKAAAAAkADgEABAAAAAAAQk1mAAAAAAAAAD4AAAAoAAAACQAAAAEAAAABAgQAAAAAACgA"
        "AADEDgAAxA4AAAIAAAACAAAAAMQOAAAA/QIOAACJAA==");
    QCOMPARE(bmp.size(), 97);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("300000.mxy"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bmp) == bmp.size());
    file.close();
    QString why;
    QVERIFY(picturefile::read(path, &why).isNull());
    QBuffer buffer(&bmp);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    why.clear();
    QVERIFY(picturefile::decode(&buffer, &why).isNull());
    QVERIFY(!why.isEmpty());
    QVERIFY(picturefile::decodeWhole(bmp).isNull());
}

void TstBadInput::pictureDensityFromItsFile_data()
{
    QTest::addColumn<QString>("density"); // the file's entry; null: none
    QTest::addColumn<QSize>("points");
    QTest::newRow("none") << QString() << QSize(40, 20);
    QTest::newRow("two") << QStringLiteral("2") << QSize(20, 10);
    QTest::newRow("four") << QStringLiteral("4") << QSize(10, 5);
    // Nothing but a plain ratio above 1 makes a picture smaller.
    QTest::newRow("one") << QStringLiteral("1") << QSize(40, 20);
    QTest::newRow("zero") << QStringLiteral("0") << QSize(40, 20);
    QTest::newRow("negative") << QStringLiteral("-2") << QSize(40, 20);
    QTest::newRow("not a number") << QStringLiteral("zwei") << QSize(40, 20);
    QTest::newRow("absurd") << QStringLiteral("100") << QSize(40, 20);
}

// A picture drawn at more pixels than points shows at its size in points;
// on this screen of one pixel per point it is averaged down, not sampled.
void TstBadInput::pictureDensityFromItsFile()
{
    QFETCH(QString, density);
    QFETCH(QSize, points);
    QImage stripes(40, 20, QImage::Format_RGB32);
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    if (!density.isNull())
        stripes.setText(QLatin1String(picturefile::DensityKey), density);
    QByteArray png;
    QBuffer out(&png);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(stripes.save(&out, "PNG"));
    QBuffer in(&png);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QImage read = picturefile::decode(&in);
    QCOMPARE(read.deviceIndependentSize().toSize(), points);
    QCOMPARE(read.devicePixelRatio(), 1.0);
    if (points != stripes.size()) {
        const int grey = qGray(read.pixel(read.width() / 2, read.height() / 2));
        QVERIFY2(grey > 64 && grey < 192, qPrintable(QString::number(grey)));
    }
}

void TstBadInput::pictureNamesItsCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("cells"); // "x,y,w,h,name" joined by ';'
    QTest::newRow("two cells") << "1,2,10,8,右下斜偏移\n12,2,10,8,向下偏移"
                               << ""
                               << "1,2,10,8,右下斜偏移;12,2,10,8,向下偏移";
    QTest::newRow("a name with a comma") << "0,0,5,5,甲,乙"
                                         << ""
                                         << "0,0,5,5,甲,乙";
    QTest::newRow("kept in points at two pixels a point") << "4,6,10,8,居中偏移"
                                                          << "2"
                                                          << "4,6,10,8,居中偏移";
    QTest::newRow("lines that do not read are passed over")
        << "1,2,10\nx,2,10,8,甲\n1,2,0,8,乙\n-1,2,10,8,丙\n1,2,10,8,\n1,2,99999,8,丁\n"
           "3,3,4,4,戊"
        << ""
        << "3,3,4,4,戊";
    QTest::newRow("none") << QString() << ""
                          << "";
}

// A picture names the cells of a gallery drawn in it in a text entry of its
// file; what does not read as a cell names nothing, and the names stand in
// points whatever pixels the screen brings the picture to.
void TstBadInput::pictureNamesItsCells()
{
    QFETCH(QString, text);
    QFETCH(QString, density);
    QFETCH(QString, cells);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    if (!text.isNull())
        picture.setText(QLatin1String(picturefile::CellsKey), text);
    if (!density.isEmpty())
        picture.setText(QLatin1String(picturefile::DensityKey), density);
    QByteArray png;
    QBuffer out(&png);
    QVERIFY(out.open(QIODevice::WriteOnly));
    QVERIFY(picture.save(&out, "PNG"));
    QBuffer in(&png);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QImage read = picturefile::decode(&in);
    QVERIFY(!read.isNull());
    PictureBox box;
    box.setPicture(read);
    QStringList got;
    for (const picturefile::NamedCell &c : box.namedCells())
        got << QStringLiteral("%1,%2,%3,%4,%5")
                   .arg(c.rect.x())
                   .arg(c.rect.y())
                   .arg(c.rect.width())
                   .arg(c.rect.height())
                   .arg(c.name);
    QCOMPARE(got.join(u';'), cells);
    box.clearPicture();
    QVERIFY(box.namedCells().isEmpty());
}

namespace {

// A picture of 40 x 20 pixels at two pixels per point, all red unless told
// otherwise, as its file holds it.
QByteArray densePng(const QColor &colour = Qt::red)
{
    return picturebytes::dense(colour);
}

// A one-pixel picture, all blue (told apart from the red larger one) unless
// told otherwise, of that size naming that source and density.
QByteArray flatPng(QSize size, const QString &source, const QString &density = QStringLiteral("1"),
                   const QColor &colour = Qt::blue)
{
    QImage flat(size, QImage::Format_RGB32);
    flat.fill(colour);
    flat.setText(QLatin1String(picturefile::SourceKey), source);
    if (!density.isNull())
        flat.setText(QLatin1String(picturefile::DensityKey), density);
    return picturebytes::encoded(flat);
}

} // namespace

void TstBadInput::onePixelPictureByScreen_data()
{
    QTest::addColumn<qreal>("screen");
    QTest::addColumn<QString>("flatName"); // the file beside l20001.mxy; empty: none
    QTest::addColumn<QByteArray>("flat");
    QTest::addColumn<bool>("dense");      // l20001.mxy names two pixels per point
    QTest::addColumn<bool>("flatIsRead"); // else the larger picture
    QTest::addColumn<QSize>("pixels");    // of the picture read
    const QByteArray made = flatPng({20, 10}, picturefile::sourceDigest(densePng()));
    const QString beside = QStringLiteral("l20001_1x.mxy");
    QTest::newRow("ratio 1: the one-pixel picture")
        << 1.0 << beside << made << true << true << QSize(20, 10);
    QTest::newRow("ratio 2: the larger picture")
        << 2.0 << beside << made << true << false << QSize(40, 20);
    // Qt takes "@2x" files above a ratio of 1; so is the larger one here,
    // brought down to the screen.
    QTest::newRow("ratio 1.5: the larger picture fitted")
        << 1.5 << beside << made << true << false << QSize(30, 15);
    QTest::newRow("ratio 1, name in other letter case")
        << 1.0 << QStringLiteral("L20001_1X.MXY") << made << true << true << QSize(20, 10);
    // Made from it, yet of two pixels per point itself: taken, at its size in
    // points like any picture.
    QTest::newRow("ratio 1, one-pixel picture at two pixels per point")
        << 1.0 << beside
        << flatPng({40, 20}, picturefile::sourceDigest(densePng()), QStringLiteral("2")) << true
        << true << QSize(20, 10);
    // Each fault below falls back to the larger picture, fitted.
    QTest::newRow("ratio 1, none beside")
        << 1.0 << QString() << QByteArray() << true << false << QSize(20, 10);
    QTest::newRow("ratio 1, damaged") << 1.0 << beside << QByteArray("\x89PNG\r\n\x1a\nnot a png")
                                      << true << false << QSize(20, 10);
    QTest::newRow("ratio 1, cut short")
        << 1.0 << beside << made.left(made.size() / 2) << true << false << QSize(20, 10);
    QTest::newRow("ratio 1, empty")
        << 1.0 << beside << QByteArray() << true << false << QSize(20, 10);
    QTest::newRow("ratio 1, made from another picture")
        << 1.0 << beside << flatPng({20, 10}, picturefile::sourceDigest("another file")) << true
        << false << QSize(20, 10);
    QTest::newRow("ratio 1, naming no source")
        << 1.0 << beside << flatPng({20, 10}, QString()) << true << false << QSize(20, 10);
    QTest::newRow("ratio 1, of another size")
        << 1.0 << beside << flatPng({21, 10}, picturefile::sourceDigest(densePng())) << true
        << false << QSize(20, 10);
    // Only a picture of more pixels per point has a one-pixel picture.
    QTest::newRow("ratio 1, the picture names no density")
        << 1.0 << beside << flatPng({20, 10}, QString()) << false << false << QSize(40, 20);
}

// On a screen of one pixel per point a picture of more pixels per point is
// read from the one-pixel picture beside it when there is one made from it;
// on any other screen, or when that file is missing, damaged or made from
// something else, from the larger picture, at the size in points it names.
void TstBadInput::onePixelPictureByScreen()
{
    QFETCH(qreal, screen);
    QFETCH(QString, flatName);
    QFETCH(QByteArray, flat);
    QFETCH(bool, dense);
    QFETCH(bool, flatIsRead);
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    QByteArray larger = densePng();
    if (!dense) {
        QImage plain(40, 20, QImage::Format_RGB32);
        plain.fill(Qt::red);
        QBuffer out(&larger);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(plain.save(&out, "PNG"));
    }
    const QString path = dir.filePath(QStringLiteral("l20001.mxy"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(larger) == larger.size());
    file.close();
    if (!flatName.isEmpty()) {
        QFile beside(dir.filePath(flatName));
        QVERIFY(beside.open(QIODevice::WriteOnly) && beside.write(flat) == flat.size());
    }
    QString why;
    const QImage read = picturefile::readFor(screen, path, &why);
    QVERIFY2(!read.isNull(), qPrintable(why));
    QCOMPARE(read.pixelColor(read.width() / 2, read.height() / 2),
             QColor(flatIsRead ? Qt::blue : Qt::red));
    QCOMPARE(read.size(), pixels);
    // Whichever file it comes from, the picture takes the same points.
    QCOMPARE(read.deviceIndependentSize().toSize(), dense ? QSize(20, 10) : QSize(40, 20));
}

void TstBadInput::onePixelPictureFollowsItsFiles_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QColor>("colour"); // of the picture read after the change
    // The first read took the blue one-pixel picture made from the red one.
    QTest::newRow("nothing changed") << QString() << QColor(Qt::blue);
    QTest::newRow("larger picture replaced")
        << QStringLiteral("dense renamed") << QColor(Qt::green);
    QTest::newRow("larger picture rewritten in place, same size")
        << QStringLiteral("dense in place") << QColor(Qt::green);
    QTest::newRow("one-pixel picture replaced by one made from another")
        << QStringLiteral("flat from another") << QColor(Qt::red);
    QTest::newRow("one-pixel picture removed") << QStringLiteral("flat removed") << QColor(Qt::red);
    QTest::newRow("one-pixel picture rewritten in place, made from another")
        << QStringLiteral("flat in place") << QColor(Qt::red);
    QTest::newRow("both replaced, the one-pixel made from the new one")
        << QStringLiteral("both") << QColor(Qt::yellow);
    QTest::newRow("larger picture replaced by one without a density")
        << QStringLiteral("dense plain") << QColor(Qt::green);
}

// A picture read again after its files changed on disk (an update, a file
// copied over by hand) is the picture the files now hold, never the one
// read before.
void TstBadInput::onePixelPictureFollowsItsFiles()
{
    QFETCH(QString, change);
    QFETCH(QColor, colour);
    QTemporaryDir dir;
    // Three pictures read alike; the change comes to the middle one only.
    const QStringList paths = {dir.filePath(QStringLiteral("l20001.mxy")),
                               dir.filePath(QStringLiteral("l20002.mxy")),
                               dir.filePath(QStringLiteral("l20003.mxy"))};
    const QString path = paths[1];
    const QString flatPath = picturefile::onePixelPath(path);
    const auto put = [](const QString &to, const QByteArray &bytes, bool inPlace) {
        const QString from = inPlace ? to : to + QStringLiteral(".new");
        QFile file(from);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            return false;
        file.close();
        return inPlace || ::rename(QFile::encodeName(from).constData(),
                                   QFile::encodeName(to).constData()) == 0;
    };
    QString why;
    QImage read;
    for (const QString &each : paths) {
        QVERIFY(put(each, densePng(), false));
        QVERIFY(put(picturefile::onePixelPath(each),
                    flatPng({20, 10}, picturefile::sourceDigest(densePng())), false));
        read = picturefile::readFor(1.0, each, &why);
        QVERIFY2(!read.isNull(), qPrintable(why));
        QCOMPARE(read.pixelColor(10, 5), QColor(Qt::blue));
    }
    // A file's times tick coarser than they print: let the clock move on so
    // that a rewrite in place leaves a time of its own, as any later one does.
    QThread::msleep(30);
    const QByteArray green = densePng(Qt::green);
    const QByteArray fromAnother = flatPng({20, 10}, picturefile::sourceDigest("another file"));
    if (change == QLatin1String("dense renamed")) {
        QVERIFY(put(path, green, false));
    } else if (change == QLatin1String("dense in place")) {
        QCOMPARE(green.size(), densePng().size());
        QVERIFY(put(path, green, true));
    } else if (change == QLatin1String("flat from another")) {
        QVERIFY(put(flatPath, fromAnother, false));
    } else if (change == QLatin1String("flat removed")) {
        QVERIFY(QFile::remove(flatPath));
    } else if (change == QLatin1String("flat in place")) {
        QVERIFY(put(flatPath, fromAnother, true));
    } else if (change == QLatin1String("both")) {
        QVERIFY(put(path, green, false));
        QVERIFY(put(
            flatPath,
            flatPng({20, 10}, picturefile::sourceDigest(green), QStringLiteral("1"), Qt::yellow),
            false));
    } else if (change == QLatin1String("dense plain")) {
        QImage plain(20, 10, QImage::Format_RGB32);
        plain.fill(Qt::green);
        QByteArray png;
        QBuffer out(&png);
        QVERIFY(out.open(QIODevice::WriteOnly) && plain.save(&out, "PNG"));
        QVERIFY(put(path, png, false));
    }
    // Read twice: the second read finds what the first one left. The
    // pictures beside it are as they were.
    for (int round = 0; round < 2; ++round) {
        for (const QString &each : paths) {
            read = picturefile::readFor(1.0, each, &why);
            QVERIFY2(!read.isNull(), qPrintable(why));
            QCOMPARE(read.size(), QSize(20, 10));
            QCOMPARE(read.pixelColor(10, 5), each == path ? colour : QColor(Qt::blue));
        }
    }
}

// A named pipe in place of a data file is refused at once: the readers never
// wait for a writer.
void TstBadInput::namedPipesAreNotWaitedOn()
{
    const QString pipe = m_data + QStringLiteral("pipe.mxy");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    bool done = false;
    QThread *reader = QThread::create([&] {
        QStringList lines;
        QString why;
        const bool read = gbk::readLines(pipe, filelimits::Kind::StepTexts, &lines, &why);
        QString record;
        const bool step = steps::readStepLine(pipe, 1, &record);
        const bool picture = !steps::loadPicture(pipe).isNull();
        QCursor cursor;
        const bool cur = steps::loadCursorFile(pipe, &cursor);
        done = !read && why == QStringLiteral("不是普通文件") && !step && !picture && !cur;
    });
    reader->start();
    const bool finished = reader->wait(testwait::FarAboveLoadMs);
    if (!finished) {
        // Let the stuck reader go before failing.
        QFile writer(pipe);
        while (!reader->isFinished()) {
            if (writer.open(QIODevice::WriteOnly))
                writer.close();
            reader->wait(100);
        }
    }
    delete reader;
    QVERIFY2(finished, "a read waited on a named pipe");
    QVERIFY(done);
}

// A reader of the exercise's files: refused (true) with what it said.
using Reader = std::function<bool(const QString &path, QString *why)>;
Q_DECLARE_METATYPE(Reader)

void TstBadInput::oversizedFilesAreNotRead_data()
{
    QTest::addColumn<QString>("file"); // in the data folder
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<bool>("says"); // the reader says why

    QTest::newRow("step record") << "288820.mxy" << Reader([](const QString &p, QString *) {
        QString record;
        return !steps::readStepLine(p, 1, &record);
    }) << false;
    QTest::newRow("step count") << "288820.mxy" << Reader([](const QString &p, QString *) {
        return steps::stepFileLineCount(p) == 0;
    }) << false;
    QTest::newRow("step text") << "288890.mxy" << Reader([](const QString &p, QString *) {
        return steps::stepText(p, 1).isEmpty();
    }) << false;
    QTest::newRow("text-style table") << "288905.mxy" << Reader([](const QString &p, QString *) {
        return steps::readTable(p, 41).join(QString()).isEmpty();
    }) << false;
    QTest::newRow("menu file") << "sMenu.sys" << Reader([](const QString &p, QString *) {
        return menufile::readGroup(p, 1, 1).join(QString()).isEmpty();
    }) << false;
    QTest::newRow("unit's tasks for a set")
        << "288870.mxy" << Reader([](const QString &p, QString *) {
               QFile steps(QFileInfo(p).path() + QStringLiteral("/288820.mxy"));
               return steps.open(QIODevice::WriteOnly) &&
                      questionset::composeSet(QFileInfo(p).path() + u'/', QStringLiteral("0001"),
                                              19) == 0;
           })
        << false;
    QTest::newRow("picture") << "300001.mxy" << Reader([](const QString &p, QString *why) {
        return steps::loadPicture(p, why).isNull();
    }) << true;
    QTest::newRow("cursor") << "ico01.CUR" << Reader([](const QString &p, QString *) {
        QCursor cursor;
        return !steps::loadCursorFile(p, &cursor);
    }) << false;
    QTest::newRow("input-method choice")
        << "ksdata/288890.mxy" << Reader([](const QString &, QString *) {
               app().cfg.UseIme = true;
               FrmIME *box = Forms::get<FrmIME>();
               return !box->Check1->isChecked() && !app().cfg.UseIme;
           })
        << false;
    QTest::newRow("registry store") << "registry.ini" << Reader([](const QString &p, QString *) {
        platform::IniRegistryStore store(p);
        return store.setValue(QStringLiteral("Software\\vemo"), QStringLiteral("ProPath05"),
                              QStringLiteral("x")) != 0;
    }) << false;
    QTest::newRow("downloaded picture")
        << "staged.mxy" << Reader([](const QString &p, QString *why) {
               updatecheck::Staged staged;
               staged.kind = updatelist::FileKind::Picture;
               staged.name = QStringLiteral("300001.mxy");
               staged.staged = p;
               *why = updatecheck::refusalOf(staged, QStringLiteral("data"));
               return !why->isEmpty();
           })
        << true;
}

// A file (sparse) of 2 GB where the exercise reads one is refused without
// being read: at once, and named as damaged where its reader says why.
void TstBadInput::oversizedFilesAreNotRead()
{
    QFETCH(QString, file);
    QFETCH(Reader, reader);
    QFETCH(bool, says);
    const QString path = m_data + file;
    QDir().mkpath(QFileInfo(path).path());
    app().cfg.ProgramDir = m_data;
    QFile::remove(path);
    {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(2LL * 1024 * 1024 * 1024));
    }
    const qint64 before = procio::bytesRead();
    QVERIFY(before >= 0);
    QString why;
    QVERIFY(reader(path, &why));
    // Not read: what the process read meanwhile (a picture format's plugin,
    // a font) is nothing beside the file.
    const qint64 read = procio::bytesRead() - before;
    QVERIFY2(read < 16 * 1024 * 1024, qPrintable(QString::number(read)));
    if (says)
        QVERIFY2(why.contains(QStringLiteral("已损坏：文件有2.0 GB")), qPrintable(why));
    QCOMPARE(QFileInfo(path).size(), 2LL * 1024 * 1024 * 1024);
}

// A line that ends in a GBK lead byte reads the same alone (one step record
// picked out of its file) as inside the whole file.
void TstBadInput::lineCutAfterLeadByte()
{
    const QByteArray file("a\rb\xb4\rc\xd6", 7);
    const QStringList lines = gbk::splitLines(gbk::decode(file));
    QCOMPARE(lines, (QStringList{"a", QStringLiteral("b\uFFFD"), QStringLiteral("c\uFFFD")}));
    for (int n = 1; n <= 3; ++n) {
        QString line;
        QVERIFY(gbk::lineAt(file, n, &line));
        QCOMPARE(line, lines[n - 1]);
    }
}

QTEST_MAIN(TstBadInput)
#include "tst_badinput.moc"
