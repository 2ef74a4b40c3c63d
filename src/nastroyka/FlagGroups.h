#pragma once

#include <QList>
#include <QString>
#include <array>

namespace nastroyka {

// The flags the lesson reads, grouped by the window whose behaviour they set.
struct FlagGroup
{
    QString title;
    QList<int> flags;
};

QList<FlagGroup> flagGroups();

// An entry of the lesson window's menu "Информация за урока" and the flags that name it: the
// entry is open only when every one of them is on.
struct InformationItem
{
    QString caption;
    QList<int> flags;
};

std::array<InformationItem, 9> informationItems();

} // namespace nastroyka
