#pragma once

#include "ui/ListBox.h"

#include <QTest>

namespace testing_support {

// Clicks the entry of the list that shows the given text, as a pupil would: scrolled into
// view, with the mouse on its rectangle. False when the list has no such entry.
[[nodiscard]] inline bool clickEntry(ui::ListBox& list, const QString& text)
{
    QListWidgetItem* entry = list.item(list.items().indexOf(text));
    if (!entry)
        return false;
    list.scrollToItem(entry);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entry).center());
    return true;
}

} // namespace testing_support
