#include "TaskTableModel.h"
#include "WindowDriver.h"

#include <QCheckBox>
#include <QShortcut>
#include <QSignalSpy>
#include <QTableView>

namespace {

// Puts the focus where the teacher works, with the mouse and the keyboard.
bool focusOn(WindowDriver& driver, const QString& field)
{
    const nastroyka::SettingsWindow::TestAccess& access = driver.access;
    if (field == QLatin1String("check box")) {
        QCheckBox* box = access.flagBox(1);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    } else if (field == QLatin1String("spin box")) {
        driver.showTab(1);
        QSpinBox* box = access.countBox(setup::Kind::Offered);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    } else if (field.startsWith(QLatin1String("table"))) {
        driver.showTab(1);
        QTableView* table = access.taskTable();
        const QModelIndex cell = table->model()->index(0, nastroyka::TaskTableModel::Level);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        if (field.endsWith(QLatin1String("edited"))) {
            QTest::keyClick(table, Qt::Key_F2);
            // The cell's editor has the focus.
            return QApplication::focusWidget() && QApplication::focusWidget() != table;
        }
    }
    return QApplication::focusWidget() != nullptr;
}

// Every key the window answers to, by what answers it: the menu's entries and the page keys.
QList<QPair<QKeySequence, QObject*>> windowKeys(const nastroyka::SettingsWindow& window)
{
    QList<QPair<QKeySequence, QObject*>> keys;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (!action->shortcut().isEmpty())
            keys.append({action->shortcut(), action});
    }
    for (QShortcut* shortcut : window.findChildren<QShortcut*>())
        keys.append({shortcut->key(), shortcut});
    return keys;
}

} // namespace

// The keys of "Настройка на урока" reach their commands whichever field has the focus, as the
// keyboard sends them: a field that takes a key for its own editing would swallow it. The
// test runs on a real X display where one is at hand, with the desktop's editing keys.
class ShortcutTest : public QObject
{
    Q_OBJECT

private slots:
    void everyKey_reachesItsCommandWhateverHasTheFocus_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("lesson code, focused at opening") << QString();
        QTest::newRow("flag check box") << QStringLiteral("check box");
        QTest::newRow("count spin box") << QStringLiteral("spin box");
        QTest::newRow("task table") << QStringLiteral("table");
        QTest::newRow("task table, cell edited") << QStringLiteral("table, cell edited");
    }

    void everyKey_reachesItsCommandWhateverHasTheFocus()
    {
        QFETCH(QString, field);
        QStringList swallowed;
        const int keyCount = windowKeys(WindowDriver().window).size();
        QVERIFY(keyCount > 0);
        for (int k = 0; k < keyCount; ++k) {
            // A window of its own for each key: the commands change the document and the page.
            WindowDriver driver;
            QVERIFY(driver.show());
            QVERIFY(focusOn(driver, field));
            const auto [keys, command] = windowKeys(driver.window).at(k);
            const bool isAction = qobject_cast<QAction*>(command) != nullptr;
            QSignalSpy reached(command, isAction ? SIGNAL(triggered(bool)) : SIGNAL(activated()));
            driver.press(keys[0]);
            if (reached.count() != 1)
                swallowed.append(
                    keys.toString() + QStringLiteral(" in ") +
                    QString::fromLatin1(QApplication::focusWidget()->metaObject()->className()));
        }
        QVERIFY2(swallowed.isEmpty(), qPrintable(swallowed.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(ShortcutTest)
#include "ShortcutTest.moc"
