#pragma once

#include "platform/platform.h"

#include <QLockFile>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QWindow;

// The implementations used when the program runs for real.
namespace platform {

// The sub-key of the program information, made into one flat section name:
// letters, digits and "-_." stay, every other character becomes "_", so that
// separators or ".." can never reach a path or nest a group.
QString sectionName(const QString &subKey);

// The URL the shell may open for target: an http/https address with a host
// ("www." alone stands for http://www.), or an existing local folder given
// by an absolute path or a file: URL. An invalid URL when refused.
QUrl shellTarget(const QString &target);

// Values in an INI file, by default "registry.ini" in the user's
// configuration folder of this program.
class IniRegistryStore : public RegistryStore
{
public:
    explicit IniRegistryStore(const QString &iniPath = QString());
    int setValue(const QString &section, const QString &name, const QVariant &value) override;
    QString path() const { return m_path; }

private:
    QString m_path;
};

class NetworkReply;

// GET requests over plain sockets (TLS for https), each on a connection of
// its own that is closed once its answer is read or no longer wanted.
class NetworkHttp : public Http
{
public:
    NetworkHttp();
    ~NetworkHttp() override;
    std::unique_ptr<HttpReply> get(const QString &url, int *errorNumber,
                                   QString *errorText) override;
    void abortAll() override;
    // Requests made so far (for tests: a default install makes none).
    int requestsMade() const { return m_requests; }

private:
    friend class NetworkReply;
    void forget(NetworkReply *reply);
    QList<NetworkReply *> m_live;
    int m_requests = 0;
};

class NetworkDownloader : public Downloader
{
public:
    explicit NetworkDownloader(Http *http) : m_http(http) {}
    int downloadToFile(const QString &url, const QString &path, int timeoutMs = 60000,
                       qint64 maxBytes = -1) override;

private:
    Http *m_http;
};

class DesktopShell : public Shell
{
public:
    bool open(const QString &target) override;
};

// A lock file, the installation's: an instance whose file is not named
// refuses every claim (no folder shared by all installations stands in for
// it, or one copy would keep every other installation out). What keeps another
// instance out is the system's lock on the open file, which goes with the
// process that holds it: a file left by a crashed run, naming another
// machine, damaged or empty, is taken over, and only a live holder refuses
// the claim. The file's text (process, program, machine) is for people
// only. Anything else in the file's place (a folder, a link, a pipe) is
// neither used nor removed: the claim fails and problem() names it.
class LockFileInstance : public SingleInstance
{
public:
    explicit LockFileInstance(const QString &lockPath = QString());
    ~LockFileInstance() override;
    void setLockFile(const QString &path) override;
    bool claim() override;
    void release() override;
    QString problem() const override { return m_problem; }
    bool lockNotMade() const override { return m_notMade; }

    // For tests: called between the open of the lock file and its lock (so
    // a test can take the file away at that moment); null: nothing.
    static void setOpenedHook(void (*hook)());

private:
    bool refuse(const QString &what);
    bool refuseToMake(const QString &reason);
    bool refuseUnnamed();

    QString m_path;
    QString m_problem;
    bool m_notMade = false;
#ifdef Q_OS_UNIX
    int m_fd = -1;
#else
    std::unique_ptr<QLockFile> m_lock;
#endif
};

// On this desktop the input method belongs to the session: the list names
// an English layout (and the session's Chinese input method when its locale
// is Chinese), and activation leaves the desktop's settings alone.
class DesktopKeyboardLayouts : public KeyboardLayouts
{
public:
    static constexpr quint32 EnglishUs = 0x04090409;
    static constexpr quint32 ChineseIme = 0xE0080804;
    QList<KeyboardLayout> list() override;
    bool activate(quint32 handle) override;
};

class QtWindowHandling : public WindowHandling
{
public:
    void makeTopmost(QWidget *window) override;
    void clearTopmost(QWidget *window) override;
    void startDrag(QWidget *window, QWidget *handle, const QPoint &globalPos) override;
    bool isPointerOver(const QWidget *w) override;

    // How a window is handed to the window system to be moved; false where
    // it cannot be, and the window follows the pointer by our own moves.
    // Empty: the window's own system move.
    std::function<bool(QWindow *)> systemMove;
};

class MessageBoxPrompt : public Prompt
{
public:
    bool askYesNo(QWidget *parent, const QString &title, const QString &text,
                  PromptIcon icon = PromptIcon::Question) override;
    bool askYesNoDefaultNo(QWidget *parent, const QString &title, const QString &text,
                           PromptIcon icon = PromptIcon::Question) override;
    void inform(QWidget *parent, const QString &title, const QString &text,
                PromptIcon icon = PromptIcon::Information) override;

    // The system's box these prompts show, with buttons of their words,
    // not yet shown: on top of the program's windows, deaf to the rest of a
    // click that opened it under the pointer, never taller than the screen.
    static std::unique_ptr<QMessageBox> box(PromptIcon icon, const QString &title,
                                            const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QWidget *parent = nullptr);
};

// A press on a part of a window that moves it, waiting to see whether it
// becomes a drag. Only when the pointer has gone past the drag distance with
// the left button held is the window handed to the window system's move (or,
// where there is none, moved with the pointer until the release): a press
// and release without that moves nothing, and a system move started after
// the release has passed would never see one and keep the window on the
// pointer. The moves and the release are watched application-wide, as they
// go to whatever control took the press. Deletes itself once done.
class PendingDrag : public QObject
{
    Q_OBJECT
public:
    PendingDrag(QWidget *window, const QPoint &pressGlobal,
                std::function<bool(QWindow *)> systemMove);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finish();

    QPointer<QWidget> m_window;
    QPoint m_pressGlobal;
    QPoint m_startPos;
    std::function<bool(QWindow *)> m_systemMove;
    bool m_following = false; // moving the window ourselves
};

} // namespace platform
