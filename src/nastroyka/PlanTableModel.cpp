/*
 * Supplies the plan table, with one row per plan point taken from the lesson facts. Each row shows
 * the title, the length in characters, the reading factor and the viewing time in seconds and
 * minutes. Only the factor column maps to a setting, so the base model makes only that column
 * editable and shows its raw number there. The time columns are worked out again from the current
 * factor on every read.
 */
#include "PlanTableModel.h"

#include "Duration.h"
#include "content/NumberText.h"
#include "settings/ViewingTime.h"
#include "setup/SecondsText.h"

namespace nastroyka {

namespace {

// Points are numbered from 1, so table row 0 is point 1.
Setting factorSetting(int point)
{
    return {setup::Kind::ReadingFactor, point};
}

} // namespace

PlanTableModel::PlanTableModel(SettingsDocument& document, QObject* parent)
    : SettingsTableModel(document, ColumnCount, parent)
{
}

int PlanTableModel::rowCount(const QModelIndex& parent) const
{
    // The row count comes from the point lengths; a missing title at a row shows as empty text
    // through value().
    return parent.isValid() ? 0 : static_cast<int>(document().facts().pointLengths.size());
}

std::optional<Setting> PlanTableModel::settingAt(int row, int column) const
{
    if (column != Factor)
        return std::nullopt;
    return factorSetting(row + 1);
}

QVariant PlanTableModel::display(int row, int column) const
{
    const qsizetype length = document().facts().pointLengths.value(row);
    // The factor is narrowed to qint16 below, the same range the number editor allows.
    const qint32 factor = document().number(factorSetting(row + 1));
    switch (column) {
    case Title:
        return document().facts().pointTitles.value(row);
    case Length:
        return static_cast<qlonglong>(length);
    case Seconds:
        // This column shows the unrounded time. The minutes column rounds it first, so 12.5 s
        // counts as 12 and 13.5 s as 14.
        return setup::secondsText(
            settings::viewingTime(length, static_cast<qint16>(factor)).seconds);
    default: // Minutes
        // The lesson counts whole seconds, rounding halves to the even neighbour.
        return durationText(content::roundHalfEven(
            settings::viewingTime(length, static_cast<qint16>(factor)).seconds));
    }
}

QString PlanTableModel::caption(int column) const
{
    switch (column) {
    case Title:
        return QStringLiteral("Точка от плана");
    case Length:
        return QStringLiteral("Знаци");
    case Factor:
        return QStringLiteral("Четене");
    case Seconds:
        return QStringLiteral("Време, с");
    default: // Minutes
        return QStringLiteral("Време, мин");
    }
}

} // namespace nastroyka
