#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication a(argc, argv);
    QLabel label(QStringLiteral("考试练习系统"));
    label.resize(400, 120);
    label.show();
    return a.exec();
}
