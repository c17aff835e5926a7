#include "platform/fakes.h"

#include "common/safefile.h"
#include "platform/realplatform.h"

namespace platform {

int FakeRegistry::setValue(const QString &section, const QString &name, const QVariant &value)
{
    // When failWith is set, every write is refused and nothing is stored, so sections shows only
    // the writes that succeeded.
    if (failWith != StoreOk)
        return failWith;
    sections[section].insert(name, value);
    return StoreOk;
}

// pending() holds while the answer is marked never, or while fewer than delayMs milliseconds have
// passed since get() started the clock. With delayMs 0 it is false at once.
struct FakeReplyState
{
    FakeHttpAnswer answer;
    QElapsedTimer clock;
    bool aborted = false;
    bool pending() const { return answer.never || clock.elapsed() < answer.delayMs; }
};

namespace {

class FakeReply : public HttpReply
{
public:
    explicit FakeReply(std::shared_ptr<FakeReplyState> state) : m_state(std::move(state)) {}

    State state() const override
    {
        // Aborted comes first, then pending, then the scripted fail. An aborted reply therefore
        // stays Failed even after its delay has passed.
        if (m_state->aborted)
            return Failed;
        if (m_state->pending())
            return Pending;
        return m_state->answer.fail ? Failed : Done;
    }

    int httpStatus() const override { return state() == Done ? m_state->answer.status : 0; }

    bool readBody(QByteArray *body) override
    {
        // A reply that is not Done, or whose answer is unreadable, gives false and leaves *body
        // untouched.
        if (state() != Done || m_state->answer.unreadable)
            return false;
        *body = m_state->answer.body;
        return true;
    }

    bool endKnown() const override { return !m_state->answer.endedByClose; }

    void limitBody(qint64 maxBytes) override { m_limit = maxBytes; }
    bool overLimit() const override
    {
        // A limit of -1 is never over. With a limit of 10 and a 12-byte body, this becomes true
        // only once the reply is Done.
        return m_limit >= 0 && state() == Done && m_state->answer.body.size() > m_limit;
    }

private:
    std::shared_ptr<FakeReplyState> m_state;
    qint64 m_limit = -1;
};

} // namespace

std::unique_ptr<HttpReply> FakeHttp::get(const QString &url, int *errorNumber, QString *errorText)
{
    requested.append(url);
    // A refused request is still recorded in requested, but no reply state is made for it.
    if (refuseNumber != 0) {
        if (errorNumber)
            *errorNumber = refuseNumber;
        if (errorText)
            *errorText = refuseText;
        return nullptr;
    }
    auto state = std::make_shared<FakeReplyState>();
    // A url with no scripted answer gets fallback, which is a 404 with "not found" by default.
    state->answer = answers.value(url, fallback);
    state->clock.start();
    // The state is held weakly, so a reply the caller has dropped frees its state, and abortAll()
    // then skips it.
    m_replies.append(state);
    return std::make_unique<FakeReply>(state);
}

void FakeHttp::abortAll()
{
    ++aborts;
    // Only replies that are still pending are failed; replies already Done keep their answer. The
    // list is then emptied.
    for (const std::weak_ptr<FakeReplyState> &weak : std::as_const(m_replies)) {
        if (const std::shared_ptr<FakeReplyState> state = weak.lock()) {
            if (state->pending())
                state->aborted = true;
        }
    }
    m_replies.clear();
}

int FakeDownloader::downloadToFile(const QString &url, const QString &path, int timeoutMs,
                                   qint64 maxBytes)
{
    Q_UNUSED(timeoutMs);
    requested.append(url);
    auto it = files.constFind(url);
    // An unknown url gives 2, and a body over maxBytes gives DownloadTooLarge; in both cases path
    // is never written. A failed write gives 4.
    if (it == files.constEnd())
        return 2;
    if (maxBytes >= 0 && it->size() > maxBytes)
        return DownloadTooLarge;
    return safefile::write(path, *it) ? 0 : 4;
}

bool FakeShell::open(const QString &target)
{
    // shellTarget() applies the real rule, and the target goes to opened or refused; nothing is
    // actually opened.
    const bool ok = shellTarget(target).isValid();
    (ok ? opened : refused).append(target);
    return ok;
}

bool FakeKeyboardLayouts::activate(quint32 handle)
{
    for (const KeyboardLayout &l : layouts) {
        if (l.handle == handle) {
            activated.append(handle);
            return true;
        }
    }
    return false;
}

void FakeWindowHandling::makeTopmost(QWidget *window)
{
    topmost.append(window);
}

void FakeWindowHandling::clearTopmost(QWidget *window)
{
    // Every copy of window is removed, so one clear undoes repeated makeTopmost calls.
    topmost.removeAll(window);
}

void FakeWindowHandling::startDrag(QWidget *window, QWidget *handle, const QPoint &globalPos)
{
    Q_UNUSED(handle);
    Q_UNUSED(globalPos);
    dragged.append(window);
}

bool FakePrompt::askYesNo(QWidget *parent, const QString &title, const QString &text,
                          PromptIcon icon)
{
    Q_UNUSED(parent);
    questions.append(title + u'|' + text);
    icons.append(icon);
    // Answers are used up in order. Once they run out, every question is answered no.
    return answers.isEmpty() ? false : answers.takeFirst();
}

void FakePrompt::inform(QWidget *parent, const QString &title, const QString &text, PromptIcon icon)
{
    Q_UNUSED(parent);
    // Notices go into the same lists as questions, so a test sees every prompt in one sequence.
    questions.append(title + u'|' + text);
    icons.append(icon);
}

} // namespace platform
