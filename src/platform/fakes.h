#pragma once

#include "platform/platform.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <memory>

// Stand-ins for the outside world, scripted by tests.
namespace platform {

class FakeRegistry : public RegistryStore
{
public:
    int setValue(const QString &section, const QString &name, const QVariant &value) override;
    QMap<QString, QVariantMap> sections; // section -> name -> value, as the caller gave them
    int failWith = StoreOk;              // non-zero: every write fails with this code
};

struct FakeHttpAnswer
{
    int status = 200;
    QByteArray body;
    int delayMs = 0;           // the answer is complete this long after the request
    bool fail = false;         // no answer will come (connection refused)
    bool never = false;        // the request stays pending forever
    bool unreadable = false;   // the body cannot be read
    bool endedByClose = false; // no length or chunks: the closing connection ended it
};

struct FakeReplyState;

class FakeHttp : public Http
{
public:
    std::unique_ptr<HttpReply> get(const QString &url, int *errorNumber,
                                   QString *errorText) override;
    // Replies still pending fail at once.
    void abortAll() override;
    int aborts = 0; // calls of abortAll()
    QMap<QString, FakeHttpAnswer> answers;
    FakeHttpAnswer fallback{404, QByteArray("not found")};
    QStringList requested;
    int refuseNumber = 0; // non-zero: get() refuses every request with this number
    QString refuseText;

private:
    QList<std::weak_ptr<FakeReplyState>> m_replies;
};

class FakeDownloader : public Downloader
{
public:
    int downloadToFile(const QString &url, const QString &path, int timeoutMs = 60000,
                       qint64 maxBytes = -1) override;
    QMap<QString, QByteArray> files; // url -> content; other urls fail
    QStringList requested;
};

class FakeShell : public Shell
{
public:
    bool open(const QString &target) override; // the real rule, without opening anything
    QStringList opened;
    QStringList refused;
};

class FakeSingleInstance : public SingleInstance
{
public:
    bool claim() override { return claimed = !otherRunning && trouble.isEmpty(); }
    void release() override { claimed = false; }
    QString problem() const override { return trouble; }
    bool otherRunning = false;
    QString trouble; // non-empty: the claim fails for this reason
    bool claimed = false;
};

class FakeKeyboardLayouts : public KeyboardLayouts
{
public:
    QList<KeyboardLayout> list() override { return layouts; }
    bool activate(quint32 handle) override;
    QList<KeyboardLayout> layouts{{0x04090409, QString()}};
    QList<quint32> activated;
};

class FakeWindowHandling : public WindowHandling
{
public:
    void makeTopmost(QWidget *window) override;
    void clearTopmost(QWidget *window) override;
    void startDrag(QWidget *window, QWidget *handle, const QPoint &globalPos) override;
    bool isPointerOver(const QWidget *w) override { return w && w == pointerOver; }
    QList<QWidget *> topmost;
    QList<QWidget *> dragged;
    const QWidget *pointerOver = nullptr; // the widget under the pointer
};

class FakePrompt : public Prompt
{
public:
    bool askYesNo(QWidget *parent, const QString &title, const QString &text,
                  PromptIcon icon = PromptIcon::Question) override;
    void inform(QWidget *parent, const QString &title, const QString &text,
                PromptIcon icon = PromptIcon::Information) override;
    QList<bool> answers;     // taken in order; "no" once they run out
    QStringList questions;   // "title|text" of every prompt shown
    QList<PromptIcon> icons; // the icon of every prompt shown
};

} // namespace platform
