// The update pass's reading of local files: a downloaded file waiting in
// the staging folder, checked by its kind before anything is installed (a
// question set together with the installed files it goes with), and the
// allow-list that decides which listed names may be written at all. Byte 0
// chooses the kind; the first line of the rest is also tried as a listed
// name.
#include "common/gbk.h"
#include "home/updatecheck.h"
#include "home/updatelist.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

using updatelist::FileKind;

struct KindName
{
    FileKind kind;
    const char *name;
    const char *folder; // where it goes in the installation
};

const KindName Kinds[] = {
    {FileKind::SetFile, "288870.mxy", "tkdata"},   {FileKind::SetFile, "288820.mxy", "tkdata"},
    {FileKind::StepTexts, "288890.mxy", "tkdata"}, {FileKind::PaperList, "288891.mxy", "tkdata"},
    {FileKind::Table, "288905.mxy", "tkdata"},     {FileKind::Picture, "006188.mxy", "examdata"},
    {FileKind::HelpPage, "l38180.mxy", "tkdata"},  {FileKind::ProgramInfo, "ver.txt", ""},
    {FileKind::MenuFile, "sMenu.sys", ""},         {FileKind::Cursor, "ico01.CUR", ""},
    {FileKind::None, "examsim.ini", ""},
};

// A small installation the set checks read beside the staged file: one
// unit of two questions of two steps.
QString installation()
{
    static const QString prog = [] {
        const QString dir = fuzz::folder() + QStringLiteral("/prog");
        QDir().mkpath(dir + QStringLiteral("/tkdata"));
        QDir().mkpath(dir + QStringLiteral("/examdata"));
        const auto put = [&dir](const char *rel, const QString &text) {
            QFile f(dir + u'/' + QLatin1String(rel));
            if (f.open(QIODevice::WriteOnly))
                f.write(gbk::encode(text));
        };
        put("tkdata/288870.mxy", QStringLiteral("000102第一题\r\n000202第二题\r\n"));
        put("tkdata/288820.mxy", QStringLiteral("S0001-10000300000\r\nS0001-20000300000\r\n"
                                                "S0002-10000300000\r\nS0002-20000300000\r\n"));
        put("tkdata/288890.mxy", QStringLiteral("001文字\r\n"));
        return dir;
    }();
    return prog;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    fuzz::ensureApplication();
    const QString prog = installation();
    const KindName &k = Kinds[data[0] % std::size(Kinds)];
    const QByteArray content = fuzz::bytes(data + 1, size - 1);
    const QString staged = fuzz::writeFile(QLatin1String(k.name), content);
    const QString folder = prog + u'/' + QLatin1String(k.folder);
    const updatecheck::Staged file{k.kind, QLatin1String(k.name), staged,
                                   QDir::cleanPath(folder + u'/' + QLatin1String(k.name))};
    const QStringList refused =
        updatecheck::refusals({file}, prog + QStringLiteral("/tkdata/"), QStringLiteral("tkdata"));
    // Nothing empty, no web page (but a help page) and nothing of no kind
    // is ever installed.
    if (refused.isEmpty() &&
        (content.isEmpty() || k.kind == FileKind::None ||
         (k.kind != FileKind::HelpPage && updatecheck::looksLikeWebPage(content.left(256)))))
        abort();
    for (const QString &why : refused) {
        if (!why.contains(QStringLiteral("：")))
            abort();
    }
    // A text file of the bank taken holds no NUL byte, no UTF-16 or UTF-32
    // byte-order mark and no page markup near its top.
    const bool text = k.kind != FileKind::Picture && k.kind != FileKind::Cursor &&
                      k.kind != FileKind::HelpPage && k.kind != FileKind::None;
    if (refused.isEmpty() && text) {
        const QByteArray head = content.left(1024).toLower();
        if (content.contains('\0') || content.startsWith("\xFF\xFE") ||
            content.startsWith("\xFE\xFF") || head.contains("<html") ||
            head.contains("<!doctype") || head.contains("<head") || head.contains("<body"))
            abort();
    }

    // The first line as a listed name: a name the allow-list takes is a
    // plain file name of the bank's own endings, in no subfolder.
    const QString name =
        updatelist::localName(gbk::decode(content.left(content.indexOf('\n'))).trimmed());
    for (const auto place : {updatelist::Place::Data, updatelist::Place::Records,
                             updatelist::Place::Exam, updatelist::Place::Program}) {
        const FileKind kind = updatelist::kindOf(place, name);
        if (kind == FileKind::None)
            continue;
        if (place == updatelist::Place::Records || name.contains(u'\\') || name.contains(u'/') ||
            name.contains(QStringLiteral("..")))
            abort();
        const QString lower = name.toLower();
        if (!lower.endsWith(QStringLiteral(".mxy")) && lower != u"ver.txt" &&
            lower != u"smenu.sys" && !lower.endsWith(QStringLiteral(".cur")))
            abort();
    }
    return 0;
}
