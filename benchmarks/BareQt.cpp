// The floor the lesson is measured against: a bare Qt program with the parts a simple window
// of its kind has (a menu bar, two texts, a list and a 100 ms timer), at the size of the
// lesson window, built with the same compiler and settings as the lesson. With
// `--design-font` its texts and list are in the lesson's font, Times New Roman 12, which
// fontconfig finds only through its fall-backs on a system without it.

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addAction(QStringLiteral("Изход"), &application, &QApplication::quit);
    auto* central = new QWidget;
    if (application.arguments().contains(QStringLiteral("--design-font")))
        central->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QPlainTextEdit(QStringLiteral("Едномерен масив"), central));
    layout->addWidget(new QPlainTextEdit(QStringLiteral("int a[10];"), central));
    auto* list = new QListWidget(central);
    list->addItems({QStringLiteral("Въведение"), QStringLiteral("Деклариране"),
                    QStringLiteral("Обхождане")});
    layout->addWidget(list);
    window.setCentralWidget(central);
    window.resize(792, 546 + 20); // the lesson window's client area and its menu bar

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &window, [&ticks] { ++ticks; });
    timer.start(100);

    window.show();
    return QApplication::exec();
}
