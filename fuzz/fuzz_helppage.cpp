// Help pages with their pictures and style sheets: the page (HTML in any
// character code), two pictures and a style sheet beside it in the data
// folder, and a picture outside it. The page is shown and laid out whatever it
// holds; it reads nothing outside its folder.
#include "home/helpview.h"

#include "fuzzsupport.h"

#include <QDir>
#include <QTextDocument>

#include <cstdlib>

// The system's font matching keeps a pattern for every new character it has
// to find a font for, for the rest of the process; that is not the page's.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static const QString folder = [] {
        const QString d = fuzz::folder() + QStringLiteral("/tkdata/");
        QDir().mkpath(d);
        return d;
    }();
    // Parts: the page, a.png, b.mxy, style.css; outside.png lies above the
    // folder.
    const QList<QByteArray> p = fuzz::parts(fuzz::bytes(data, size), 5);
    fuzz::writeFile(QStringLiteral("tkdata/l38180.mxy"), p[0]);
    fuzz::writeFile(QStringLiteral("tkdata/a.png"), p[1]);
    fuzz::writeFile(QStringLiteral("tkdata/b.mxy"), p[2]);
    fuzz::writeFile(QStringLiteral("tkdata/style.css"), p[3]);
    fuzz::writeFile(QStringLiteral("outside.png"), p[4]);

    static home::HelpView *view = [] {
        auto *v = new home::HelpView;
        v->resize(606, 392);
        return v;
    }();
    if (!view->showPage(folder + QStringLiteral("l38180.mxy")))
        abort();
    // Laying the page out asks for every picture it shows (drawing it would
    // add only the paint engine's work).
    if (view->document()->size().width() < 0)
        abort();
    for (const char *name : {"../outside.png", "/etc/passwd", "tkdata/../../outside.png"}) {
        if (!view->loadResource(QTextDocument::ImageResource, QUrl(QLatin1String(name))).isNull())
            abort();
    }
    return 0;
}
