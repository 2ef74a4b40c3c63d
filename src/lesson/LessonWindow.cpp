/*
 * Builds the lesson window's controls, ribbons and menus as designed, and wires them to the
 * handlers defined in the other lesson source files. The constructor sets the caption and type,
 * creates the controls, colours, menus and accessible names, fixes the client size in twips, then
 * connects the surface's resize and mouse events, the close request and a 100 ms timer. Every
 * ribbon is created hidden. The information and author menu entries sit in arrays indexed from 1,
 * matching their caption tables, whose element 0 is an empty placeholder.
 */
#include "LessonWindow.h"

#include <QMenu>

namespace lesson {

namespace {

// Only the start of the caption: composeCaption, called from Form_Load, appends the topic, the
// version and its date to it.
const QString kDesignCaption = QStringLiteral("Програмиран урок - урочно съдържание.");

// Colours of the ribbons, as Windows colour values.
constexpr quint32 kOlive = 0x00C0C0;
constexpr quint32 kLightGrey = 0xE0E0E0;
constexpr quint32 kRed = 0x0000C0;
constexpr quint32 kGreen = 0x00C000;

// Element i is the caption of information entry i; createMenus reads elements 1 to 9 only.
const std::array<QString, 10> kInformationCaptions = {
    QString(),
    QStringLiteral("Допълнителен материал"),
    QStringLiteral("Използвана литература & Internet site"),
    QStringLiteral("Държавни образователни изисквания"),
    QStringLiteral("Продължителност на урока"),
    QStringLiteral("Цел на урока"),
    QStringLiteral("Междупредметни връзки"),
    QStringLiteral("Вътрешно предметни връзки"),
    QStringLiteral("Необходими пособия"),
    QStringLiteral("Ход на урока"),
};

// Element i is the caption of author entry i; createMenus reads elements 1 to 3 only.
const std::array<QString, 4> kAuthorCaptions = {
    QString(),
    QStringLiteral("Спонсор"),
    QStringLiteral("Автор на урока"),
    QStringLiteral("За програмата"),
};

} // namespace

LessonWindow::LessonWindow(LessonRun& run) : m_run(run)
{
    setWindowTitle(kDesignCaption);
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    createControls();
    applyDesignColours();
    createMenus();
    nameControls();
    setClientSizeTwips(kDesignClientWidth, kDesignClientHeight);
    surface()->onResize = [this] { Form_Resize(); };
    surface()->onMousePress = [this](Qt::MouseButton button, QPoint at) {
        surfaceMousePress(button, at);
    };
    // Closing the window is leaving the lesson: the question first, then the answers record.
    setCloseHandler([this] { Izhod_Click(); });
    // The timer is set up here but started only at the end of Form_Load; mnu_Wyprosi_Click stops
    // it while the tasks window is shown, and returnFromTasks starts it again.
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void LessonWindow::createControls()
{
    ui::Surface* surface = this->surface();

    Text_U[0] = new ui::TextBox(surface);
    Text_U[0]->moveTwips({1150, 160, 10000, 900});
    Text_U[0]->setToolTip(QStringLiteral(" Тема на урока"));
    Text_U[1] = new ui::TextBox(surface);
    Text_U[1]->moveTwips({1845, 2505, 9360, 4305});
    Text_U[1]->setText(QStringLiteral("Съдържание на избраната точка/подточка от урока\r\n"));
    Text_U[1]->setToolTip(QStringLiteral(
        " Времето, за което трябва да запишете темата и плана на урока, е ограничено. "
        "За да четете с по-едър шрифт, изберете менюто \"Фокус\". "));
    Text_U[2] = new ui::TextBox(surface);
    Text_U[2]->moveTwips({120, 4920, 1000, 900});
    Text_U[2]->hide();
    // Only the topic and the point's text are made read-only; Text_U[2] is left editable.
    for (ui::TextBox* box : {Text_U[0], Text_U[1]})
        box->setReadOnly(true);

    // The plan's choice runs only when the chosen point changes: a second click on the point
    // being counted must neither restart nor refill its countdown.
    List_Ur[0] =
        new ui::ListBox(surface, ui::ListBox::Order::Insertion, ui::ListBox::Reclick::Ignored);
    List_Ur[0]->moveTwips({1150, 1200, 10000, 1200});
    List_Ur[0]->setToolTip(QStringLiteral("План на урока - точка/подточка "));
    List_Ur[0]->setClickHandler([this] { List_Ur_Click(); });

    Picture_Ur[0] = new ui::PictureBox(surface);
    Picture_Ur[0]->moveTwips({150, 2520, 1545, 2160});
    // The button is not passed on: Picture_Ur_Click runs on any click on the picture.
    Picture_Ur[0]->setClickHandler([this](Qt::MouseButton) { Picture_Ur_Click(); });
    Picture_Ur[0]->setToolTip(
        QStringLiteral(" Щракнете с десен бутон, за да видите изображението в пълен размер "));

    // A vertical olive ribbon with a light-grey strip just below it (495 + 5000 = 5495, the strip
    // at 5500), and a horizontal red ribbon with a green one 15 twips wide at its left end.
    const std::array<std::pair<core::TwipsRect, quint32>, 4> ribbons = {{
        {{11500, 495, 195, 5000}, kOlive},
        {{11500, 5500, 195, 15}, kLightGrey},
        {{360, 7200, 11000, 195}, kRed},
        {{360, 7200, 15, 195}, kGreen},
    }};
    // The shapes are numbered in the table's order, so Shape_Lenta[0] and Shape_Lenta[1] are the
    // vertical pair that ApplyFlags keeps hidden when the time-ribbon flag is off.
    for (std::size_t i = 0; i < ribbons.size(); ++i) {
        Shape_Lenta[i] = surface->addShape(ui::fromColourValue(ribbons[i].second));
        Shape_Lenta[i]->moveTwips(ribbons[i].first);
        Shape_Lenta[i]->hide();
    }

    Label_U[0] = new ui::Label(surface, QStringLiteral("План"));
    Label_U[0]->moveTwips({100, 1200, 735, 420});
    Label_U[0]->setToolTip(QStringLiteral(" Планът на урока, трябва да бъде записан. "));
    Label_U[1] = new ui::Label(surface);
    // Lies over the red and green ribbons, which share its left and top at 360 and 7200.
    Label_U[1]->moveTwips({360, 7200, 11000, 355});
    Label_U[2] = new ui::Label(surface);
    // Lies over the olive ribbon, starting 100 twips to its left.
    Label_U[2]->moveTwips({11400, 495, 1195, 5000});
    Label_U[2]->setToolTip(QStringLiteral(
        "Показва оставащащото време, за което трябва да се напише заглавието и плана на урока"));
    Label_U[3] = new ui::Label(surface, QStringLiteral("Тема"));
    Label_U[3]->moveTwips({100, 165, 735, 420});
    Label_U[3]->setToolTip(QStringLiteral(" Ако нямате къде или с какво да пишете, моля "
                                          "заповядайте на дъската. Там има и място, и тебешир."));
    // The ribbons are drawn on the surface beneath these two, which carry their tooltips.
    Label_U[1]->setTransparent(true);
    Label_U[2]->setTransparent(true);
}

void LessonWindow::createMenus()
{
    Izhod = addMenuBarAction(QStringLiteral("Изход"), [this] { Izhod_Click(); });
    mnu_Fokus = addMenuBarAction(QStringLiteral("Фокус"), [this] { mnu_Fokus_Click(); });
    mnu_Cwqt = addMenuBarAction(QStringLiteral("Цвят/шрифт"), [this] { mnu_Cwqt_Click(); });
    mnu_Wyprosi =
        addMenuBarAction(QStringLiteral("Задачи/Речник"), [this] { mnu_Wyprosi_Click(); });
    mnu_Sydyrv_plan = addMenuBarMenu(QStringLiteral("Информация за урока"));
    // Entry i calls Sydyrv_pla_Click with the same i, so the index into Sydyrv_pla, the caption
    // table and the handler agree; ApplyFlags disables entries by these indices.
    for (int i = 1; i <= 9; ++i)
        Sydyrv_pla[i] = addMenuAction(mnu_Sydyrv_plan, kInformationCaptions[i],
                                      [this, i] { Sydyrv_pla_Click(i); });
    awtor0 = addMenuBarMenu(QStringLiteral("Автори"));
    for (int i = 1; i <= 3; ++i)
        awtori[i] = addMenuAction(awtor0, kAuthorCaptions[i], [this, i] { awtori_Click(i); });
    // The same keys as in the tasks window: F2 goes between the two windows, F3 is "Фокус".
    setEntryKeys(mnu_Wyprosi, Qt::Key_F2);
    setEntryKeys(mnu_Fokus, Qt::Key_F3);
    // F4 opens the colour and type menu.
    setEntryKeys(mnu_Cwqt, Qt::Key_F4);
}

} // namespace lesson
