/*
 * Keeps one Sender, made on the first send() as a child of the application object, which queues
 * report URLs, starts up to MaxAtOnce requests through the platform HTTP service and checks them
 * on a 50 ms timer. Each poll drops finished replies and closes sending for the run on a failed or
 * overdue reply or a spent budget. It then starts waiting reports in the freed places. Closing
 * drops everything and writes one log entry; reset() opens sending again.
 */
#include "common/reportsender.h"

#include "common/appstate.h"
#include "common/modzcb.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

namespace reportsender {

namespace {

constexpr int PollMs = 50;
// Bytes of an answer a reply may keep; the answer is never read.
constexpr qint64 AnswerLimit = 64 * 1024;

class Sender : public QObject
{
public:
    explicit Sender(QObject *parent) : QObject(parent)
    {
        m_poll.setInterval(PollMs);
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        // Ending the program does not wait for a report.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [this] { drop(); });
    }

    bool send(const QString &url)
    {
        // A report queued here can still be lost in the same call: if its request cannot be
        // started, startWaiting() closes sending, so the result reads m_closed afterwards.
        if (m_closed || int(m_waiting.size()) >= MaxWaiting)
            return false;
        m_waiting.append(url);
        startWaiting();
        return !m_closed;
    }

    int pending() const { return int(m_underWay.size() + m_waiting.size()); }
    bool closed() const { return m_closed; }

    void drop()
    {
        m_underWay.clear();
        m_waiting.clear();
        m_poll.stop();
    }

    void reset()
    {
        drop();
        m_closed = false;
        m_spentMs = 0;
    }

private:
    struct Report
    {
        std::unique_ptr<platform::HttpReply> reply;
        QDeadlineTimer deadline;
    };

    void close(const QString &why)
    {
        drop();
        m_closed = true;
        // The log tells why later errors of the run reached the service no
        // more; the report itself is never reported.
        ModZCB::WriteLog(app().cfg.LogFilePath,
                         ModZCB::errorEntryText(QStringLiteral("ReportError"), 0, why));
    }

    void startWaiting()
    {
        // The clock restarts only when nothing was under way, so idle time never counts toward
        // BudgetMs: two one-second reports ten minutes apart spend about 2000 ms.
        if (m_underWay.empty())
            m_active.start();
        while (!m_closed && !m_waiting.isEmpty() && int(m_underWay.size()) < MaxAtOnce) {
            const QString url = m_waiting.takeFirst();
            int number = 0;
            QString text;
            std::unique_ptr<platform::HttpReply> reply =
                platform::services().http->get(url, &number, &text);
            if (!reply) {
                close(QStringLiteral("错误报告无法发出（%1）：%2").arg(number).arg(text));
                return;
            }
            // The service's answer is not read: a long one is not kept either.
            reply->limitBody(AnswerLimit);
            // Each report's deadline runs from its own start, not from when it was queued.
            m_underWay.push_back({std::move(reply), QDeadlineTimer(TimeoutMs)});
        }
        if (!m_underWay.empty() && !m_poll.isActive())
            m_poll.start();
    }

    void poll()
    {
        m_spentMs += m_active.restart();
        for (auto it = m_underWay.begin(); it != m_underWay.end();) {
            const platform::HttpReply::State state = it->reply->state();
            if (state == platform::HttpReply::Done) {
                it = m_underWay.erase(it); // the answer is of no interest
                continue;
            }
            if (state == platform::HttpReply::Failed) {
                close(QStringLiteral("错误报告服务无法连接，本次运行不再发送错误报告"));
                return;
            }
            if (it->deadline.hasExpired()) {
                close(QStringLiteral("错误报告服务没有应答，本次运行不再发送错误报告"));
                return;
            }
            ++it;
        }
        // Checked after the scan, so replies that finished in this poll are still dropped before
        // sending closes.
        if (m_spentMs > BudgetMs) {
            close(QStringLiteral("错误报告用时已满，本次运行不再发送错误报告"));
            return;
        }
        startWaiting();
        if (m_underWay.empty())
            m_poll.stop();
    }

    std::vector<Report> m_underWay;
    QStringList m_waiting;
    QTimer m_poll;
    QElapsedTimer m_active;
    qint64 m_spentMs = 0;
    bool m_closed = false;
};

QPointer<Sender> s_sender;

Sender *sender()
{
    // Null without an application object, so send() then fails; the QPointer clears once the
    // application deletes the Sender.
    if (!s_sender && QCoreApplication::instance())
        s_sender = new Sender(QCoreApplication::instance());
    return s_sender;
}

} // namespace

bool send(const QString &url)
{
    Sender *s = sender();
    return s && s->send(url);
}

int pending()
{
    // Never makes the Sender: before the first send() nothing is pending or closed.
    return s_sender ? s_sender->pending() : 0;
}

bool closed()
{
    return s_sender && s_sender->closed();
}

void reset()
{
    if (s_sender)
        s_sender->reset();
}

} // namespace reportsender
