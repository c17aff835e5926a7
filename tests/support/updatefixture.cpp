/*
 * Builds what the update tests start from and compare against: GBK list bodies, a unit's task and
 * step files, pictures in three formats, a menu file, an installation in a temporary root, and a
 * staging folder. Either Install constructor leaves the shared app settings naming its own folder,
 * so the settings follow the Install built last. Staging holds each file under its bare name;
 * set() pairs that staged copy with its destination in an installation.
 */
#include "updatefixture.h"

#include "common/appstate.h"
#include "common/gbk.h"
#include "home/updatelist.h"

#include "homefixture.h"
#include "picturebytes.h"

#include <QImage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace updatefixture {

QByteArray listBody(const QStringList &lines)
{
    // Every line, the last included, ends in CR LF: {"a", "b"} gives "a\r\nb\r\n", and an empty
    // list gives "\r\n".
    return gbk::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QByteArray unitTasks(int unit, int questions, const QString &marker)
{
    QStringList lines;
    for (int i = 1; i <= questions; ++i) {
        // Unit and question are each padded to two digits: unit 3, question 1 gives "0301".
        const QString code =
            QStringLiteral("%1%2").arg(unit, 2, 10, QChar(u'0')).arg(i, 2, 10, QChar(u'0'));
        lines.append(code + QStringLiteral("02第") + code + QStringLiteral("题") + marker);
    }
    return listBody(lines);
}

QByteArray unitSteps(int unit, int questions)
{
    QStringList lines;
    for (int i = 1; i <= questions; ++i) {
        const QString code =
            QStringLiteral("%1%2").arg(unit, 2, 10, QChar(u'0')).arg(i, 2, 10, QChar(u'0'));
        // Each question gets two step lines, step 1 and then step 2.
        lines << HomeFixture::stepLine(code, 1) << HomeFixture::stepLine(code, 2);
    }
    return listBody(lines);
}

QByteArray picture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return picturebytes::encoded(image);
}

QByteArray jpegPicture()
{
    QImage image(200, 150, QImage::Format_RGB32);
    // The red and green channels follow x and y, and blue is the low byte of x*y, so the colours
    // change across the whole picture.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * y) & 0xff));
    }
    return picturebytes::encoded(image, "JPG");
}

QByteArray gifPicture()
{
    QByteArray gif("GIF89a");
    // Sizes go in little-endian order, low byte first.
    auto add16 = [&gif](int v) {
        gif.append(char(v & 0xff));
        gif.append(char(v >> 8));
    };
    add16(4);
    add16(4);
    gif.append("\x91\x00\x00", 3); // a global table of 4 colours
    gif.append("\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00\xff", 12);
    gif.append("\x21\xf9\x04\x00\x00\x00\x00\x00", 8); // graphic control
    // The image descriptor places a 4 × 4 image at 0,0, and the zero byte after it gives no local
    // colour table.
    gif.append('\x2c');
    add16(0);
    add16(0);
    add16(4);
    add16(4);
    gif.append('\x00');
    // The pixels coded with 3-bit codes, a clear code before every two of
    // them so that the code width never grows.
    const int minCodeSize = 2;
    // The clear code is 4 and end of information is 5, so with a minimum code size of 2 each code
    // starts 3 bits wide.
    const int clear = 1 << minCodeSize;
    QList<int> codes;
    for (int i = 0; i < 16; ++i) {
        if (i % 2 == 0)
            codes << clear;
        // Pixel i sits in row i/4 and column i%4 and takes colour (row + column) % 4: i = 5 gives
        // (1 + 1) % 4 = 2.
        codes << (i / 4 + i % 4) % 4;
    }
    codes << clear + 1; // end of information
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Codes are packed from the low bit up. There are 16 pixels, 8 clear codes and an end code, 25
    // codes of 3 bits each, which is 75 bits: 9 full bytes and 3 bits left over.
    for (const int code : std::as_const(codes)) {
        bits |= quint32(code) << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            count -= 8;
        }
    }
    // The last 3 bits make a tenth byte, which is why the data splits into sub-blocks of 4 and 6
    // bytes.
    if (count > 0)
        data.append(char(bits & 0xff));
    gif.append(char(minCodeSize));
    // Two sub-blocks: four bytes, and the remaining six.
    for (const QByteArray &block : {data.left(4), data.mid(4)}) {
        gif.append(char(block.size()));
        gif.append(block);
    }
    // A zero-length sub-block ends the image data.
    gif.append('\x00');
    gif.append("\x21\xfe\x03"
               "a;b\x00",
               7); // comment
    gif.append('\x3b');
    return gif;
}

QByteArray menuFile()
{
    QStringList lines;
    for (int block = 1; block <= 4; ++block) {
        for (int group = 1; group <= 9; ++group) {
            lines << QStringLiteral("菜单%1-%2").arg(block).arg(group) << QStringLiteral("0")
                  << QStringLiteral("0") << QStringLiteral("剪切|复制|粘贴");
            // Each group is padded with "0" lines to the next multiple of 15, so 36 groups give
            // 540 lines.
            while (lines.size() % 15 != 0)
                lines << QStringLiteral("0");
        }
    }
    return listBody(lines);
}

Install::Install()
{
    prog = root.filePath(QStringLiteral("prog"));
    HomeFixture bank;
    bank.programDir = prog;
    bank.write({3, 2}, 1);
    QDir().mkpath(prog + QStringLiteral("/examdata/sub"));
    write(QStringLiteral("ksdata/288893.mxy"), progress());
    // Every file of the bank older than any listed stamp.
    QDirIterator files(prog, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(QDateTime(QDate(2019, 1, 1), QTime(8, 0)),
                          QFileDevice::FileModificationTime);
    }
    setSettings();
    // The list is written after the backdating loop, and write() gives it the same 2019 time.
    write(QStringLiteral("tkdata/288895.mxy"), listBody({Installed}));
}

Install::Install(const Install &model)
{
    prog = root.filePath(QStringLiteral("prog"));
    namespace fs = std::filesystem;
    const fs::path from = QFile::encodeName(model.root.path()).toStdString();
    const fs::path to = QFile::encodeName(root.path()).toStdString();
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // The copy does not set times itself, so this loop gives each regular file the model's
    // modification time. Symlinks are passed over.
    for (const fs::directory_entry &e : fs::recursive_directory_iterator(from)) {
        if (e.is_regular_file() && !e.is_symlink())
            fs::last_write_time(to / e.path().lexically_relative(from), e.last_write_time());
    }
    setSettings();
}

void Install::setSettings()
{
    Settings &cfg = app().cfg;
    cfg.ProgramDir = prog;
    cfg.DataDir = prog + QStringLiteral("/tkdata/");
    cfg.ModuleName = QStringLiteral("演示");
    cfg.ShortName = QStringLiteral("演示文稿");
    cfg.ProInfo[0] = QStringLiteral("练习系统");
    cfg.ProInfo[9] = QStringLiteral("2026");
    cfg.AppTitle = QStringLiteral("练习系统2026——演示模块");
    cfg.TiKuVersion = Installed;
    cfg.LogFilePath = prog + QStringLiteral("/ksdata/run.txt");
}

bool Install::write(const QString &rel, const QByteArray &content, const QDateTime &changed)
{
    QFile f(path(rel));
    // Returns false on a failed open, a short write or a failed flush. The flush comes before the
    // time is set, so that no buffered write lands afterwards and changes the time again.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size() || !f.flush())
        return false;
    return f.setFileTime(changed, QFileDevice::FileModificationTime);
}

QByteArray Install::read(const QString &rel) const
{
    QFile f(path(rel));
    // The placeholder lets a comparison tell a missing file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString Install::log() const
{
    return gbk::decode(read(QStringLiteral("ksdata/run.txt")));
}

QMap<QString, QByteArray> Install::snapshot() const
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Keys are relative to prog, so a file under root but outside prog is listed with a
        // leading "../".
        files.insert(QDir(prog).relativeFilePath(f.fileName()),
                     f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

QStringList Install::filesNamed(const QString &part) const
{
    QStringList found;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Only the file name is matched, ignoring case; the full paths are returned.
        if (QFileInfo(f).fileName().contains(part, Qt::CaseInsensitive))
            found.append(f);
    }
    return found;
}

Staging::Staging(const QList<QPair<QString, QByteArray>> &newFiles, const QByteArray &newList)
    : files(newFiles), list(newList)
{
    for (const auto &f : std::as_const(files)) {
        // Files are stored under their bare names, so two entries with the same name leave only
        // the last one's bytes.
        QFile out(dir.filePath(QFileInfo(f.first).fileName()));
        if (out.open(QIODevice::WriteOnly))
            out.write(f.second);
    }
}

QList<updatecheck::Staged> Staging::set(const Install &inst) const
{
    QList<updatecheck::Staged> out;
    for (const auto &f : std::as_const(files)) {
        const QString name = QFileInfo(f.first).fileName();
        // Every entry is given the Picture kind. The staged copy is taken from dir and the
        // destination is inst.path of its relative path.
        out.append({updatelist::FileKind::Picture, name, dir.filePath(name), inst.path(f.first)});
    }
    return out;
}

} // namespace updatefixture
