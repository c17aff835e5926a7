#include "platform/realplatform.h"

#include "common/datapath.h"
#include "common/safefile.h"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethod>
#include <QMessageBox>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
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
        if (!safefile::openForReading(existing, m_path))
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

// Whether a finished reply holds its whole body. Errors that only restate
// the HTTP status (or a redirect not followed) come with the body the
// server sent; any other error may have cut the body short.
bool bodyComplete(const QNetworkReply *reply)
{
    const QNetworkReply::NetworkError e = reply->error();
    switch (e) {
    case QNetworkReply::NoError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return true;
    default:
        break;
    }
    const int code = int(e);
    return (code >= QNetworkReply::ContentAccessDenied &&
            code <= QNetworkReply::UnknownContentError) ||
           (code >= QNetworkReply::InternalServerError &&
            code <= QNetworkReply::UnknownServerError);
}

class NetworkReply : public HttpReply
{
public:
    explicit NetworkReply(QNetworkReply *reply) : m_reply(reply) {}
    ~NetworkReply() override
    {
        if (m_reply) {
            m_reply->disconnect();
            if (!m_reply->isFinished())
                m_reply->abort();
            m_reply->deleteLater();
        }
    }

    State state() const override
    {
        if (!m_reply)
            return Failed;
        if (!m_reply->isFinished())
            return Pending;
        return httpStatus() > 0 ? Done : Failed;
    }

    int httpStatus() const override
    {
        if (!m_reply)
            return 0;
        return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }

    bool readBody(QByteArray *body) override
    {
        if (!m_reply || !m_reply->isFinished() || !bodyComplete(m_reply))
            return false;
        if (!m_bodyRead) {
            m_body = m_reply->readAll();
            m_bodyRead = true;
        }
        *body = m_body;
        return true;
    }

    void limitBody(qint64 maxBytes) override
    {
        m_limit = maxBytes;
        // The reply stops reading from the connection when its buffer is
        // full, so a huge answer never fills the memory. It takes whole
        // chunks only and stalls once the next one does not fit: the room
        // beyond the limit lets it get past the limit first.
        if (m_reply && maxBytes >= 0)
            m_reply->setReadBufferSize(2 * maxBytes + 1024 * 1024);
    }

    bool overLimit() const override
    {
        if (!m_reply || m_limit < 0)
            return false;
        const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > m_limit)
            return true;
        return m_reply->bytesAvailable() > m_limit;
    }

private:
    QPointer<QNetworkReply> m_reply;
    qint64 m_limit = -1;
    QByteArray m_body;
    bool m_bodyRead = false;
};

} // namespace

NetworkHttp::NetworkHttp() = default;

NetworkHttp::~NetworkHttp() = default;

QNetworkAccessManager *NetworkHttp::manager()
{
    // Owned by the application object, so it goes before the event
    // dispatcher does.
    if (!m_manager)
        m_manager = new QNetworkAccessManager(QCoreApplication::instance());
    return m_manager;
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
    QNetworkRequest request(u);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = manager()->get(request);
    if (!reply) {
        if (errorNumber)
            *errorNumber = 12029;
        if (errorText)
            *errorText = QStringLiteral("无法发出网络请求");
        return nullptr;
    }
    return std::make_unique<NetworkReply>(reply);
}

// ---------------------------------------------------------------- download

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
    if (reply->state() != HttpReply::Done)
        return 2;
    const int status = reply->httpStatus();
    if (status < 200 || status > 299)
        return status;
    if (reply->overLimit())
        return DownloadTooLarge;
    QByteArray body;
    if (!reply->readBody(&body))
        return 3;
    if (maxBytes >= 0 && body.size() > maxBytes)
        return DownloadTooLarge;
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

LockFileInstance::LockFileInstance(const QString &lockPath) : m_path(lockPath) {}

LockFileInstance::~LockFileInstance()
{
    release();
}

bool LockFileInstance::refuse(const QString &what)
{
    m_problem = QStringLiteral("锁文件“%1”%2").arg(QDir::toNativeSeparators(m_path), what);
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
    if (m_fd >= 0)
        return true;
    if (m_path.isEmpty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (dir.isEmpty())
            dir = QDir::tempPath();
        m_path = dir + QStringLiteral("/examsim.lock");
    }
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
                    return refuse(QStringLiteral("无法建立（磁盘已满）"));
                if (e == EACCES || e == EPERM || e == EROFS)
                    return refuse(QStringLiteral("无法建立（所在的文件夹不能写入）"));
                if (e == ENOENT || e == ENOTDIR)
                    return refuse(QStringLiteral("无法建立（所在的文件夹不存在）"));
                return refuse(QStringLiteral("无法建立（%1）").arg(systemReason(e)));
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
    if (!m_lock) {
        if (m_path.isEmpty()) {
            QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
            if (dir.isEmpty())
                dir = QDir::tempPath();
            m_path = dir + QStringLiteral("/examsim.lock");
        }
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
    if (m_lock->error() != QLockFile::LockFailedError)
        return refuse(QStringLiteral("无法建立"));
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
    if (!window)
        return;
    QWidget *top = window->window();
    if (QWindow *h = top->windowHandle()) {
        if (h->startSystemMove())
            return;
    }
    if (handle)
        new ManualDrag(top, handle, globalPos);
}

bool QtWindowHandling::isPointerOver(const QWidget *w)
{
    return w && QApplication::widgetAt(QCursor::pos()) == w;
}

ManualDrag::ManualDrag(QWidget *window, QWidget *handle, const QPoint &globalPos)
    : QObject(handle), m_window(window), m_pressGlobal(globalPos), m_startPos(window->pos())
{
    handle->installEventFilter(this);
}

bool ManualDrag::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::MouseMove) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (m_window)
            m_window->move(m_startPos + (me->globalPosition().toPoint() - m_pressGlobal));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        deleteLater();
    }
    return false;
}

// ---------------------------------------------------------------- prompts

namespace {

bool askWithDefault(QWidget *parent, const QString &title, const QString &text,
                    QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

bool MessageBoxPrompt::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    return askWithDefault(parent, title, text, QMessageBox::NoButton);
}

bool MessageBoxPrompt::askYesNoDefaultNo(QWidget *parent, const QString &title, const QString &text)
{
    return askWithDefault(parent, title, text, QMessageBox::No);
}

void MessageBoxPrompt::inform(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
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
