/*
 * A settings page with one check box per lesson flag, grouped as flagGroups() gives them. Each box
 * writes 1 or 0 to the document, and each flag has a problem label. A table below the information
 * group shows which menu entries the current flags leave open. The document drives the display:
 * "replaced" re-reads every box, and "changed" refreshes the problems and the entries' states.
 */
#include "FlagsPage.h"

#include "FlagGroups.h"
#include "ProblemLabel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace nastroyka {

namespace {

// The document's setting for flag n, as used both to write a value and to look up its problems.
Setting flagSetting(int n)
{
    return {setup::Kind::Flag, n};
}

// Gives "—" for no flags, "флаг 19" for one, and "флагове 19 и 21" for two.
QString flagNames(const QList<int>& flags)
{
    if (flags.isEmpty())
        return QStringLiteral("—");
    QStringList names;
    for (int n : flags)
        names.append(QString::number(n));
    return (flags.size() == 1 ? QStringLiteral("флаг ") : QStringLiteral("флагове ")) +
           names.join(QStringLiteral(" и "));
}

} // namespace

FlagsPage::FlagsPage(SettingsDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document)
{
    const QList<FlagGroup> groups = flagGroups();
    auto* layout = new QGridLayout(this);
    // Three columns: the lesson window with the files, the tasks window, the information menu.
    auto* first = new QVBoxLayout;
    // Groups are taken by index: 0 and 3 share the first column, 1 is the second and 2 the third,
    // so reordering flagGroups() moves them.
    first->addWidget(makeGroup(groups[0].title, groups[0].flags));
    first->addWidget(makeGroup(groups[3].title, groups[3].flags));
    first->addStretch();
    auto* second = new QVBoxLayout;
    second->addWidget(makeGroup(groups[1].title, groups[1].flags));
    second->addStretch();
    auto* third = new QVBoxLayout;
    QWidget* information = makeGroup(groups[2].title, groups[2].flags);
    // The cast holds because makeGroup() gives every group a QGridLayout. The effects table goes
    // under the last row, across both columns.
    auto* informationLayout = static_cast<QGridLayout*>(information->layout());
    informationLayout->addWidget(makeInformationEffects(), informationLayout->rowCount(), 0, 1, 2);
    third->addWidget(information);
    third->addStretch();
    layout->addLayout(first, 0, 0);
    layout->addLayout(second, 0, 1);
    layout->addLayout(third, 0, 2);
    for (int column = 0; column < 3; ++column)
        layout->setColumnStretch(column, 1);

    connect(&m_document, &SettingsDocument::replaced, this, &FlagsPage::showValues);
    connect(&m_document, &SettingsDocument::changed, this, &FlagsPage::showState);
    // Both run once here, so the page starts in step with the document before any signal.
    showValues();
    showState();
}

QString FlagsPage::informationState(int i) const
{
    // Entries count from 1 here, matching the menu's own numbering.
    return m_informationStates.value(i - 1)->text();
}

QWidget* FlagsPage::makeGroup(const QString& title, const QList<int>& flags)
{
    auto* group = new QGroupBox(title, this);
    auto* layout = new QGridLayout(group);
    layout->setVerticalSpacing(2);
    layout->setColumnStretch(1, 1);
    int row = 0;
    for (int n : flags) {
        // Each flag takes two rows: the box beside its description, then the problem label under
        // the description.
        const QString meaning = setup::flagMeaning(n);
        // The meaning wraps in a label of its own; a check box's text would not.
        auto* box = new QCheckBox(QStringLiteral("Флаг %1").arg(n), group);
        box->setAccessibleName(QStringLiteral("Флаг %1").arg(n));
        box->setAccessibleDescription(meaning);
        box->setToolTip(meaning);
        auto* description = new QLabel(meaning, group);
        description->setWordWrap(true);
        description->setBuddy(box);
        auto* problem = new ProblemLabel(box, group);
        layout->addWidget(box, row, 0, Qt::AlignTop);
        layout->addWidget(description, row++, 1);
        layout->addWidget(problem, row++, 1);
        m_boxes.insert(n, box);
        m_problems.insert(n, problem);
        // clicked fires only on the teacher's click, not on setChecked() in showValues(), so
        // showing a loaded value writes nothing back.
        connect(box, &QCheckBox::clicked, this,
                [this, n](bool on) { m_document.setNumber(flagSetting(n), on ? 1 : 0); });
    }
    return group;
}

QWidget* FlagsPage::makeInformationEffects()
{
    auto* effects = new QGroupBox(QStringLiteral("Отворени елементи на менюто"), this);
    effects->setToolTip(QStringLiteral("Елемент е отворен само когато всички флагове, които го "
                                       "назовават, са включени."));
    auto* layout = new QGridLayout(effects);
    layout->setVerticalSpacing(2);
    int row = 0;
    // Labels are stored in entry order, so m_informationStates[i] belongs to
    // m_informationItems[i].
    for (const InformationItem& item : m_informationItems) {
        auto* state = new QLabel(effects);
        state->setAccessibleName(item.caption);
        layout->addWidget(new QLabel(item.caption, effects), row, 0);
        layout->addWidget(new QLabel(flagNames(item.flags), effects), row, 1);
        layout->addWidget(state, row, 2);
        m_informationStates.append(state);
        ++row;
    }
    layout->setColumnStretch(0, 1);
    return effects;
}

void FlagsPage::showValues()
{
    for (auto each = m_boxes.begin(); each != m_boxes.end(); ++each)
        each.value()->setChecked(m_document.isFlagOn(each.key()));
}

void FlagsPage::showState()
{
    for (auto each = m_problems.begin(); each != m_problems.end(); ++each)
        each.value()->setProblems(m_document.problemsOf(flagSetting(each.key())));
    for (std::size_t i = 0; i < m_informationItems.size(); ++i) {
        const QList<int>& flags = m_informationItems[i].flags;
        // An entry is open only when all its flags are on; one with no flags is always open, since
        // all_of holds over an empty list.
        const bool open = std::all_of(flags.begin(), flags.end(),
                                      [this](int n) { return m_document.isFlagOn(n); });
        QLabel* state = m_informationStates[static_cast<qsizetype>(i)];
        state->setText(open ? QStringLiteral("отворен") : QStringLiteral("затворен"));
        // Open entries are shown in green, closed ones in grey.
        state->setStyleSheet(open ? QStringLiteral("color: #006000;")
                                  : QStringLiteral("color: #808080;"));
    }
}

} // namespace nastroyka
