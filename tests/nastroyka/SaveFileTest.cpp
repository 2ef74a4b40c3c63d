#include "WindowDriver.h"

#include <QCheckBox>
#include <QDir>
#include <optional>
#include <unistd.h>

namespace {

// Root writes into any folder; the save runs as an ordinary user so that the folder's missing
// write permission counts.
class OrdinaryUser
{
public:
    OrdinaryUser()
    {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && seteuid(kNobody) == 0)
            m_wasRoot = true;
    }
    ~OrdinaryUser()
    {
        if (m_wasRoot) [[maybe_unused]]
            const int restored = seteuid(0);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    bool m_wasRoot = false;
};

} // namespace

// Saving, replacing and leaving: a file is written whole or not at all, and nothing unsaved is
// lost without a question.
class SaveFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString& name) const { return folder->filePath(name); }

    // A window holding the file that "Нов" makes, saved under the name.
    static void saveNew(WindowDriver& driver, const QString& file)
    {
        driver.prompts->fileToSave = file;
        driver.save();
    }

    static void toggleFlag(WindowDriver& driver, int n)
    {
        QCheckBox* box = driver.access.flagBox(n);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void unwritableFolder_keepsTheOldFile_andSaysWhy()
    {
        const QString file = path(QStringLiteral("ZEB1.DFG"));
        WindowDriver driver;
        QVERIFY(driver.show());
        saveNew(driver, file);
        const QByteArray old = fileBytes(file);
        QCOMPARE(old.size(), settings::kConfigFileSize);

        toggleFlag(driver, 6);
        QVERIFY(QFile::setPermissions(folder->path(),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther));
        {
            const OrdinaryUser user;
            driver.save();
        }
        QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        QCOMPARE(driver.prompts->warnings.size(), 1);
        const QString warning = driver.prompts->warnings[0];
        QVERIFY(warning.contains(QStringLiteral("не е записан")));
        QVERIFY(warning.contains(QStringLiteral("Досегашният файл е непроменен")));
        QCOMPARE(fileBytes(file), old);
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("ZEB1.DFG")});
        QVERIFY(driver.window.isWindowModified());
    }

    void saveAs_asksBeforeReplacingAnotherFile()
    {
        const QString other = path(QStringLiteral("other.DFG"));
        QVERIFY(writeBytes(other, QByteArray("keep")));
        WindowDriver driver;
        QVERIFY(driver.show());
        driver.prompts->fileToSave = other;
        driver.prompts->replace = false;
        driver.save();
        QCOMPARE(driver.prompts->replaceQuestions, QStringList{QDir::toNativeSeparators(other)});
        QCOMPARE(fileBytes(other), QByteArray("keep"));

        driver.prompts->replace = true;
        driver.save();
        QCOMPARE(fileBytes(other).size(), settings::kConfigFileSize);
        // Saving again goes to the same file without a question.
        toggleFlag(driver, 1);
        driver.save();
        QCOMPARE(driver.prompts->replaceQuestions.size(), 2);
    }

    void titleShowsTheFileAndUnsavedChanges()
    {
        WindowDriver driver;
        QVERIFY(driver.show());
        QVERIFY(driver.window.windowTitle().startsWith(QStringLiteral("Без име[*] — ")));
        QVERIFY(!driver.window.isWindowModified());
        toggleFlag(driver, 4);
        QVERIFY(driver.window.isWindowModified());
        const QString file = path(QStringLiteral("ZEB1.DFG"));
        saveNew(driver, file);
        QCOMPARE(driver.window.windowTitle(),
                 QStringLiteral("%1[*] — Настройка на урока").arg(QDir::toNativeSeparators(file)));
        QVERIFY(!driver.window.isWindowModified());
    }

    void closingWithUnsavedChanges_asks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("saved");
        QTest::newRow("cancel") << int(nastroyka::Prompts::Unsaved::Cancel) << false << false;
        QTest::newRow("discard") << int(nastroyka::Prompts::Unsaved::Discard) << true << false;
        QTest::newRow("save") << int(nastroyka::Prompts::Unsaved::Save) << true << true;
    }

    void closingWithUnsavedChanges_asks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(bool, saved);
        WindowDriver driver;
        QVERIFY(driver.show());
        toggleFlag(driver, 10);
        driver.prompts->unsaved = static_cast<nastroyka::Prompts::Unsaved>(answer);
        driver.prompts->fileToSave = path(QStringLiteral("ZEB1.DFG"));
        driver.press(Qt::CTRL | Qt::Key_Q);
        QCOMPARE(driver.prompts->unsavedQuestions, QStringList{QStringLiteral("Без име")});
        QCOMPARE(driver.window.isVisible(), !closes);
        QCOMPARE(QFile::exists(driver.prompts->fileToSave), saved);
    }

    void replacingUnsavedChanges_asks()
    {
        WindowDriver driver;
        QVERIFY(driver.show());
        toggleFlag(driver, 10);
        driver.prompts->unsaved = nastroyka::Prompts::Unsaved::Cancel;
        driver.press(Qt::CTRL | Qt::Key_N);
        QCOMPARE(driver.prompts->unsavedQuestions.size(), 1);
        QVERIFY(driver.access.flagBox(10)->isChecked());
        driver.prompts->unsaved = nastroyka::Prompts::Unsaved::Discard;
        driver.press(Qt::CTRL | Qt::Key_N);
        QVERIFY(!driver.access.flagBox(10)->isChecked());
        QVERIFY(!driver.window.isWindowModified());
    }
};

QTEST_MAIN(SaveFileTest)
#include "SaveFileTest.moc"
