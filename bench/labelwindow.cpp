// The anchor of start-up and memory: the least Qt window that shows text, a window of the
// program's size with one label, built from Qt alone.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(365, 252);
    auto *label = new QLabel(QStringLiteral("Plimo Sound"), &window);
    label->move(10, 10);
    window.show();
    return QApplication::exec();
}
