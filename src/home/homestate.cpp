#include "home/homestate.h"

#include "common/appstate.h"
#include "exercise/records.h"
#include "platform/platform.h"

#include <QApplication>
#include <QUrl>
#include <QWidget>

namespace home {

namespace {

bool s_ending = false;
int s_code = 0;
std::function<void(int)> s_handler;
std::function<void()> s_handOver;

} // namespace

HomeModule &module()
{
    static HomeModule m;
    return m;
}

void resetModule()
{
    module() = HomeModule();
}

QString programDir()
{
    const QString dir = app().cfg.ProgramDir;
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

QString instanceRefusedText(const platform::SingleInstance &instance)
{
    // Only a running copy gets the usual words; a lock file that cannot be
    // used is named, so that it can be put right: what stands in its place
    // is taken away, a folder or a disk that kept it from being made is
    // seen to.
    const QString problem = instance.problem();
    if (problem.isEmpty())
        return QStringLiteral("考试练习系统已在运行。如果你没有找到，请关闭其它窗口和程序，或者注销"
                              "或重启。");
    const QString remedy = instance.lockNotMade()
                               ? QStringLiteral("请确认它所在的文件夹存在并且可以写入（磁盘已满时"
                                                "请先腾出空间）")
                               : QStringLiteral("请删除或移走它");
    return QStringLiteral("考试练习系统无法开始：\r\n%1。\r\n\r\n这个文件用来防止同时运行两个考试"
                          "练习系统。%2，然后重新启动。")
        .arg(problem, remedy);
}

QString recordFolder()
{
    return records::folderOf(programDir());
}

QString dataFile(const QString &name)
{
    return app().cfg.DataDir + name + QStringLiteral(".mxy");
}

void endProgram(int code)
{
    s_ending = true;
    s_code = code;
    // Whatever still waits on the network (an update, the advertisement, an
    // error report) is given up now, so nothing outlives the windows.
    if (platform::Http *http = platform::services().http)
        http->abortAll();
    if (s_handler) {
        s_handler(code);
        return;
    }
    // Nothing more is shown: every window goes at once and the event loop
    // (when it runs) returns; main then returns without unloading windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(code);
}

bool ending()
{
    return s_ending;
}

int endCode()
{
    return s_code;
}

void setEndHandler(std::function<void(int)> handler)
{
    s_handler = std::move(handler);
}

void clearEnding()
{
    s_ending = false;
    s_code = 0;
}

void setHandOver(std::function<void()> handOver)
{
    s_handOver = std::move(handOver);
}

const std::function<void()> &handOver()
{
    return s_handOver;
}

bool openWebLink(const QString &link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    platform::Shell *shell = platform::services().shell;
    return shell && shell->open(url.toString());
}

} // namespace home
