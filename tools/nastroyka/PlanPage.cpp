#include "PlanPage.h"

#include "NumberDelegate.h"
#include "PlanTableModel.h"
#include "settings/ViewingTime.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace nastroyka {

PlanPage::PlanPage(SettingsDocument& document, QWidget* parent)
    : QWidget(parent), m_table(new QTableView(this))
{
    auto* rule = new QLabel(
        QStringLiteral("Ученикът разглежда всяка точка поне толкова, колкото е времето ѝ: "
                       "знаците на текста × четене / 100 + %1 секунди. Урокът приема време "
                       "от %2 до %3 секунди.")
            .arg(settings::kAddedSeconds)
            .arg(settings::kShortestViewingTime)
            .arg(settings::kLongestViewingTime),
        this);
    rule->setWordWrap(true);

    m_table->setModel(new PlanTableModel(document, this));
    m_table->setItemDelegate(new NumberDelegate(m_table));
    m_table->setAccessibleName(QStringLiteral("Точки от плана"));
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(PlanTableModel::Problems,
                                                      QHeaderView::Stretch);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rule);
    layout->addWidget(m_table, 1);
}

} // namespace nastroyka
