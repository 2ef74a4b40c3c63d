#include "FocusWindow.h"

#include "content/LessonTables.h"
#include "content/NumberText.h"
#include "ui/ControlColours.h"
#include "ui/OpeningPlace.h"

#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>

namespace appearance {

namespace {

constexpr int kSmallestSize = 10;
constexpr int kLargestSize = 40;

} // namespace

FocusWindow::FocusWindow(core::TextList& answerLog, const core::TextList& colourSettings)
    : m_answerLog(answerLog), m_colourSettings(colourSettings)
{
    setWindowTitle(QStringLiteral("Изберете желана стойност за размер на шрифта"));
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    ui::setBackColour(surface(), design_colour::kFocusWindow);

    List_Font = new ui::ListBox(surface());
    List_Font->moveTwips({120, 120, 1815, 330});
    List_Font->setToolTip(QStringLiteral(" Изберете желан размер на шрифта"));
    for (int size = kSmallestSize; size <= kLargestSize; size += 2)
        List_Font->addItem(QString::number(size));
    List_Font->setClickHandler([this] { List_Font_Click(); });

    Obsho_Pole = new ui::TextBox(surface());
    Obsho_Pole->moveTwips({120, 600, 11500, 6315});
    Obsho_Pole->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Obsho_Pole->setToolTip(QStringLiteral("Настройте размерите на цялата форма чрез мишката"));
    connect(Obsho_Pole, &QPlainTextEdit::textChanged, this, [this] { handOnEdit(); });

    setClientSizeTwips(kFocusClientWidth, kFocusClientHeight);
    // Closing only hides the window: the next opening shows it again as it was.
    setCloseHandler([this] { hide(); });
    closeOnEscape();
    surface()->onResize = [this] { FitFocusField(); };
    Form_Load();
}

void FocusWindow::Form_Load()
{
    QFont large = Obsho_Pole->font();
    large.setPointSize(List_Font->itemText(0).toInt());
    Obsho_Pole->setFont(large);
    ui::setBackColour(Obsho_Pole,
                      colourItem(m_colourSettings, settings_item::colour(Role::TextBackground)));
    ui::setForeColour(Obsho_Pole,
                      colourItem(m_colourSettings, settings_item::colour(Role::TextColour)));
    ui::setBackColour(surface(),
                      colourItem(m_colourSettings, settings_item::colour(Role::FormBackground)));
    FitFocusField();
}

void FocusWindow::open(const QString& text, Editing editing)
{
    Obsho_Pole->setReadOnly(editing == Editing::ReadOnly);
    {
        // The text given is no change of the user's.
        const QSignalBlocker quiet(Obsho_Pole);
        Obsho_Pole->setText(text);
    }
    const qint64 index = content::roundHalfEven(
        content::readNumber(m_answerLog.item(content::table::kFocusSizeIndex)));
    if (index >= 0 && index < List_Font->count())
        List_Font->select(static_cast<int>(index));
    show();
    raise();
    activateWindow();
}

void FocusWindow::placeOver(const QWidget& textBox)
{
    if (isVisible())
        return;
    const QWidget& owner = *textBox.window();
    // The window manager frames this window as it frames the one shown beside it.
    const QRect outer = owner.frameGeometry();
    const QRect inner = owner.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const auto* form = qobject_cast<const QMainWindow*>(&owner);
    const int belowMenus = form && form->centralWidget()
                               ? form->centralWidget()->mapToGlobal(QPoint(0, 0)).y()
                               : inner.top();
    placeClientArea(ui::openingPlace(textBox.mapToGlobal(QPoint(0, 0)), size(), frame,
                                     owner.screen()->availableGeometry(), belowMenus));
}

void FocusWindow::setEditHandler(std::function<void(const QString&)> handler)
{
    m_onEdit = std::move(handler);
}

void FocusWindow::handOnEdit()
{
    if (!m_onEdit || Obsho_Pole->isReadOnly())
        return;
    const QScopedValueRollback handingOn(m_handingOn, true);
    m_onEdit(Obsho_Pole->text());
}

void FocusWindow::followText(const QString& text)
{
    if (m_handingOn)
        return;
    const QSignalBlocker quiet(Obsho_Pole);
    Obsho_Pole->editTo(text);
}

void FocusWindow::stopEditing()
{
    Obsho_Pole->setReadOnly(true);
}

void FocusWindow::List_Font_Click()
{
    const int index = List_Font->selectedIndex();
    QFont large = Obsho_Pole->font();
    large.setPointSize(List_Font->itemText(index).toInt());
    Obsho_Pole->setFont(large);
    m_answerLog.setItem(content::table::kFocusFontSize, List_Font->itemText(index));
    m_answerLog.setItem(content::table::kFocusSizeIndex, QString::number(index));
}

void FocusWindow::FitFocusField()
{
    const float perPixel = ui::twipsPerPixel(this);
    const QRect outer = frameGeometry();
    const float outerWidth = static_cast<float>(outer.width()) * perPixel;
    const float outerHeight = static_cast<float>(outer.height()) * perPixel;
    const auto listHeights = static_cast<float>(
        content::roundHalfEven(4.0 * static_cast<double>(List_Font->twips().height)));
    Obsho_Pole->setWidthTwips(static_cast<float>(content::integerPart(0.95 * outerWidth)));
    if (outerHeight > listHeights)
        Obsho_Pole->setHeightTwips(
            static_cast<float>(content::integerPart(outerHeight - listHeights)));
}

SchemeTargets FocusWindow::schemeTargets() const
{
    return {{surface()}, {}, {Obsho_Pole}, {}, {}};
}

} // namespace appearance
