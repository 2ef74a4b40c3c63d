#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(core::Button)

// The real box: buttons, icon and default button follow the style number.
class MessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void styleNumbers_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<core::Button>("enterAnswer");
        QTest::newRow("16 stop") << 16 << QStringList{QStringLiteral("OK")}
                                 << int(QMessageBox::Critical) << QStringLiteral("OK")
                                 << core::Button::Ok;
        QTest::newRow("256 plain")
            << 256 << QStringList{QStringLiteral("OK")} << int(QMessageBox::NoIcon)
            << QStringLiteral("OK") << core::Button::Ok;
        QTest::newRow("4 yes no, yes default")
            << 4 << QStringList{QStringLiteral("Да"), QStringLiteral("Не")}
            << int(QMessageBox::NoIcon) << QStringLiteral("Да") << core::Button::Yes;
        QTest::newRow("260 yes no")
            << 260 << QStringList{QStringLiteral("Да"), QStringLiteral("Не")}
            << int(QMessageBox::NoIcon) << QStringLiteral("Не") << core::Button::No;
        QTest::newRow("272 stop") << 272 << QStringList{QStringLiteral("OK")}
                                  << int(QMessageBox::Critical) << QStringLiteral("OK")
                                  << core::Button::Ok;
        QTest::newRow("0 unknown code")
            << 0 << QStringList{QStringLiteral("OK")} << int(QMessageBox::NoIcon)
            << QStringLiteral("OK") << core::Button::Ok;
    }

    void styleNumbers()
    {
        QFETCH(int, style);
        QFETCH(QStringList, buttons);
        QFETCH(int, icon);
        QFETCH(QString, defaultButton);
        QFETCH(core::Button, enterAnswer);

        QStringList seenButtons;
        int seenIcon = -1;
        QString seenDefault;
        QString seenTitle;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons())
                seenButtons.append(button->text());
            seenIcon = int(box->icon());
            seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            seenTitle = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return);
        });
        const core::Button answer =
            ui::showMessageBox({QStringLiteral("текст"), style, QStringLiteral("Електронен урок")});
        seenButtons.sort();
        buttons.sort();
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenDefault, defaultButton);
        QCOMPARE(seenTitle, QStringLiteral("Електронен урок"));
        QCOMPARE(answer, enterAnswer);
    }

    // Leaving the box without a button, by Escape or by its close box, gives its default answer.
    void leftWithoutAButton_answersWithTheDefault_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("closeBox");
        QTest::addColumn<core::Button>("answer");
        QTest::newRow("4 Escape") << 4 << false << core::Button::Yes;
        QTest::newRow("4 close box") << 4 << true << core::Button::Yes;
        QTest::newRow("260 Escape") << 260 << false << core::Button::No;
        QTest::newRow("260 close box") << 260 << true << core::Button::No;
        QTest::newRow("16 Escape") << 16 << false << core::Button::Ok;
        QTest::newRow("16 close box") << 16 << true << core::Button::Ok;
    }

    void leftWithoutAButton_answersWithTheDefault()
    {
        QFETCH(int, style);
        QFETCH(bool, closeBox);
        QFETCH(core::Button, answer);
        QTimer::singleShot(0, this, [closeBox] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            if (closeBox)
                box->close();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(ui::showMessageBox({QStringLiteral("?"), style, QString()}), answer);
    }

    void yesPressed_answersYes()
    {
        QTimer::singleShot(0, this, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("Да"))
                    button->click();
            }
        });
        QCOMPARE(ui::showMessageBox({QStringLiteral("?"), 260, QString()}), core::Button::Yes);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
