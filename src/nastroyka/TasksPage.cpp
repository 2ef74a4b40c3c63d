#include "TasksPage.h"

#include "ProblemLabel.h"
#include "SettingsTableView.h"
#include "TaskTableModel.h"
#include "settings/Flags.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

namespace nastroyka {

using setup::Kind;

TasksPage::TasksPage(SettingsDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_additional(new QLabel(this)),
      m_table(
          new SettingsTableView(new TaskTableModel(document, this), QStringLiteral("Задачи"), this))
{
    auto* counts = new QGridLayout;
    const QList<std::pair<Kind, QString>> captions = {
        {Kind::TakingPart, QStringLiteral("Задачи в &урока:")},
        {Kind::Offered, QStringLiteral("Задачи в &началото:")},
    };
    int row = 0;
    for (const auto& [kind, caption] : captions) {
        auto* box = new QSpinBox(this);
        box->setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")));
        box->setAccessibleName(QString(caption).remove(QLatin1Char('&')).chopped(1));
        auto* label = new QLabel(caption, this);
        label->setBuddy(box);
        auto* problem = new ProblemLabel(box, this);
        counts->addWidget(label, row, 0);
        counts->addWidget(box, row, 1);
        counts->addWidget(problem, row, 2);
        ++row;
        const Setting setting{kind};
        m_counts.append({setting, box, problem});
        connect(box, &QSpinBox::valueChanged, this,
                [this, setting](int value) { m_document.setNumber(setting, value); });
    }
    counts->addWidget(m_additional, row, 0, 1, 3);
    counts->setColumnStretch(2, 1);
    m_additional->setWordWrap(true);

    m_table->setWordWrap(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(counts);
    layout->addWidget(m_table, 1);

    connect(&m_document, &SettingsDocument::replaced, this, &TasksPage::showValues);
    connect(&m_document, &SettingsDocument::changed, this, &TasksPage::showState);
    showValues();
    showState();
}

QSpinBox* TasksPage::countBox(Kind kind) const
{
    for (const Count& each : m_counts) {
        if (each.setting.kind == kind)
            return each.box;
    }
    return nullptr;
}

QString TasksPage::additionalTasksNote() const
{
    return m_additional->text();
}

void TasksPage::showValues()
{
    for (const Count& each : m_counts) {
        const QSignalBlocker quiet(each.box);
        each.box->setValue(m_document.number(each.setting));
    }
}

void TasksPage::showState()
{
    for (const Count& each : m_counts)
        each.problem->setProblems(m_document.problemsOf(each.setting));
    const qint64 waiting =
        qint64(m_document.number({Kind::TakingPart})) - m_document.number({Kind::Offered});
    if (waiting <= 0)
        m_additional->setText(QStringLiteral("Всички задачи в урока се предлагат от началото."));
    else if (m_document.isFlagOn(settings::flag::kAdditionalTasks))
        m_additional->setText(QStringLiteral("Още %1 задачи се отварят от менюто "
                                             "„Допълнително“ (флаг 14 е включен).")
                                  .arg(waiting));
    else
        m_additional->setText(QStringLiteral("Още %1 задачи участват, но ученикът не може да ги "
                                             "отвори: менюто „Допълнително“ е затворено "
                                             "(флаг 14 е изключен).")
                                  .arg(waiting));
}

} // namespace nastroyka
