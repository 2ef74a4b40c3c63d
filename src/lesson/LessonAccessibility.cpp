// What the lesson window tells a screen reader and how the keyboard moves through it: the
// controls' names, the captions that name their boxes, the tab order, the ribbons' values.

#include "LessonWindow.h"

namespace lesson {

void LessonWindow::nameControls()
{
    // "Тема" and "План" name the boxes beside them; Alt with their letter goes there.
    Label_U[3]->setText(QStringLiteral("&Тема"));
    Label_U[3]->setBuddy(Text_U[0]);
    Label_U[0]->setText(QStringLiteral("&План"));
    Label_U[0]->setBuddy(List_Ur[0]);

    // A list takes no name from the caption beside it.
    List_Ur[0]->setAccessibleName(QStringLiteral("План на урока"));
    Text_U[1]->setAccessibleName(QStringLiteral("Съдържание на избраната точка"));
    Picture_Ur[0]->setAccessibleName(QStringLiteral("Илюстрация към точката"));
    Label_U[2]->setAccessibleName(QStringLiteral("Оставащо време за точката"));
    Label_U[1]->setAccessibleName(QStringLiteral("Преминат материал от плана"));
    const std::array<QString, 4> ribbons = {QStringLiteral("Лента на оставащото време"),
                                            QStringLiteral("Лента на изминалото време"),
                                            QStringLiteral("Лента на оставащия материал"),
                                            QStringLiteral("Лента на преминатия материал")};
    for (std::size_t i = 0; i < ribbons.size(); ++i)
        Shape_Lenta[i]->setAccessibleName(ribbons[i]);

    // Top to bottom, left to right, as the window shows them.
    QWidget::setTabOrder(Text_U[0], List_Ur[0]);
    QWidget::setTabOrder(List_Ur[0], Picture_Ur[0]);
    QWidget::setTabOrder(Picture_Ur[0], Text_U[1]);
}

void LessonWindow::reportTimeLeft(int point)
{
    Label_U[2]->setReading([this, point] {
        const int seconds = PointTime[static_cast<std::size_t>(point)];
        return ui::Reading{.words = seconds == 1 ? QStringLiteral("Остава 1 секунда")
                                    : seconds > 0
                                        ? QStringLiteral("Остават %1 секунди").arg(seconds)
                                        : QStringLiteral("Точката е прегледана"),
                           .value = static_cast<double>(seconds),
                           .maximum = static_cast<double>(viewingSeconds(point))};
    });
}

void LessonWindow::reportProgress()
{
    Label_U[1]->setReading([this] {
        const int viewed = PointCount - PointDone[0];
        return ui::Reading{
            .words = QStringLiteral("Прегледани точки: %1 от %2").arg(viewed).arg(PointCount),
            .value = static_cast<double>(viewed),
            .maximum = static_cast<double>(PointCount)};
    });
}

} // namespace lesson
