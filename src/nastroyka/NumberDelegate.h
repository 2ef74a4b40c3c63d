#pragma once

#include <QStyledItemDelegate>

namespace nastroyka {

// Edits a table's numbers in a spin box over the range a value of the file can hold; whether
// the lesson takes the number is shown beside it, not enforced here.
class NumberDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace nastroyka
