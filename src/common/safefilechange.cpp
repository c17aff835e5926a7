#include "safefile.h"

#include "datapath.h"
#include "messagelist.h"
#include "safefileintent.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

// A change of several files: what it reads and writes, and how it lands:
// its names checked against its rule, an earlier change of its folder
// finished first, its new files written beside the old ones, then its
// intent recorded and carried out (safefileintent.cpp).

namespace safefile {

using namespace disk;

namespace {

// The new files written for a change: each beside its target, named in
// the intent relative to the change's folder.
struct NewFiles
{
    QList<intent::Entry> entries;
    QStringList temps;

    void drop()
    {
        for (const QString &t : std::as_const(temps))
            dropOwn(t);
    }
};

} // namespace

Change::Op *Change::find(const QString &resolvedPath)
{
    for (Op &op : m_ops)
        if (op.path == resolvedPath)
            return &op;
    return nullptr;
}

QString Change::intentFolderOf(const QString &resolvedPath) const
{
    return m_root.isEmpty() ? QFileInfo(resolvedPath).path()
                            : QDir::cleanPath(datapath::normalize(m_root));
}

bool Change::read(const QString &path, QByteArray *content, bool *exists)
{
    content->clear();
    if (exists)
        *exists = false;
    QString why;
    // A change recorded earlier in this folder and not yet finished would
    // replace what is read now: it is finished first, so that this change
    // is made from the files as it leaves them. One that cannot be finished
    // keeps this change from landing.
    const QString folder = intentFolderOf(datapath::resolveForWrite(path));
    if (!hasRead(folder)) {
        m_readFolders.append(folder);
        intent::Trouble trouble;
        if (intent::finish(folder, m_rule, &trouble) != intent::Finished::Done)
            fail(QDir(folder).filePath(intent::IntentName), trouble.text);
    }
    // The file's name resolved again: the finish may have put a file in
    // place that the name now matches, as a write of it would find it.
    const QString resolved = datapath::resolveForWrite(path);
    if (const Op *op = find(resolved)) {
        if (op->remove)
            return true;
        if (op->source.isEmpty()) {
            *content = op->content;
        } else if (!safefile::read(op->source, op->sourceKind, content, &why)) {
            addTrouble(op->source, why);
            return false;
        }
        if (exists)
            *exists = true;
        return true;
    }
    switch (readRegular(datapath::resolve(path), m_rule.files, content, &why)) {
    case Found::File:
        if (exists)
            *exists = true;
        return true;
    case Found::Missing:
        return true;
    case Found::Refused:
        m_refused.append(resolved);
        addTrouble(path, why);
        return false;
    }
    return false;
}

Change::Op &Change::opFor(const QString &path)
{
    // A fresh entry: nothing to write yet.
    const Op fresh{.path = datapath::resolveForWrite(path), .content = {}, .source = {}};
    if (Op *op = find(fresh.path)) {
        *op = fresh;
        return *op;
    }
    m_ops.append(fresh);
    return m_ops.last();
}

void Change::write(const QString &path, const QByteArray &content)
{
    opFor(path).content = content;
}

void Change::writeFrom(const QString &path, const QString &source, filelimits::Kind kind)
{
    Op &op = opFor(path);
    op.source = source;
    op.sourceKind = kind;
}

void Change::remove(const QString &path)
{
    opFor(path).remove = true;
}

void Change::addTrouble(const QString &file, const QString &what)
{
    for (const Trouble &t : std::as_const(m_troubles))
        if (t.file == file && t.what == what)
            return;
    m_troubles.append(Trouble{file, what});
}

void Change::fail(const QString &file, const QString &what)
{
    m_blocked = true;
    addTrouble(file, what);
}

QString Change::troubleText() const
{
    QStringList lines;
    for (const Trouble &t : m_troubles)
        lines.append(QStringLiteral("“%1”%2").arg(shown(t.file), t.what));
    return messagelist::fewOf(lines, messagelist::Layout::Lines);
}

bool Change::hasRead(const QString &folder) const
{
    return std::any_of(m_readFolders.cbegin(), m_readFolders.cend(),
                       [&folder](const QString &read) { return sameFolder(read, folder); });
}

namespace {

// The name of path relative to folder: from the real folders, so that a
// link or ".." on either side leads to the folder it names.
QString relativeName(const QString &folder, const QString &path)
{
    const QFileInfo file(path);
    const QString realFolderPath = realFolder(folder);
    const QString realParent = realFolder(file.path());
    if (realFolderPath.isEmpty() || realParent.isEmpty())
        return QDir(folder).relativeFilePath(path);
    return QDir(realFolderPath).relativeFilePath(realParent + u'/' + file.fileName());
}

} // namespace

bool Change::nameTargets(const QString &folder, QStringList *targets)
{
    // Each file by its name in the intent: relative to the folder.
    for (const Op &op : std::as_const(m_ops)) {
        const QString target =
            m_root.isEmpty() ? QFileInfo(op.path).fileName() : relativeName(folder, op.path);
        const bool inside = m_root.isEmpty() ? sameFolder(QFileInfo(op.path).path(), folder)
                                             : intent::insideFolder(target);
        if (!inside) {
            fail(op.path, QStringLiteral("不在文件夹“%1”中").arg(shown(folder)));
            return false;
        }
        targets->append(target);
    }
    // A change names only what its kind may change, checked as a start
    // checks its intent: the program never records one it would refuse.
    for (qsizetype i = 0; i < m_ops.size(); ++i) {
        QString refused = intent::targetRefusal(m_ops[i].remove, targets->at(i), m_rule);
        if (refused.isEmpty())
            refused = intent::folderOnTheWay(folder, targets->at(i));
        if (!refused.isEmpty())
            fail(m_ops[i].path, QStringLiteral("不能由这项修改改动（%1）").arg(refused));
    }
    return !m_blocked;
}

bool Change::finishEarlier(const QString &folder)
{
    // An earlier change of this folder that could not be finished comes first.
    // Until it is finished no later change lands; and one finished only now,
    // after this change read its files there, may have replaced what it read:
    // this change, made from the old files, is not carried out over it.
    const QString intentPath = QDir(folder).filePath(intent::IntentName);
    intent::Trouble trouble;
    bool waited = false;
    if (intent::finish(folder, m_rule, &trouble, &waited) != intent::Finished::Done) {
        fail(intentPath, trouble.text);
        return false;
    }
    if (waited && hasRead(folder)) {
        fail(intentPath, QStringLiteral("所记的上一项修改在这项修改读取文件之后才完成，"
                                        "这项修改是按旧文件做的，没有执行"));
        return false;
    }
    return true;
}

bool Change::oldFilesReplaceable()
{
    // Only regular files are replaced or removed, and only ones that can be
    // read and written: a record that cannot be read is kept, not
    // overwritten.
    for (const Op &op : std::as_const(m_ops)) {
        const QString refused =
            whyNotReplaced(op.path, m_rule.replacesUnreadable ? nullptr : &m_rule.files);
        if (!refused.isEmpty())
            fail(op.path, refused);
    }
    return !m_blocked;
}

Landed Change::land(const QString &folder, const QStringList &targets)
{
    // The new files beside the old ones.
    NewFiles files;
    QString why;
    for (qsizetype i = 0; i < m_ops.size(); ++i) {
        const Op &op = m_ops[i];
        intent::Entry e;
        e.remove = op.remove;
        e.target = targets[i];
        if (!op.remove) {
            Content content;
            if (op.source.isEmpty())
                content.bytes = &op.content;
            content.source = op.source;
            content.kind = op.sourceKind;
            QString temp;
            if (!writeTemp(op.path, content, &temp, &why, &e.written)) {
                files.drop();
                fail(op.path, QStringLiteral("无法写入：") + why);
                return Landed::NotDone;
            }
            files.temps.append(temp);
            // Beside its target, so named from the same folder.
            e.temp = e.target + temp.mid(op.path.size());
        }
        files.entries.append(e);
    }

    // One file needs no intent: its rename is the change.
    if (files.entries.size() == 1) {
        const Op &op = m_ops.first();
        const bool ok = op.remove ? ::unlink(native(op.path).constData()) == 0 || errno == ENOENT
                                  : ::rename(native(files.temps.first()).constData(),
                                             native(op.path).constData()) == 0;
        if (!ok) {
            why = systemReason(errno);
            files.drop();
            fail(op.path, QStringLiteral("无法写入（%1）").arg(why));
            return Landed::NotDone;
        }
        step();
        return Landed::Done;
    }

    const QString intentPath = QDir(folder).filePath(intent::IntentName);
    if (!intent::record(folder, files.entries, &why)) {
        files.drop();
        fail(intentPath, why);
        return Landed::NotDone;
    }
    // From here on the change has happened: what is not carried out now
    // is by the next start, unless it is taken back whole below.
    intent::Trouble trouble;
    switch (intent::finish(folder, m_rule, &trouble)) {
    case intent::Finished::Done:
        return Landed::Done;
    case intent::Finished::Untouched:
        // None of it landed (every old file is back in its place): it is
        // taken back as if it had never been recorded.
        fail(trouble.file, trouble.what);
        if (::unlink(native(intentPath).constData()) != 0)
            return Landed::Recorded;
        syncFolder(folder);
        step();
        files.drop();
        return Landed::NotDone;
    case intent::Finished::Partly:
        fail(intentPath, trouble.text);
        return Landed::Recorded;
    case intent::Finished::GivenUp:
        // A new file lost between its writing and the first rename: nothing
        // had been renamed, so every file is as it was.
        fail(intentPath, trouble.text);
        return Landed::NotDone;
    }
    return Landed::Recorded;
}

Landed Change::commit()
{
    for (const Op &op : std::as_const(m_ops))
        if (m_refused.contains(op.path))
            fail(op.path, QStringLiteral("无法读取，不能改写"));
    if (m_blocked)
        return Landed::NotDone;
    if (m_ops.isEmpty())
        return Landed::Done;
    const QString folder = intentFolderOf(m_ops.first().path);
    QStringList targets;
    if (!nameTargets(folder, &targets) || !finishEarlier(folder) || !oldFilesReplaceable())
        return Landed::NotDone;
    return land(folder, targets);
}

} // namespace safefile
