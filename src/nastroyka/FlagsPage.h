#pragma once

#include "FlagGroups.h"
#include "SettingsDocument.h"

#include <QMap>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace nastroyka {

class ProblemLabel;

// The flags the lesson reads, as check boxes grouped by window, with what the information
// menu's flags open together.
class FlagsPage : public QWidget
{
    Q_OBJECT

public:
    FlagsPage(SettingsDocument& document, QWidget* parent = nullptr);

    QCheckBox* flagBox(int n) const { return m_boxes.value(n); }
    // The state shown for information entry i (1 to 9).
    QString informationState(int i) const;

private:
    QWidget* makeGroup(const QString& title, const QList<int>& flags);
    QWidget* makeInformationEffects();
    void showValues();
    void showState();

    SettingsDocument& m_document;
    QMap<int, QCheckBox*> m_boxes;
    QMap<int, ProblemLabel*> m_problems;
    const std::array<InformationItem, 9> m_informationItems = informationItems();
    QList<QLabel*> m_informationStates; // one for each information item
};

} // namespace nastroyka
