#include "home/helpview.h"

#include "common/datapath.h"
#include "common/gbk.h"
#include "common/picturefile.h"
#include "common/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextDocument>

namespace home {

namespace {

void (*openingHook)(const QString &) = nullptr;

// Whether real, a real path, lies in the real folder realBase.
bool insideReal(const QString &realBase, const QString &real)
{
    return !realBase.isEmpty() && !real.isEmpty() &&
           (real == realBase || real.startsWith(realBase + u'/'));
}

QString decodeHtml(const QByteArray &bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    return decoder.isValid() && decoder.name() != QLatin1String("ISO-8859-1")
               ? decoder.decode(bytes)
               : gbk::decode(bytes);
}

} // namespace

HelpView::HelpView(QWidget *parent) : QTextBrowser(parent) {}

bool HelpView::showPage(const QString &path)
{
    const QString file = datapath::resolve(path);
    QByteArray bytes;
    QString why;
    if (!safefile::read(file, filelimits::Kind::HelpPage, &bytes, &why)) {
        m_folder.clear();
        m_realFolder.clear();
        setHtml(QStringLiteral("<p>无法显示帮助页面：文件“%1”%2。</p>")
                    .arg(QDir::toNativeSeparators(file).toHtmlEscaped(), why.toHtmlEscaped()));
        return false;
    }
    m_folder = QFileInfo(file).absolutePath();
    m_realFolder = safefile::realFolder(m_folder);
    // Pictures the document has kept from the page before are not this
    // page's.
    document()->clear();
    setHtml(decodeHtml(bytes));
    return true;
}

QString HelpView::pageTrouble(const QByteArray &bytes)
{
    if (bytes.size() > filelimits::maxBytes(filelimits::Kind::HelpPage))
        return filelimits::tooLarge(bytes.size(), filelimits::Kind::HelpPage);
    const QString text = decodeHtml(bytes);
    if (text.contains(QChar(0)))
        return QStringLiteral("含有空字符，不是帮助页面");
    if (!text.contains(QLatin1String("<html"), Qt::CaseInsensitive) &&
        !text.contains(QLatin1String("<body"), Qt::CaseInsensitive))
        return QStringLiteral("不是网页，帮助页面须是网页");
    return QString();
}

QString HelpView::resourcePath(const QString &folder, const QUrl &name)
{
    if (folder.isEmpty())
        return QString();
    QString relative;
    if (name.isRelative() && name.host().isEmpty())
        relative = name.path();
    else if (name.isLocalFile())
        relative = name.toLocalFile();
    else
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString normal = datapath::normalize(relative);
    const QString named =
        QDir::cleanPath(QDir::isAbsolutePath(normal) ? normal : base + u'/' + normal);
    if (!named.startsWith(base + u'/'))
        return QString();
    // Names are matched without regard to case, so the name as the page
    // writes it need not be the file read: "OUT/pic.png" reads "out/pic.png".
    // What is checked below is the file that is read.
    const QString full = datapath::resolve(named);
    // Inside by name is not yet inside: a link on the way may lead out. The
    // file's folder, and the file a link in its place names, must lie in
    // the page's folder as the system resolves them.
    const QString realBase = safefile::realFolder(base);
    const auto inside = [&realBase](const QString &real) { return insideReal(realBase, real); };
    const QFileInfo info(full);
    const QString realParent = safefile::realFolder(info.path());
    if (!realParent.isEmpty() && !inside(realParent))
        return QString();
    if (info.exists() && !inside(QFileInfo(info.canonicalFilePath()).path()))
        return QString();
    return full;
}

QVariant HelpView::loadResource(int type, const QUrl &name)
{
    // Nothing but pictures and style sheets is loaded: links never
    // navigate the view.
    const bool picture = type == QTextDocument::ImageResource;
    if (!picture && type != QTextDocument::StyleSheetResource)
        return QVariant();
    // What the name leads to is only a first look: a link may be put on the
    // way before the file is opened. The file opened is the one checked,
    // and it is the one read.
    const QString file = resourcePath(m_folder, name);
    if (file.isEmpty())
        return QVariant();
    if (openingHook)
        openingHook(file);
    QFile opened;
    if (!safefile::openForReading(
            opened, file, picture ? filelimits::Kind::Picture : filelimits::Kind::HelpPage) ||
        !insideReal(m_realFolder, safefile::openedPath(opened, file)))
        return QVariant();
    if (picture) {
        const QImage image = picturefile::readOpened(opened, file);
        return image.isNull() ? QVariant() : QVariant(image);
    }
    QByteArray bytes;
    if (!safefile::readOpened(opened, filelimits::Kind::HelpPage, &bytes))
        return QVariant();
    return decodeHtml(bytes);
}

void HelpView::setOpeningHook(void (*hook)(const QString &))
{
    openingHook = hook;
}

} // namespace home
