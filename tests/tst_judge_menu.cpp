/*
 * Checks the reading of the context-menu file. A step record is turned into a menu code and a
 * block, and that block and group pick 15 lines out of 135-line blocks. Those lines are built into
 * a menu layout, and a pick is matched against the code. readFromFile writes a GBK file to a
 * temporary folder and reads it back through menuFilePath and readGroup, and the gallery test
 * looks up each entry's picture by the entry's own place.
 */
#include "judgefake.h"

#include "common/gbk.h"
#include "judge/menufile.h"
#include "judge/menugallery.h"

#include <QImage>

#include <QTemporaryDir>
#include <QtTest>

using namespace menufile;

class TstJudgeMenu : public QObject
{
    Q_OBJECT
private slots:
    void codes_data();
    void codes();
    void split_data();
    void split();
    void groupOffsets();
    void buildTree();
    void readFromFile();
    void picks_data();
    void picks();
    void galleryKeepsEntriesInTheirPlaces();
};

// The code is the four digits at column 8, replaced by an "R" code at column 86 where one exists.
// "RA123" reads as 6123, while an "A" or "L" code alone gives 0. For each non-zero code the block
// is the first digit minus 2: 3125 gives 1 and 6013 gives 4. The eleven-character record is still
// read although it ends long before column 86.
void TstJudgeMenu::codes_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("block");
    QTest::newRow("action code") << makeRecord({{8, "3125"}}) << 3125 << 1;
    QTest::newRow("R replaces it") << makeRecord({{8, "0003"}, {86, "R4213"}}) << 4213 << 2;
    QTest::newRow("RA") << makeRecord({{8, "A123"}, {86, "RA123"}}) << 6123 << 4;
    QTest::newRow("A code alone") << makeRecord({{8, "A123"}}) << 0 << 0;
    QTest::newRow("list code") << makeRecord({{8, "L005"}}) << 0 << 0;
    QTest::newRow("keystroke") << makeRecord({{8, "6013"}}) << 6013 << 4;
    QTest::newRow("short record") << QStringLiteral("00000005123") << 5123 << 3;
}

void TstJudgeMenu::codes()
{
    QFETCH(QString, record);
    QFETCH(int, code);
    QFETCH(int, block);
    QCOMPARE(menuCode(record), code);
    QCOMPARE(blockOf(code), block);
}

// Entries are split on "|" and kept in order, including empty pieces and the "-" separator. Twelve
// pieces give only the first ten.
void TstJudgeMenu::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("one") << "复制" << QStringList{"复制"};
    QTest::newRow("empty line") << "" << QStringList{""};
    QTest::newRow("trailing bar") << "a|b|" << QStringList{"a", "b", ""};
    QTest::newRow("separator keeps its place") << "a|-|c" << QStringList{"a", "-", "c"};
    QTest::newRow("twelve pieces") << "0|1|2|3|4|5|6|7|8|9|10|11"
                                   << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

void TstJudgeMenu::split()
{
    QFETCH(QString, line);
    QFETCH(QStringList, entries);
    const MenuList list = splitItemLine(line);
    QVERIFY(list.present);
    QCOMPARE(list.entries, entries);
}

void TstJudgeMenu::groupOffsets()
{
    QStringList file;
    for (int i = 1; i <= 540; ++i)
        file << QString::number(i);
    QCOMPARE(groupFromLines(file, 1, 1).first(), QStringLiteral("1"));
    QCOMPARE(groupFromLines(file, 2, 3).first(), QStringLiteral("166")); // 135 + 30 + 1
    QCOMPARE(groupFromLines(file, 4, 9).last(), QStringLiteral("540"));
    // Group 0 reads the 15 lines before group 1 of the block.
    QCOMPARE(groupFromLines(file, 1, 0).first(), QStringLiteral("1"));
    QCOMPARE(groupFromLines(file, 2, 0).first(), QStringLiteral("121"));
    // A short file leaves the lines it does not reach empty.
    const QStringList shortGroup = groupFromLines(file.mid(0, 20), 1, 2);
    QCOMPARE(shortGroup.size(), 15);
    QCOMPARE(shortGroup.at(4), QStringLiteral("20"));
    QCOMPARE(shortGroup.at(5), QString());
    // An empty file and block 0 both give 15 empty lines.
    QCOMPARE(groupFromLines({}, 1, 1), QStringList(15));
    QCOMPARE(groupFromLines(file, 0, 1), QStringList(15));
}

void TstJudgeMenu::buildTree()
{
    QStringList g(15);
    g[1] = "新建";        // caption 1
    g[2] = "幻灯片|-|节"; // sub 1
    g[3] = "0";           // inde 1 absent
    g[4] = "0";           // caption 2 absent
    g[5] = "never read";
    g[6] = "";     // inde 2: one empty entry
    g[7] = "版式"; // caption 3 with an absent-looking item line
    g[8] = "0";
    g[9] = "剪切|复制|粘贴";
    g[10] = ""; // caption 4: present, empty caption
    g[11] = "x";
    g[12] = "0";
    g[14] = "0";
    const ContextMenuLayout m = buildMenu(g);
    QVERIFY(m.mains[0].present);
    QCOMPARE(m.mains[0].caption, QStringLiteral("新建"));
    QCOMPARE(m.mains[0].list.entries, QStringList({"幻灯片", "-", "节"}));
    QVERIFY(MenuList::isSeparator(m.mains[0].list.entries.at(1)));
    QVERIFY(!m.inde[0].present);
    QVERIFY(!m.mains[1].present);
    QVERIFY(m.inde[1].present);
    QCOMPARE(m.inde[1].entries, QStringList({""}));
    QCOMPARE(m.mains[2].list.entries, QStringList({"0"}));
    QCOMPARE(m.inde[2].entries, QStringList({"剪切", "复制", "粘贴"}));
    QVERIFY(m.mains[3].present);
    QCOMPARE(m.mains[3].caption, QString());
    QVERIFY(!m.mains[4].present);
    QVERIFY(!m.inde[3].present);
}

void TstJudgeMenu::readFromFile()
{
    QTemporaryDir dir;
    QStringList lines;
    for (int i = 1; i <= 540; ++i)
        lines << QStringLiteral("行%1").arg(i);
    QVERIFY(gbk::writeLines(dir.filePath("sMenu.sys"), lines));
    const QString path = menuFilePath(dir.path());
    const QStringList g = readGroup(path, menufile::blockOf(6123), menufile::groupDigit(6123));
    QCOMPARE(groupLine(g, 1), QStringLiteral("行406")); // 3 x 135 + 1
    QCOMPARE(groupLine(g, 15), QStringLiteral("行420"));
    // The demonstration counts the same group's lines from 0.
    QCOMPARE(g.size(), 15);
    QCOMPARE(g.at(0), QStringLiteral("行406"));
    QCOMPARE(g.at(14), QStringLiteral("行420"));
    // A missing file reads as 15 empty lines.
    QCOMPARE(readGroup(dir.filePath("none.sys"), 1, 1), QStringList(15));
}

// Code 6123 expects group 1, list position 2 and entry index 3, so a change to any one of the
// three fails. Position 0 does not match for code 6000.
void TstJudgeMenu::picks_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("match");
    QTest::newRow("expected") << 6123 << 1 << 2 << 3 << true;
    QTest::newRow("same index, other list") << 6123 << 1 << 4 << 3 << false;
    QTest::newRow("neighbour") << 6123 << 1 << 2 << 2 << false;
    QTest::newRow("other group shown") << 6123 << 2 << 2 << 3 << false;
    QTest::newRow("position 0 never") << 6000 << 0 << 1 << 0 << false;
    QTest::newRow("sub 5") << 3980 << 9 << SubPosition[4] << 0 << true;
}

void TstJudgeMenu::picks()
{
    QFETCH(int, code);
    QFETCH(int, group);
    QFETCH(int, position);
    QFETCH(int, index);
    QFETCH(bool, match);
    QCOMPARE(pickMatches(code, group, position, index), match);
}

// A sub-menu's pictures are looked up by the entries' own places: a
// separator takes its place and needs no picture, and a cell answers for
// the entry it shows, the last one as well as the first.
void TstJudgeMenu::galleryKeepsEntriesInTheirPlaces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const MenuList list = splitItemLine(QStringLiteral("甲|-|乙|丙"));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const auto write = [&](int item) {
        return picture.save(
            dir.path() + u'/' + entryPictureName(1, 2, 3, item) + QStringLiteral(".mxy"), "PNG");
    };
    const QString folder = dir.path() + u'/';
    // Only entries 0 and 2 have pictures so far. The separator at 1 needs none, but entry 3 lacks
    // one, so the list comes back empty.
    QVERIFY(write(0) && write(2));
    // one entry without its picture: no gallery
    QVERIFY(
        MenuGallery::entriesWithPictures(list, folder, QStringLiteral(".mxy"), 1, 2, 3).isEmpty());
    QVERIFY(write(3));
    const QList<MenuGallery::Entry> entries =
        MenuGallery::entriesWithPictures(list, folder, QStringLiteral(".mxy"), 1, 2, 3);
    QStringList got;
    for (const MenuGallery::Entry &e : entries)
        got << QStringLiteral("%1:%2").arg(e.index).arg(e.caption);
    QCOMPARE(got.join(u' '), QStringLiteral("0:甲 2:乙 3:丙"));

    // setEntries lays out only the pictured entries, so the separator's index has no cell. Each
    // shown index maps from its cell's centre back to itself and to its own caption.
    MenuGallery gallery;
    gallery.setEntries(entries, 1.0);
    QVERIFY(gallery.cellRect(1).isEmpty());
    for (int index : {0, 2, 3}) {
        const QRect cell = gallery.cellRect(index);
        QVERIFY(!cell.isEmpty());
        QCOMPARE(gallery.entryAt(cell.center()), index);
        QCOMPARE(gallery.caption(index), list.entries.at(index));
    }
}

QTEST_MAIN(TstJudgeMenu)
#include "tst_judge_menu.moc"
