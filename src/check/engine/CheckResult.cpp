#include "CheckResult.h"

#include <csignal>

namespace check {

QString verdictText(const CheckResult& result)
{
    const bool onExample = result.caseNumber <= 1;
    switch (result.verdict) {
    case Verdict::Matches:
        if (result.caseCount > 1)
            return QStringLiteral("Всички %1 теста минаха").arg(result.caseCount);
        return QStringLiteral("Изходът съвпада с примера.");
    case Verdict::Differs:
        if (onExample)
            return QStringLiteral("Изходът се различава от примера.");
        return QStringLiteral("Изходът се различава от очаквания при тест %1 от %2.")
            .arg(result.caseNumber)
            .arg(result.caseCount);
    case Verdict::OtherDecimals:
        return QStringLiteral("Стойността е вярна, но задачата иска числата с %1 знака след "
                              "десетичната точка.")
            .arg(result.decimals);
    case Verdict::ExtraText:
        return QStringLiteral("Програмата извежда текст, който задачата не иска: „%1“.")
            .arg(result.extraText);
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

QString caseText(const CheckResult& result)
{
    if (result.caseNumber < 1 || result.caseCount < 2)
        return {};
    if (result.caseNumber == 1)
        return QStringLiteral("Тест 1 от %1: примерът от условието").arg(result.caseCount);
    return QStringLiteral("Тест %1 от %2").arg(result.caseNumber).arg(result.caseCount);
}

QString withoutIsolationText()
{
    return QStringLiteral("Програмата се изпълнява без изолация: инсталирайте пакета "
                          "bubblewrap, за да работи отделена от урока.");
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
