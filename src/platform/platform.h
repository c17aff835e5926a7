#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>

#include <memory>

class QWidget;

// The program reaches everything outside itself (settings store, network,
// shell, other instances, keyboard layouts, window manager, system prompts)
// through these small interfaces. services() holds the current
// implementations; tests put fakes in their place with ScopedServices.
namespace platform {

// Error codes returned by the settings store, in the numbering the callers
// already know from the desktop they were written for.
enum StoreError : int {
    StoreOk = 0,
    StoreAccessDenied = 5,
    StoreInvalidData = 13,
};

// Where the program's first-run values go. A section is a flat name; nothing
// in it is ever read as a path.
class RegistryStore
{
public:
    virtual ~RegistryStore() = default;
    // Writes one value into section; returns StoreOk or an error code.
    virtual int setValue(const QString &section, const QString &name, const QVariant &value) = 0;
};

// Result of a download whose body is larger than the caller allows.
constexpr int DownloadTooLarge = 5;
// Result of a download whose answer did not say where its body ends, so that
// nothing tells it whole.
constexpr int DownloadEndUnknown = 6;

// One HTTP GET under way.
class HttpReply
{
public:
    enum State {
        Pending, // no answer yet
        Done,    // an HTTP answer arrived (whatever its status), whole or cut
        Failed,  // no answer will come (connection refused, reset, given up)
    };
    virtual ~HttpReply() = default;
    virtual State state() const = 0;
    virtual int httpStatus() const = 0; // 0 when there is no answer
    // The body when it arrived whole; false when it was cut short or cannot
    // be read.
    virtual bool readBody(QByteArray *body) = 0;
    // False when the answer gave no way to tell where its body ends (no
    // length, no chunks): only the closing connection ended it, and a body
    // cut short ends that way too.
    virtual bool endKnown() const { return true; }
    // Takes no more than maxBytes of the body (-1: any size). Once more has
    // arrived, or a larger length is announced, overLimit() is true and the
    // body is of no use; the rest is not buffered.
    virtual void limitBody(qint64 maxBytes) { Q_UNUSED(maxBytes); }
    virtual bool overLimit() const { return false; }
};

class Http
{
public:
    virtual ~Http() = default;
    // Starts an asynchronous GET. Returns nullptr when the request cannot
    // be made at all (for example an address that is no http/https URL);
    // errorNumber and errorText then say why.
    virtual std::unique_ptr<HttpReply> get(const QString &url, int *errorNumber,
                                           QString *errorText) = 0;
    // Gives up every request still under way at once: their connections
    // close and they fail. For the end of the program and for a cancelled
    // update.
    virtual void abortAll() {}
};

// The body of a finished reply when it is a whole, successful answer of at
// most maxBytes (-1: any size): 0 and *body, else the reason as the
// downloader returns it (2 no answer, the HTTP status, DownloadTooLarge, 3
// a body cut short, DownloadEndUnknown a body that only the closing
// connection ended).
int acceptBody(HttpReply &reply, qint64 maxBytes, QByteArray *body);

class Downloader
{
public:
    virtual ~Downloader() = default;
    // Fetches url into the file at path, waiting at most timeoutMs while
    // events keep running. The file is replaced whole, and only by a
    // complete, successful answer of at most maxBytes (-1: any size) whose
    // end its transfer gave (a length or chunks).
    // Returns 0 on success, DownloadTooLarge for a larger body, else another
    // non-zero code.
    virtual int downloadToFile(const QString &url, const QString &path, int timeoutMs = 60000,
                               qint64 maxBytes = -1) = 0;
};

class Shell
{
public:
    virtual ~Shell() = default;
    // Opens an http/https address in the browser or an existing local
    // folder in the file manager; anything else is refused (false).
    virtual bool open(const QString &target) = 0;
};

class SingleInstance
{
public:
    virtual ~SingleInstance() = default;
    // The file whose lock keeps a second copy of one installation out: the
    // start names its installation's before it claims. A claim held on
    // another file is released first (the process has left that
    // installation); the same file named another way (its folder reached
    // by a link, "." or "..") keeps it. Nothing for an instance that keeps
    // no file.
    virtual void setLockFile(const QString &path) { Q_UNUSED(path); }
    // True when this is the only running instance; the claim lasts until
    // release() or the end of the process.
    virtual bool claim() = 0;
    virtual void release() = 0;
    // After a refused claim: what keeps the claim from being made when it is
    // not another running instance (the lock's file named, and what is wrong
    // with it); empty when another instance holds the claim.
    virtual QString problem() const { return QString(); }
    // After a refused claim that problem() names: true when the lock's file
    // was not there and could not be made, so that nothing stands in its
    // place to delete or move (its folder or the disk keeps it out).
    virtual bool lockNotMade() const { return false; }
};

struct KeyboardLayout
{
    quint32 handle = 0;
    QString description; // empty for a plain keyboard layout without an input method
};

class KeyboardLayouts
{
public:
    virtual ~KeyboardLayouts() = default;
    virtual QList<KeyboardLayout> list() = 0;
    // Makes the layout current for this program; true when done.
    virtual bool activate(quint32 handle) = 0;
};

class WindowHandling
{
public:
    virtual ~WindowHandling() = default;
    // Keeps the window above all others (the flag is set once) and raises it.
    virtual void makeTopmost(QWidget *window) = 0;
    virtual void clearTopmost(QWidget *window) = 0;
    // The window follows the pointer until the button pressed on handle is
    // released. globalPos is where the press happened.
    virtual void startDrag(QWidget *window, QWidget *handle, const QPoint &globalPos) = 0;
    // True when the widget under the pointer is w itself (a window lying over
    // w counts as the pointer being elsewhere).
    virtual bool isPointerOver(const QWidget *w) = 0;
};

// The picture beside a prompt's text; some prompts show none.
enum class PromptIcon { None, Information, Question };

class Prompt
{
public:
    virtual ~Prompt() = default;
    // The system's yes/no question; true for yes.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text,
                          PromptIcon icon = PromptIcon::Question) = 0;
    // The same question with No as the default button (Enter answers no),
    // for a question whose yes gives something up.
    virtual bool askYesNoDefaultNo(QWidget *parent, const QString &title, const QString &text,
                                   PromptIcon icon = PromptIcon::Question)
    {
        return askYesNo(parent, title, text, icon);
    }
    // The system's plain notice with one confirm button.
    virtual void inform(QWidget *parent, const QString &title, const QString &text,
                        PromptIcon icon = PromptIcon::Information) = 0;
};

struct Services
{
    RegistryStore *registry = nullptr;
    Http *http = nullptr;
    Downloader *downloader = nullptr;
    Shell *shell = nullptr;
    SingleInstance *instance = nullptr;
    KeyboardLayouts *keyboard = nullptr;
    WindowHandling *window = nullptr;
    Prompt *prompt = nullptr;
};

// The current implementations; the real ones until something replaces them.
Services &services();

// The real implementations (created on first use, live for the process).
Services realServices();

// Lets events run once, waiting at most maxWaitMs for one to arrive: the
// pause of the program's polling loops, which keeps the interface running
// without spinning.
void waitForEvents(int maxWaitMs);

// Replaces the given (non-null) services for the lifetime of this object.
class ScopedServices
{
public:
    explicit ScopedServices(const Services &replacement);
    ~ScopedServices();
    ScopedServices(const ScopedServices &) = delete;
    ScopedServices &operator=(const ScopedServices &) = delete;

private:
    Services m_saved;
};

} // namespace platform
