#pragma once

#include <QTextBrowser>

namespace home {

// The help panel's page view. A page and everything it pulls in (pictures,
// style sheets) are read only from regular files inside the page's own
// folder, through the reader that never waits on a pipe; a picture is
// decoded by the question bank's picture rules. Anything else the page
// names shows as missing.
class HelpView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit HelpView(QWidget *parent = nullptr);

    // Shows the HTML page at path (its character code the one its head
    // declares, else the question bank's own). A page that cannot be read
    // shows which file it is and what is wrong with it instead. Returns
    // false then.
    bool showPage(const QString &path);

    // The file a page of folder may pull in for name, found as the bank's
    // names are (in any letter case); empty when that file lies anywhere
    // outside folder (or name is no local name).
    static QString resourcePath(const QString &folder, const QUrl &name);

    // Why bytes cannot serve as a help page, empty when they can: the view
    // reads no page larger than a help page can be, takes the page's text in the
    // character code its head declares (else the bank's own), and shows it
    // as a web page, so a page must fit, decode to text and be HTML.
    static QString pageTrouble(const QByteArray &bytes);

    QVariant loadResource(int type, const QUrl &name) override;

    // For tests: called with the file of a resource between the look at its
    // name and its open (so that a test can put a link in its place at that
    // moment); null: nothing.
    static void setOpeningHook(void (*hook)(const QString &file));

private:
    QString m_folder;
    // The page's folder as the system reached it when the page was read.
    QString m_realFolder;
};

} // namespace home
