/*
 * Lays out the plan page as a wrapped explanation of the viewing-time rule above a table of plan
 * points. The table's model and view are both parented to the page, so they go with it.
 */
#include "PlanPage.h"

#include "PlanTableModel.h"
#include "SettingsTableView.h"
#include "settings/ViewingTime.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nastroyka {

PlanPage::PlanPage(SettingsDocument& document, QWidget* parent)
    : QWidget(parent), m_table(new SettingsTableView(new PlanTableModel(document, this),
                                                     QStringLiteral("Точки от плана"), this))
{
    // The rule's numbers are filled in from the same settings constants the viewing-time
    // calculation uses, so the text follows them if they change.
    auto* rule = new QLabel(
        QStringLiteral("Ученикът разглежда всяка точка поне толкова, колкото е времето ѝ: "
                       "знаците на текста × четене / 100 + %1 секунди. Урокът приема време "
                       "от %2 до %3 секунди.")
            .arg(settings::kAddedSeconds)
            .arg(settings::kShortestViewingTime)
            .arg(settings::kLongestViewingTime),
        this);
    rule->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rule);
    layout->addWidget(m_table, 1);
}

} // namespace nastroyka
