#pragma once

#include <QDir>
#include <QProcess>
#include <QStringList>

// The real program on the X display a test runs on (xvfb-run gives it one), and xdotool, which
// drives it as a pupil does.
namespace testing_support {

constexpr int kDisplayPatienceMs = 20000;

// Window names are UTF-8 only where the locale says so, for the program and for xdotool.
inline QProcessEnvironment utf8Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    return environment;
}

// The program's environment: the X display, and a home of its own in `home`.
inline QProcessEnvironment displayEnvironment(const QDir& home)
{
    QProcessEnvironment environment = utf8Environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    return environment;
}

inline QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(utf8Environment());
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(kDisplayPatienceMs);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace testing_support
