#include "CheckResult.h"

#include <csignal>

namespace check {

QString verdictText(const CheckResult& result)
{
    switch (result.verdict) {
    case Verdict::Matches:
        return QStringLiteral("Изходът съвпада с примера.");
    case Verdict::Differs:
        return QStringLiteral("Изходът се различава от примера.");
    case Verdict::NotCompiled:
        return QStringLiteral("Програмата не се компилира.");
    case Verdict::TimeLimit:
        return QStringLiteral("Програмата надвиши времето.");
    case Verdict::Failed:
        return QStringLiteral("Програмата завърши с грешка (код %1).").arg(result.exitCode);
    case Verdict::NotRun:
        break;
    }
    return QStringLiteral("Проверката не можа да се извърши.");
}

QString signalMeaning(int signal, qint64 memoryBytes)
{
    switch (signal) {
    case SIGSEGV:
    case SIGBUS:
        // A program whose arrays do not fit the memory limit dies the same way, at its start.
        return QStringLiteral("Програмата е спряна: обръщение към памет извън своята, например "
                              "елемент извън границите на масива, или нужда от повече от "
                              "позволените %1 MiB памет, например твърде голям масив.")
            .arg(memoryBytes / (1024 * 1024));
    case SIGFPE:
        return QStringLiteral("Програмата е спряна: аритметична грешка, например деление на нула.");
    case SIGABRT:
        return QStringLiteral("Програмата е прекратена аварийно, например при липса на памет.");
    case SIGXFSZ:
        return QStringLiteral("Програмата е спряна: записа файл, по-голям от позволеното.");
    default:
        return {};
    }
}

} // namespace check
