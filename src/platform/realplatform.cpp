#include "platform/realplatform.h"

#include "common/datapath.h"
#include "common/programwindow.h"
#include "common/keyboardowner.h"
#include "common/modal.h"
#include "common/safefile.h"
#include "platform/clickguard.h"
#include "platform/httpresponse.h"
#include "platform/textscroller.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputMethod>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSslSocket>
#include <QTcpSocket>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QSysInfo>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

void waitForEvents(int maxWaitMs)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(qMax(0, maxWaitMs));
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// ---------------------------------------------------------------- settings

QString sectionName(const QString &subKey)
{
    QString out;
    out.reserve(subKey.size());
    for (QChar c : subKey) {
        const bool keep = c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.';
        out.append(keep ? c : QChar(u'_'));
    }
    // Dots alone would still read like "." or ".." to a careless reader.
    if (out.isEmpty() || out.count(u'.') == out.size())
        out = QStringLiteral("default") + out;
    return out;
}

IniRegistryStore::IniRegistryStore(const QString &iniPath) : m_path(iniPath) {}

int IniRegistryStore::setValue(const QString &section, const QString &name, const QVariant &value)
{
    if (m_path.isEmpty()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        if (dir.isEmpty())
            return StoreAccessDenied;
        m_path = dir + QStringLiteral("/registry.ini");
    }
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return StoreAccessDenied;
    // The store reads the file before it writes it back: something in its
    // place that is no readable regular file (a pipe would never answer) is
    // left alone.
    if (QFileInfo::exists(m_path)) {
        QFile existing;
        if (!safefile::openForReading(existing, m_path, filelimits::Kind::Settings))
            return StoreAccessDenied;
    }
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup(sectionName(section));
    settings.setValue(sectionName(name), value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError ? StoreOk : StoreAccessDenied;
}

// ---------------------------------------------------------------- HTTP

namespace {

int defaultPort(const QString &scheme)
{
    return scheme == u"https" ? 443 : 80;
}

// Redirects are followed only within the origin of the first address:
// the same scheme, host and port.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const QString scheme = a.scheme().toLower();
    return scheme == b.scheme().toLower() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           !b.host().isEmpty() && a.port(defaultPort(scheme)) == b.port(defaultPort(scheme));
}

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

constexpr int MaxRedirects = 5;

} // namespace

// One GET over its own connection. The answer is read by HttpResponse, so
// the reply knows where the body ends and keeps no more than the limit; the
// connection is closed as soon as the answer is complete, cut, over the
// limit or no longer wanted.
class NetworkReply : public HttpReply
{
public:
    NetworkReply(NetworkHttp *owner, const QUrl &url) : m_owner(owner), m_origin(url) { open(url); }

    ~NetworkReply() override
    {
        m_owner->forget(this);
        close();
    }

    State state() const override
    {
        if (m_aborted || m_broken)
            return Failed;
        return m_answered ? Done : Pending;
    }

    int httpStatus() const override { return state() == Done ? m_response.status() : 0; }

    bool readBody(QByteArray *body) override
    {
        if (state() != Done || !m_response.complete())
            return false;
        *body = m_response.body();
        return true;
    }

    bool endKnown() const override { return !m_response.endedByClose(); }

    void limitBody(qint64 maxBytes) override
    {
        m_limit = maxBytes;
        m_response.setBodyLimit(maxBytes);
        settle();
    }

    bool overLimit() const override { return m_response.overLimit(); }

    // Gives the request up at once: the connection is closed, and the reply
    // has failed.
    void abort()
    {
        if (m_answered || m_broken)
            return;
        m_aborted = true;
        close();
    }

private:
    void open(const QUrl &url)
    {
        close();
        m_response = HttpResponse(m_limit);
        m_url = url;
        const bool secure = url.scheme().compare(u"https", Qt::CaseInsensitive) == 0;
        QAbstractSocket *socket = nullptr;
#if QT_CONFIG(ssl)
        if (secure)
            socket = new QSslSocket;
#endif
        if (!socket) {
            if (secure) {
                m_broken = true;
                return;
            }
            socket = new QTcpSocket;
        }
        m_socket.reset(socket);
        // The connection is read as fast as the answer is taken apart; a
        // server that sends more waits in the network, not in memory.
        socket->setReadBufferSize(64 * 1024);
        QObject::connect(socket, &QIODevice::readyRead, socket,
                         [this, socket] { onSocket(socket, Data); });
        QObject::connect(socket, &QAbstractSocket::disconnected, socket,
                         [this, socket] { onSocket(socket, Closed); });
        QObject::connect(
            socket, &QAbstractSocket::errorOccurred, socket,
            [this, socket](QAbstractSocket::SocketError error) {
                onSocket(socket, error == QAbstractSocket::RemoteHostClosedError ? Closed : Broke);
            });
        const quint16 port = quint16(url.port(secure ? 443 : 80));
#if QT_CONFIG(ssl)
        if (auto *ssl = qobject_cast<QSslSocket *>(socket)) {
            QObject::connect(ssl, &QSslSocket::encrypted, ssl, [this] { send(); });
            ssl->connectToHostEncrypted(url.host(), port);
            return;
        }
#endif
        QObject::connect(socket, &QAbstractSocket::connected, socket, [this] { send(); });
        socket->connectToHost(url.host(), port);
    }

    enum SocketEvent { Data, Closed, Broke };

    void onSocket(QAbstractSocket *socket, SocketEvent event)
    {
        // A redirect may have replaced the connection meanwhile.
        if (m_socket.get() != socket)
            return;
        while (socket->bytesAvailable() > 0 && !m_response.finished())
            m_response.feed(socket->read(64 * 1024));
        if (event == Closed)
            m_response.closed();
        else if (event == Broke)
            m_response.failed();
        settle();
    }

    void send()
    {
        QByteArray target =
            m_url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        if (!target.startsWith('/'))
            target.prepend('/');
        QByteArray host = QUrl::toAce(m_url.host());
        if (host.contains(':'))
            host = '[' + host + ']';
        const int port = m_url.port(-1);
        if (port >= 0)
            host += ':' + QByteArray::number(port);
        m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host +
                        "\r\nAccept: */*\r\nUser-Agent: examsim\r\nConnection: close\r\n\r\n");
    }

    // After the answer moved on: follows a redirect within the origin,
    // and closes the connection once nothing more is read from it.
    void settle()
    {
        if (m_answered || m_broken || m_aborted)
            return;
        if (m_response.state() == HttpResponse::Broken) {
            m_broken = true;
            close();
            return;
        }
        if (!m_response.finished())
            return;
        if (m_response.state() == HttpResponse::Done && isRedirect(m_response.status())) {
            const QByteArray location = m_response.header("location");
            const QUrl next = m_url.resolved(QUrl::fromEncoded(location, QUrl::StrictMode));
            if (!location.isEmpty() && next.isValid() && sameOrigin(m_origin, next) &&
                m_redirects < MaxRedirects) {
                ++m_redirects;
                open(next);
                return;
            }
        }
        m_answered = true;
        close();
    }

    void close()
    {
        if (!m_socket)
            return;
        QAbstractSocket *socket = m_socket.release();
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    }

    NetworkHttp *m_owner;
    QUrl m_origin;
    QUrl m_url;
    std::unique_ptr<QAbstractSocket> m_socket;
    HttpResponse m_response;
    qint64 m_limit = -1;
    int m_redirects = 0;
    bool m_answered = false;
    bool m_broken = false;
    bool m_aborted = false;

    friend class NetworkHttp;
};

NetworkHttp::NetworkHttp() = default;

NetworkHttp::~NetworkHttp() = default;

void NetworkHttp::forget(NetworkReply *reply)
{
    m_live.removeAll(reply);
}

void NetworkHttp::abortAll()
{
    const QList<NetworkReply *> live = m_live;
    for (NetworkReply *reply : live)
        reply->abort();
}

std::unique_ptr<HttpReply> NetworkHttp::get(const QString &url, int *errorNumber,
                                            QString *errorText)
{
    const QUrl u(url, QUrl::TolerantMode);
    const QString scheme = u.scheme().toLower();
    if (!u.isValid() || (scheme != u"http" && scheme != u"https") || u.host().isEmpty()) {
        if (errorNumber)
            *errorNumber = 12006;
        if (errorText)
            *errorText = QStringLiteral("无法识别的网络地址：") + url;
        return nullptr;
    }
#if QT_CONFIG(ssl)
    const bool secureOk = QSslSocket::supportsSsl();
#else
    const bool secureOk = false;
#endif
    if (scheme == u"https" && !secureOk) {
        if (errorNumber)
            *errorNumber = 12029;
        if (errorText)
            *errorText = QStringLiteral("无法建立加密连接：") + url;
        return nullptr;
    }
    ++m_requests;
    auto reply = std::make_unique<NetworkReply>(this, u);
    m_live.append(reply.get());
    return reply;
}

// ---------------------------------------------------------------- download

int acceptBody(HttpReply &reply, qint64 maxBytes, QByteArray *body)
{
    if (reply.state() != HttpReply::Done)
        return 2;
    const int status = reply.httpStatus();
    if (status < 200 || status > 299)
        return status;
    if (reply.overLimit())
        return DownloadTooLarge;
    if (!reply.readBody(body))
        return 3;
    if (!reply.endKnown()) {
        body->clear();
        return DownloadEndUnknown;
    }
    if (maxBytes >= 0 && body->size() > maxBytes)
        return DownloadTooLarge;
    return 0;
}

int NetworkDownloader::downloadToFile(const QString &url, const QString &path, int timeoutMs,
                                      qint64 maxBytes)
{
    int number = 0;
    QString text;
    std::unique_ptr<HttpReply> reply = m_http->get(url, &number, &text);
    if (!reply)
        return number ? number : 1;
    reply->limitBody(maxBytes);
    QDeadlineTimer deadline(qMax(0, timeoutMs));
    while (reply->state() == HttpReply::Pending && !deadline.hasExpired()) {
        if (reply->overLimit())
            return DownloadTooLarge;
        waitForEvents(int(qMin<qint64>(deadline.remainingTime(), 50)));
    }
    QByteArray body;
    const int rc = acceptBody(*reply, maxBytes, &body);
    if (rc != 0)
        return rc;
    if (path.isEmpty() || !safefile::write(datapath::resolveForWrite(path), body))
        return 4;
    return 0;
}

// ---------------------------------------------------------------- shell

QUrl shellTarget(const QString &target)
{
    const QString t = target.trimmed();
    if (t.isEmpty())
        return QUrl();
    // A web address written without its scheme ("www.example.com") is one
    // the desktop would open in the browser too.
    const bool bareWeb = t.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
    const QUrl url(bareWeb ? QStringLiteral("http://") + t : t, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https"))
        return url.host().isEmpty() ? QUrl() : url;
    QString local;
    if (url.isValid() && scheme == u"file")
        local = url.toLocalFile();
    else if (t.startsWith(u'/') || t.startsWith(u'\\'))
        local = t;
    else
        return QUrl();
    const QFileInfo info(datapath::resolve(local));
    if (!info.isAbsolute() || !info.isDir())
        return QUrl();
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

bool DesktopShell::open(const QString &target)
{
    const QUrl url = shellTarget(target);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

// ---------------------------------------------------------------- one instance

namespace {
void (*lockOpenedHook)() = nullptr;
} // namespace

LockFileInstance::LockFileInstance(const QString &lockPath) : m_path(lockPath) {}

void LockFileInstance::setOpenedHook(void (*hook)())
{
    lockOpenedHook = hook;
}

LockFileInstance::~LockFileInstance()
{
    release();
}

void LockFileInstance::setLockFile(const QString &path)
{
    // Another spelling of the file held ("ksdata/./", a link to the
    // folder, a ".." back into it) is the same lock: releasing it would let
    // a second copy in while this one runs.
    const QFileInfo given(path);
    const QFileInfo held(m_path);
    const bool sameFile = given.fileName() == held.fileName() &&
                          !safefile::realFolder(given.path()).isEmpty() &&
                          !safefile::realFolder(held.path()).isEmpty() &&
                          safefile::sameFolder(given.path(), held.path());
    if (path == m_path || sameFile)
        return;
    release();
#ifndef Q_OS_UNIX
    m_lock.reset();
#endif
    m_path = path;
    m_problem.clear();
    m_notMade = false;
}

bool LockFileInstance::refuseUnnamed()
{
    m_problem = QStringLiteral("没有指明锁文件（它在软件文件夹的ksdata文件夹中）");
    return false;
}

bool LockFileInstance::refuse(const QString &what)
{
    m_problem = QStringLiteral("锁文件“%1”%2").arg(QDir::toNativeSeparators(m_path), what);
    return false;
}

bool LockFileInstance::refuseToMake(const QString &reason)
{
    refuse(QStringLiteral("无法建立（%1）").arg(reason));
    m_notMade = true;
    return false;
}

#ifdef Q_OS_UNIX

namespace {

QString systemReason(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

// What stands in the lock's place when it is no regular file.
QString notAFile(const QByteArray &name, mode_t mode)
{
    if (S_ISLNK(mode)) {
        struct stat target = {};
        if (::stat(name.constData(), &target) != 0)
            return QStringLiteral("是一个无效的链接（它指向的文件不存在），不是文件");
        return QStringLiteral("是一个链接，不是文件");
    }
    if (S_ISDIR(mode))
        return QStringLiteral("是一个文件夹，不是文件");
    if (S_ISFIFO(mode))
        return QStringLiteral("是一个命名管道，不是文件");
    return QStringLiteral("不是普通文件");
}

} // namespace

bool LockFileInstance::claim()
{
    m_problem.clear();
    m_notMade = false;
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty())
        return refuseUnnamed();
    const QByteArray name = QFile::encodeName(m_path);
    // A few rounds: another start may create or replace the file between
    // two steps of this one.
    for (int round = 0; round < 5; ++round) {
        struct stat st = {};
        int fd = -1;
        bool writable = true;
        if (::lstat(name.constData(), &st) != 0) {
            if (errno != ENOENT)
                return refuse(QStringLiteral("无法读取（%1）").arg(systemReason(errno)));
            fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0) {
                const int e = errno;
                if (e == EEXIST)
                    continue;
                if (e == ENOSPC || e == EDQUOT)
                    return refuseToMake(QStringLiteral("磁盘已满"));
                if (e == EACCES || e == EPERM || e == EROFS)
                    return refuseToMake(QStringLiteral("所在的文件夹不能写入"));
                if (e == ENOENT || e == ENOTDIR)
                    return refuseToMake(QStringLiteral("所在的文件夹不存在"));
                return refuseToMake(systemReason(e));
            }
        } else {
            if (!S_ISREG(st.st_mode))
                return refuse(notAFile(name, st.st_mode));
            // Never waits: should a pipe take the file's place after the
            // look above, the open returns and the check below refuses it.
            const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
            fd = ::open(name.constData(), O_RDWR | flags);
            if (fd < 0 && errno == EACCES) {
                writable = false;
                fd = ::open(name.constData(), O_RDONLY | flags);
            }
            // A lock file of ours that lost its permissions is made usable
            // again; its lock is what counts, not its mode.
            if (fd < 0 && errno == EACCES && st.st_uid == ::geteuid() &&
                ::chmod(name.constData(), 0644) == 0) {
                writable = true;
                fd = ::open(name.constData(), O_RDWR | flags);
            }
            if (fd < 0) {
                const int e = errno;
                if (e == ENOENT || e == ELOOP)
                    continue;
                if (e == EACCES || e == EPERM)
                    return refuse(QStringLiteral("无法读取（没有读取权限）"));
                return refuse(QStringLiteral("无法读取（%1）").arg(systemReason(e)));
            }
        }
        struct stat opened = {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        if (lockOpenedHook)
            lockOpenedHook();
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK)
                return false; // a running instance holds it
            return refuse(QStringLiteral("无法加锁（%1）").arg(systemReason(e)));
        }
        // The name must still lead to the file locked: one removed or
        // replaced meanwhile would let the next start lock another file.
        struct stat now = {};
        if (::lstat(name.constData(), &now) != 0 || now.st_dev != opened.st_dev ||
            now.st_ino != opened.st_ino) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        if (writable) {
            // For people looking at the folder; a full disk leaves it empty,
            // which changes nothing for the lock.
            const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                    QCoreApplication::applicationName().toUtf8() + '\n' +
                                    QSysInfo::machineHostName().toUtf8() + '\n';
            if (::ftruncate(fd, 0) == 0)
                (void)!::pwrite(fd, text.constData(), size_t(text.size()), 0);
        }
        return true;
    }
    return refuse(QStringLiteral("在启动时不断被别的程序更换"));
}

void LockFileInstance::release()
{
    // The file stays: removing it here would let a start that has it open
    // lock a file no longer in the folder.
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

#else

bool LockFileInstance::claim()
{
    m_problem.clear();
    m_notMade = false;
    if (m_path.isEmpty())
        return refuseUnnamed();
    if (!m_lock) {
        m_lock = std::make_unique<QLockFile>(m_path);
        // Only a lock whose process is gone is stale, however old it is.
        m_lock->setStaleLockTime(0);
    }
    if (m_lock->isLocked())
        return true;
    if (m_lock->tryLock(0))
        return true;
    qint64 pid = 0;
    QString host;
    QString name;
    if (m_lock->error() == QLockFile::LockFailedError && !m_lock->getLockInfo(&pid, &host, &name) &&
        m_lock->removeStaleLockFile())
        return m_lock->tryLock(0);
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_notMade = true;
        return refuse(QStringLiteral("无法建立"));
    }
    return false;
}

void LockFileInstance::release()
{
    if (m_lock)
        m_lock->unlock();
}

#endif

// ---------------------------------------------------------------- keyboard

QList<KeyboardLayout> DesktopKeyboardLayouts::list()
{
    QList<KeyboardLayout> layouts{{EnglishUs, QString()}};
    // Read only: the session's input method is asked for its language and
    // left as it is.
    if (QInputMethod *im = QGuiApplication::inputMethod()) {
        if (im->locale().language() == QLocale::Chinese)
            layouts.append({ChineseIme, QStringLiteral("中文(简体) - 系统输入法")});
    }
    return layouts;
}

bool DesktopKeyboardLayouts::activate(quint32 handle)
{
    // The desktop switches input methods per window on its own; changing
    // its settings from here would outlive the program.
    const QList<KeyboardLayout> layouts = list();
    for (const KeyboardLayout &l : layouts) {
        if (l.handle == handle)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------- windows

static void setTopmostFlag(QWidget *window, bool on)
{
    if (!window)
        return;
    QWidget *w = window->window();
    // A window that belongs to the program window is kept above it by the
    // window manager, and is never above other programs: topmost is then
    // the top of the program's own windows, where it already stands.
    if (w->parentWidget() || w == ProgramWindow::existing())
        return;
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != on) {
        // Changing a window flag hides the window; show it again as it was.
        const bool visible = w->isVisible();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible)
            w->show();
    }
    if (on && w->isVisible())
        w->raise();
}

void QtWindowHandling::makeTopmost(QWidget *window)
{
    setTopmostFlag(window, true);
}

void QtWindowHandling::clearTopmost(QWidget *window)
{
    setTopmostFlag(window, false);
}

void QtWindowHandling::startDrag(QWidget *window, QWidget *handle, const QPoint &globalPos)
{
    Q_UNUSED(handle);
    if (!window)
        return;
    std::function<bool(QWindow *)> move = systemMove;
    // The X11 window system's move starts from the pointer of the last event
    // the window took and the window where it stands: the way gone before
    // the move is handed over (the drag distance and more) is lost, and a
    // drag done in one motion moves nothing. Making up that way by a move
    // of our own first does not help, as the start is then reckoned from
    // the window moved. There the window follows the pointer by our own
    // moves, which keep the spot grabbed under it.
    if (!move && QGuiApplication::platformName() == QLatin1String("xcb"))
        move = [](QWindow *) { return false; };
    new PendingDrag(window->window(), globalPos, std::move(move));
}

bool QtWindowHandling::isPointerOver(const QWidget *w)
{
    return w && QApplication::widgetAt(QCursor::pos()) == w;
}

namespace {
// The one press that may still become a drag: a new press replaces it.
QPointer<PendingDrag> pendingDrag;
} // namespace

PendingDrag::PendingDrag(QWidget *window, const QPoint &pressGlobal,
                         std::function<bool(QWindow *)> systemMove)
    : QObject(window), m_window(window), m_pressGlobal(pressGlobal), m_startPos(window->pos()),
      m_systemMove(std::move(systemMove))
{
    if (pendingDrag)
        pendingDrag->finish();
    pendingDrag = this;
    qApp->installEventFilter(this);
}

void PendingDrag::finish()
{
    qApp->removeEventFilter(this);
    if (pendingDrag == this)
        pendingDrag = nullptr;
    deleteLater();
}

bool PendingDrag::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // The release, or a move that no longer holds the button (its release
    // went elsewhere), ends the press as it stands. (The press itself may
    // still be on its way to the parents of the control that took it.)
    auto *me = static_cast<QMouseEvent *>(event);
    if (!m_window || type != QEvent::MouseMove || !(me->buttons() & Qt::LeftButton)) {
        finish();
        return false;
    }
    const QPoint at = me->globalPosition().toPoint();
    if (m_following) {
        m_window->move(m_startPos + (at - m_pressGlobal));
        return false;
    }
    if ((at - m_pressGlobal).manhattanLength() <= QApplication::startDragDistance())
        return false;
    QWindow *handle = m_window->windowHandle();
    const bool handedOver =
        handle && (m_systemMove ? m_systemMove(handle) : handle->startSystemMove());
    if (handedOver) {
        // The window system moves the window from here until the release.
        finish();
        return false;
    }
    m_following = true;
    m_window->move(m_startPos + (at - m_pressGlobal));
    return false;
}

// ---------------------------------------------------------------- prompts

namespace {

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::None:
        return QMessageBox::NoIcon;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The system's box as the prompts show it. It can open where the pointer
// is (a question that follows a click): the rest of a double-click answers
// nothing. And it is never taller than the screen's room: a text too long
// for it scrolls, and the buttons below it stay in sight.
class PromptBox : public QMessageBox
{
public:
    PromptBox(PromptIcon icon, const QString &title, const QString &text,
              QMessageBox::StandardButtons buttons, QWidget *parent)
        : QMessageBox(boxIcon(icon), title, text, buttons,
                      parent ? parent : ProgramWindow::owner())
    {
        guardOpeningClicks(this);
        modal::keepModalsUp();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box sizes and places itself for its text as it shows.
        QMessageBox::showEvent(event);
        fitToScreen();
    }

    bool event(QEvent *event) override
    {
        // Once fitted, the box keeps the size it was given: sized again for
        // its text at the next layout, it would shrink to the scroll
        // area's least size.
        if (m_fitted && event->type() == QEvent::LayoutRequest)
            return QDialog::event(event);
        return QMessageBox::event(event);
    }

private:
    void fitToScreen()
    {
        const QScreen *s = screen();
        auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (m_fitted || !s || !label || !grid || label->parentWidget() != this)
            return;
        // The title bar is not known before the window system has framed
        // the box: a title bar of the style's is kept free for it.
        const int frame = qMax(frameGeometry().height() - height(),
                               style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        const int room = s->availableGeometry().height() - frame;
        const int index = grid->indexOf(label);
        if (height() <= room || index < 0)
            return;
        m_fitted = true;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // The box was just sized for its text, its layout not yet laid out
        // to that size: laid out now, the label takes the width the box
        // gave its text. That width is taken before the scroll area takes
        // the label, which sizes it to a hint of its own, a few characters
        // wide.
        grid->setGeometry(rect());
        const int textWidth = label->width();
        const int rest = height() - label->height();
        const int lineHeight = label->fontMetrics().lineSpacing();
        grid->removeWidget(label);
        QScrollArea *area = textScroller(label, this);
        area->setWidgetResizable(true);
        // As wide as the text was, with the scroll bar beside it.
        area->setFixedSize(textWidth + area->verticalScrollBar()->sizeHint().width(),
                           qMax(room - rest, lineHeight));
        grid->addWidget(area, row, column, rows, columns);
        // Made after the box showed: shown by hand, else the layout leaves
        // it out.
        area->show();
        grid->activate();
        const QSize least = grid->totalMinimumSize();
        if (least.height() > room)
            area->setFixedHeight(qMax(area->height() - (least.height() - room), lineHeight));
        setFixedSize(qMax(width(), least.width()), qMin(grid->totalMinimumSize().height(), room));
        adjustPosition(parentWidget());
    }

    bool m_fitted = false;
};

// Runs a box to its answer. While the candidate has turned to another
// program the box shows beside the program's windows without taking the
// keyboard: a key meant for the other program neither goes to it nor
// answers it (its default button would take an Enter).
int runBox(QMessageBox *box)
{
    if (!keyboardowner::candidateTurnedAway())
        return box->exec();
    modal::showAside(box);
    QAbstractButton *clicked = box->clickedButton();
    return clicked ? int(box->standardButton(clicked)) : int(QMessageBox::NoButton);
}

bool askWithDefault(QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::StandardButton defaultButton, PromptIcon icon)
{
    const auto box =
        MessageBoxPrompt::box(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    return runBox(box.get()) == QMessageBox::Yes;
}

} // namespace

bool MessageBoxPrompt::askYesNo(QWidget *parent, const QString &title, const QString &text,
                                PromptIcon icon)
{
    return askWithDefault(parent, title, text, QMessageBox::NoButton, icon);
}

bool MessageBoxPrompt::askYesNoDefaultNo(QWidget *parent, const QString &title, const QString &text,
                                         PromptIcon icon)
{
    return askWithDefault(parent, title, text, QMessageBox::No, icon);
}

void MessageBoxPrompt::inform(QWidget *parent, const QString &title, const QString &text,
                              PromptIcon icon)
{
    runBox(box(icon, title, text, QMessageBox::Ok, parent).get());
}

std::unique_ptr<QMessageBox> MessageBoxPrompt::box(PromptIcon icon, const QString &title,
                                                   const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QWidget *parent)
{
    auto box = std::make_unique<PromptBox>(icon, title, text, buttons, parent);
    const std::pair<QMessageBox::StandardButton, const char16_t *> words[] = {
        {QMessageBox::Yes, u"是(&Y)"}, {QMessageBox::No, u"否(&N)"}, {QMessageBox::Ok, u"确定"}};
    for (const auto &[button, word] : words) {
        if (QAbstractButton *b = box->button(button))
            b->setText(QString::fromUtf16(word));
    }
    return box;
}

// ---------------------------------------------------------------- services

Services realServices()
{
    static IniRegistryStore registry;
    static NetworkHttp http;
    static NetworkDownloader downloader(&http);
    static DesktopShell shell;
    static LockFileInstance instance;
    static DesktopKeyboardLayouts keyboard;
    static QtWindowHandling window;
    static MessageBoxPrompt prompt;
    Services s;
    s.registry = &registry;
    s.http = &http;
    s.downloader = &downloader;
    s.shell = &shell;
    s.instance = &instance;
    s.keyboard = &keyboard;
    s.window = &window;
    s.prompt = &prompt;
    return s;
}

Services &services()
{
    static Services current = realServices();
    return current;
}

ScopedServices::ScopedServices(const Services &r) : m_saved(services())
{
    // Only the services the replacement names change; the others stay.
    Services &s = services();
    const auto take = [](auto *&current, auto *replacement) {
        if (replacement)
            current = replacement;
    };
    take(s.registry, r.registry);
    take(s.http, r.http);
    take(s.downloader, r.downloader);
    take(s.shell, r.shell);
    take(s.instance, r.instance);
    take(s.keyboard, r.keyboard);
    take(s.window, r.window);
    take(s.prompt, r.prompt);
}

ScopedServices::~ScopedServices()
{
    services() = m_saved;
}

} // namespace platform
