/*
 * Creates the in-place editor for number cells: a frameless, right-aligned spin box limited to the
 * signed 16-bit range.
 */
#include "NumberDelegate.h"

#include <QSpinBox>
#include <limits>

namespace nastroyka {

QWidget* NumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const
{
    auto* editor = new QSpinBox(parent);
    // The range is -32768 to 32767, so a table edit can never yield a number outside what a qint16
    // holds.
    editor->setRange(std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignRight);
    return editor;
}

} // namespace nastroyka
