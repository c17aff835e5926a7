#include "home/frmstart.h"

#include "common/appstate.h"
#include "common/datapath.h"
#include "common/gbk.h"
#include "common/messagelist.h"
#include "common/infocode.h"
#include "common/keyboardowner.h"
#include "common/modzcb.h"
#include "common/safefile.h"
#include "common/skin.h"
#include "common/skindialog.h"
#include "common/textrules.h"
#include "common/twips.h"
#include "exercise/installcheck.h"
#include "exercise/questionset.h"
#include "exercise/records.h"
#include "home/frmfengmian.h"
#include "home/frmupdata.h"
#include "home/homestate.h"
#include "home/servicesettings.h"
#include "home/updater.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSysInfo>

#include <utility>

using twips::sx;
using twips::sy;

namespace {

void report(const QString &tag, qint32 number, const QString &description)
{
    auto &err = app().err;
    err.ErrSub = tag;
    err.ErrNumber = number;
    err.ErrDescription = description;
    ModZCB::ReportError(err.ErrSub, err.ErrNumber, err.ErrDescription, QString());
}

// Entries 0..38 before any file is read; 39 and 40 stay empty.
QStringList builtInProInfo()
{
    QStringList e(41);
    e[0] = QStringLiteral("Quenvard");
    e[1] = QStringLiteral("https://www.example.com/");
    e[2] = QStringLiteral("https://www.example.com/practice/");
    e[3] = QStringLiteral("https://www.example.com/service/1");
    e[4] = QStringLiteral("https://www.example.com/service/2");
    e[5] = QStringLiteral("https://www.example.com/news/");
    e[6] = QStringLiteral("https://www.example.com/download/");
    e[7] = QStringLiteral("Quenvard 题库编写组");
    e[8] = QStringLiteral("Vantor1");
    e[9] = QStringLiteral("Nordevik练习系统");
    e[10] = QStringLiteral("000-00000000");
    e[11] = QStringLiteral("00000000");
    e[12] = QStringLiteral("vemo");
    e[15] = QStringLiteral("vemo");
    e[16] = QStringLiteral("www.example.com");
    e[26] = QStringLiteral("2015");
    e[29] = QStringLiteral("&H666666");
    e[30] = QStringLiteral("240");
    e[31] = QStringLiteral("5040");
    e[32] = QStringLiteral("7440");
    e[33] = QStringLiteral("9930");
    e[34] = QStringLiteral("2");
    return e;
}

// The left changes were tried in this start before the form loads: its load
// leaves them.
bool s_leftChangesTried = false;

// Files of the start that exist but could not be read, for the notice.
QStringList s_unreadable;

void noteUnreadable(const QString &kind, const QString &path, const QString &why)
{
    s_unreadable.append(QStringLiteral("%1“%2”%3").arg(kind, QDir::toNativeSeparators(path), why));
}

// Reads the lines of an information file into entries first, first + 1, ...
// up to entry 40; a line without an entry is reported and left out. A file
// that cannot be read ends the reading (the entries keep their values); one
// that is there but cannot be read is also named to the candidate.
void readInfoFile(const QString &kind, const QString &path, int first)
{
    const QString file = datapath::resolve(path);
    QByteArray bytes;
    QString why;
    if (!safefile::read(file, filelimits::Kind::ProgramInfo, &bytes, &why)) {
        report(QStringLiteral("readInfo"), 53, path + why);
        if (QFileInfo::exists(file))
            noteUnreadable(kind, file, why);
        return;
    }
    const QList<QByteArray> lines = gbk::splitByteLines(bytes);
    QStringList &info = app().cfg.ProInfo;
    for (int n = 0; n < lines.size(); ++n) {
        const int entry = first + n;
        if (entry > 40) {
            report(QStringLiteral("readInfo"), 9, QStringLiteral("下标越界"));
            continue;
        }
        info[entry] = infocode::decodeLine(lines[n]);
    }
}

} // namespace

FrmStart::FrmStart() : SimForm(SimForm::Page)
{
    Label1 = new QLabel(this);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    connect(&Timer1, &VbTimer::tick, this, &FrmStart::Timer1_Timer);
}

void FrmStart::readInfo()
{
    Settings &cfg = app().cfg;
    const QString dir = home::programDir();
    cfg.ProInfo = builtInProInfo();
    s_unreadable.clear();
    QString settingsProblem;
    if (!home::readServiceSettings(dir, &settingsProblem)) {
        report(QStringLiteral("readInfo"), 75, settingsProblem);
        s_unreadable.append(settingsProblem);
    }
    readInfoFile(QStringLiteral("程序信息文件"), dir + QStringLiteral("/ver.txt"), 1);

    const QStringList &info = cfg.ProInfo;
    cfg.ModuleNo = QString::number(textrules::numericInt(info[4]));
    cfg.ModuleName = textrules::Trim(info[1]);
    cfg.ShortName = textrules::Trim(info[2]);
    // The data folder's name comes from a file: it must name a folder inside
    // the program folder, never a path elsewhere.
    const QString folder = textrules::Trim(info[3]);
    if (!datapath::isPlainName(folder)) {
        report(QStringLiteral("readInfo"), 76, QStringLiteral("题库文件夹名无效：") + folder);
        cfg.DataDir = dir + u'/';
    } else {
        cfg.DataDir = dir + u'/' + folder + u'/';
    }
    auto &table = home::module().UnitTable;
    for (int u = 0; u <= 20; ++u)
        table[u][1] = textrules::Trim(info[u + 5]);

    readInfoFile(QStringLiteral("模块信息文件"), home::dataFile(QStringLiteral("288901")), 0);
    for (QString &entry : cfg.ProInfo)
        entry = textrules::Trim(entry);
    cfg.AppTitle =
        info[0] + info[9] + QStringLiteral("——") + cfg.ModuleName + QStringLiteral("模块");

    const QString firstRun = home::dataFile(QStringLiteral("288892"));
    QStringList lines;
    QString why;
    if (!gbk::readLines(firstRun, filelimits::Kind::ModuleFile, &lines, &why)) {
        report(QStringLiteral("readInfo"), 53, firstRun + why);
        const QString file = datapath::resolve(firstRun);
        if (QFileInfo::exists(file))
            noteUnreadable(QStringLiteral("首次运行标记文件"), file, why);
        return;
    }
    if (lines.value(0) != QLatin1String("0"))
        return;
    const QString nn = textrules::twoDigits(cfg.ModuleNo.toInt());
    const QString section = QStringLiteral("Software\\") + info[15];
    QVariant path = QString(dir + QString(72, u'*'));
    QVariant name = QString(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                            QString(36, u'*'));
    qint32 length = 0;
    ModZCB::SetKeyValue(ModZCB::HKEY_CURRENT_USER, section, QStringLiteral("ProPath") + nn,
                        ModZCB::REG_SZ, path, length);
    ModZCB::SetKeyValue(ModZCB::HKEY_CURRENT_USER, section, QStringLiteral("ProName") + nn,
                        ModZCB::REG_SZ, name, length);
    QString error;
    if (!gbk::writeLines(firstRun, {QStringLiteral("1")}, &error))
        report(QStringLiteral("readInfo"), 75, error);
}

void FrmStart::finishLeftChanges(const QString &programDir, const QString &dataDir)
{
    // An update that a killed run left half installed comes first: its new
    // files lie in the folders of the others too.
    updater::finishInstallAtStart(programDir);
    // So is a question set whose composition a killed run left half done.
    installcheck::Problem noData;
    const QString data =
        dataDir.isEmpty() ? installcheck::dataFolderOf(programDir, &noData) : dataDir;
    if (!data.isEmpty())
        questionset::finishCompositionAtStart(data, programDir);
    // A change of records the home page finishes before it reads them, each
    // time it is built.
}

bool FrmStart::finishWaitingInstall(const QString &programDir, platform::SingleInstance &lock)
{
    if (!updater::installPending(programDir))
        return true;
    if (!installcheck::report(installcheck::makeRecordFolder(programDir)))
        return false;
    if (!lock.claim()) {
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"), home::instanceRefusedText(lock));
        return false;
    }
    finishLeftChanges(programDir);
    s_leftChangesTried = true;
    return true;
}

QString FrmStart::GetOSVersionOF()
{
    // The kernel's version is what this desktop numbers its releases by.
    const QStringList parts = QSysInfo::kernelVersion().split(u'.');
    bool okMajor = false;
    bool okMinor = false;
    const int major = parts.value(0).toInt(&okMajor);
    const int minor = parts.value(1).section(u'-', 0, 0).toInt(&okMinor);
    if (!okMajor || !okMinor)
        return QStringLiteral("Unknown");
    return QString::number(major) + u'.' + QString::number(minor);
}

void FrmStart::formLoad()
{
    Settings &cfg = app().cfg;
    platform::SingleInstance *instance = platform::services().instance;
    if (instance)
        instance->setLockFile(records::installationLock(home::programDir()));
    if (instance && !instance->claim()) {
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"),
                           home::instanceRefusedText(*instance));
        home::endProgram(0);
        return;
    }
    if (!std::exchange(s_leftChangesTried, false))
        finishLeftChanges(home::programDir());
    home::installExerciseHooks();
    readInfo();
    if (!s_unreadable.isEmpty()) {
        if (platform::Prompt *prompt = platform::services().prompt)
            prompt->inform(nullptr, QStringLiteral("系统提示"),
                           QStringLiteral("考试练习系统启动时有文件无法读取：\r\n%1。\r\n\r\n"
                                          "这些文件中的设置没有用上，程序按默认设置继续运行。"
                                          "请老师检查这些文件。")
                               .arg(messagelist::fewOf(s_unreadable, messagelist::Layout::Lines)));
        s_unreadable.clear();
    }

    // Twips per pixel / 15: 96 dots per inch is a scale of 1.
    if (QScreen *s = QGuiApplication::primaryScreen()) {
        cfg.ScaleX = 96.0 / s->logicalDotsPerInchX();
        cfg.ScaleY = 96.0 / s->logicalDotsPerInchY();
    }
    const double width = sx(6000);
    resize(twips::toPixelsX(width), twips::toPixelsY(sy(3000)));
    m_background = skin::skinPicture(QStringLiteral("l20059"));
    if (m_background.isNull())
        report(QStringLiteral("startload"), 53, QStringLiteral("文件未找到：l20059"));
    Label1->setText(QStringLiteral("正在启动") + cfg.ShortName + QStringLiteral("，请稍候..."));
    twips::setPointSize(Label1, 11);
    Label1->adjustSize();
    Label1->move((width / twips::perPixelX() - Label1->width()) / 2, twips::toPixelsY(sy(2160)));
    app().ex.PaperNo = 0;
    app().ex.YanShiMode = false;
    cfg.CandName = cfg.ProInfo[8];
    if (!skindialog::setProgramIcon(this))
        report(QStringLiteral("startload"), 53, QStringLiteral("文件未找到：l62011"));
    setWindowTitle(QStringLiteral("Nordevik练习系统"));
    cfg.OsVersion = GetOSVersionOF();
    StartPending = true;
    Timer1.switchOn();
}

int FrmStart::splashMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("EXAMSIM_SPLASH_MS", &ok);
    return ok && ms >= 1 && ms <= 10000 ? ms : 100;
}

void FrmStart::Timer1_Timer()
{
    if (!StartPending)
        return;
    StartPending = false;
    Timer1.switchOff();
    UpdataExe();
}

void FrmStart::UpdataExe()
{
    FrmFengmian *home = Forms::get<FrmFengmian>();
    if (home::ending())
        return;
    keyboardowner::show(home);
    app().cfg.LogFilePath = records::runLogPath(home::recordFolder(), QDateTime::currentDateTime());
    app().ShowUpdate = 0;
    // A fresh advertisement replaces the one the page shows once it arrives.
    FrmUpdata::fetchAdvert();
    // The splash stays until the page has the keyboard.
    Forms::unload<FrmStart>();
}

void FrmStart::closeEvent(QCloseEvent *event)
{
    // Closed by the window system (Alt+F4): the splash has no way out of
    // its own and hands over to the home page in a moment. Gone before
    // that, it would leave the program without a window meanwhile, and
    // the keys typed then to whatever the window manager chose.
    event->ignore();
}

void FrmStart::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    if (!m_background.isNull())
        p.drawImage(QPoint(0, 0), m_background);
    else
        p.fillRect(rect(), QColor(0x2f, 0x5f, 0x9e));
}

void FrmStart::showEvent(QShowEvent *event)
{
    SimForm::showEvent(event);
    skindialog::centreOnce(this, m_centred);
}
