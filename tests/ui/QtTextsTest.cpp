#include "ui/QtTexts.h"
#include "ui/TextBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The entries of a menu as the user reads them, without the shortcut column.
QStringList entries(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

} // namespace

// Qt's own texts are Bulgarian also on a machine without Qt's translations.
class QtTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A folder without qtbase_bg.qm stands for a machine without qt6-translations-l10n.
        QVERIFY(m_noTranslations.isValid());
        ui::installBulgarianQtTexts(m_noTranslations.path());
    }

    void textBoxContextMenu_isBulgarian_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("read-only box")
            << true
            << QStringList{QStringLiteral("&Копиране"), QStringLiteral("Избиране на &всичко")};
        QTest::newRow("answer box") << false
                                    << QStringList{QStringLiteral("&Отмяна"),
                                                   QStringLiteral("&Възстановяване"),
                                                   QStringLiteral("&Изрязване"),
                                                   QStringLiteral("&Копиране"),
                                                   QStringLiteral("&Поставяне"),
                                                   QStringLiteral("Изтр&иване"),
                                                   QStringLiteral("Избиране на &всичко")};
    }

    void textBoxContextMenu_isBulgarian()
    {
        QFETCH(bool, readOnly);
        QFETCH(QStringList, expected);
        ui::TextBox box;
        box.setReadOnly(readOnly);
        box.setText(QStringLiteral("int a[10];"));
        const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        QCOMPARE(entries(*menu), expected);
    }

    // "Настройка на урока" edits its numbers in spin boxes, whose menu adds its own entries.
    void spinBoxContextMenu_isBulgarian()
    {
        QSpinBox box;
        box.setValue(5);
        QStringList shown;
        QTimer::singleShot(0, &box, [&shown] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            shown = entries(*menu);
            menu->close();
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                box.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&box, &click);
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("&Отмяна"), QStringLiteral("&Възстановяване"),
                              QStringLiteral("&Изрязване"), QStringLiteral("&Копиране"),
                              QStringLiteral("&Поставяне"), QStringLiteral("Изтр&иване"),
                              QStringLiteral("Избиране на &всичко"),
                              QStringLiteral("Стъпка на&горе"), QStringLiteral("Стъпка на&долу")}));
    }

private:
    QTemporaryDir m_noTranslations;
};

QTEST_MAIN(QtTextsTest)
#include "QtTextsTest.moc"
