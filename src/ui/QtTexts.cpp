#include "QtTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

namespace ui {

namespace {

// The context menus of text boxes, single-line fields and number boxes, for a machine without
// Qt's translations. The "&" marks the letter that opens an entry from the keyboard.
class ContextMenuTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        const QLatin1String from(context);
        if (from != QLatin1String("QWidgetTextControl") && from != QLatin1String("QLineEdit") &&
            from != QLatin1String("QAbstractSpinBox"))
            return {};
        static const QHash<QLatin1String, QString> captions = {
            {QLatin1String("&Undo"), QStringLiteral("&Отмяна")},
            {QLatin1String("&Redo"), QStringLiteral("&Възстановяване")},
            {QLatin1String("Cu&t"), QStringLiteral("&Изрязване")},
            {QLatin1String("&Copy"), QStringLiteral("&Копиране")},
            {QLatin1String("Copy &Link Location"),
             QStringLiteral("Копиране на &адреса на връзката")},
            {QLatin1String("&Paste"), QStringLiteral("&Поставяне")},
            {QLatin1String("Delete"), QStringLiteral("Изтр&иване")},
            {QLatin1String("Select All"), QStringLiteral("Избиране на &всичко")},
            {QLatin1String("&Select All"), QStringLiteral("Избиране на &всичко")},
            {QLatin1String("&Step up"), QStringLiteral("Стъпка на&горе")},
            {QLatin1String("Step &down"), QStringLiteral("Стъпка на&долу")},
        };
        return captions.value(QLatin1String(sourceText));
    }
};

} // namespace

void installBulgarianQtTexts(const QString& folder)
{
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QLocale(QLocale::Bulgarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      folder)) {
        QCoreApplication::installTranslator(qtTexts);
        return;
    }
    delete qtTexts;
    QCoreApplication::installTranslator(new ContextMenuTexts(QCoreApplication::instance()));
}

} // namespace ui
