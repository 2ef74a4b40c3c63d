#include "startup/WindowProgram.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

bool isBulgarian(const QString& text)
{
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

} // namespace

// After the start the window programs share, Qt's own texts in their windows are Bulgarian:
// those of "Настройка на урока" as much as the lesson's.
class WindowProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void fieldContextMenu_isBulgarian()
    {
        QLineEdit field(QStringLiteral("ZEB1"));
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                QVERIFY2(isBulgarian(action->text()), qPrintable(action->text()));
        }
    }

    void dialogButtons_areBulgarian()
    {
        // Without Qt's translations only the context menus have Bulgarian captions.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QLatin1String("/qtbase_bg.qm")))
            QSKIP("Qt's translations are not installed");
        const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                   QDialogButtonBox::Save);
        for (const QAbstractButton* button : box.buttons())
            QVERIFY2(isBulgarian(button->text()), qPrintable(button->text()));
    }
};

int main(int argc, char* argv[])
{
    // The start sees only the program's name; Qt Test reads the rest of the arguments.
    int programArgc = 1;
    const app::WindowProgram program(programArgc, argv,
                                     {QStringLiteral("WindowProgramTest"), {}, false});
    if (const std::optional<int> exitCode = program.answered())
        return *exitCode;
    WindowProgramTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowProgramTest.moc"
