#pragma once

#include "SettingsDocument.h"

#include <QAbstractTableModel>
#include <optional>

namespace nastroyka {

// A table of settings with a row for each point or task. A cell that holds a setting shows
// its number and edits it; a cell whose setting has a problem is red, with the reasons as its
// tooltip; the last column lists every problem of its row.
class SettingsTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int problemsColumn() const { return m_columns - 1; }

protected:
    // The count of columns includes the last one, the row's problems.
    SettingsTableModel(SettingsDocument& document, int columns, QObject* parent);

    const SettingsDocument& document() const { return m_document; }

    // The setting a cell holds, if any.
    virtual std::optional<Setting> settingAt(int row, int column) const = 0;
    // What a cell that holds no setting shows, the problems column aside.
    virtual QVariant display(int row, int column) const = 0;
    virtual QString caption(int column) const = 0;
    // Text is aligned left, numbers right.
    virtual bool isTextColumn(int column) const = 0;
    // A row the lesson does not use is grey.
    virtual bool isUnused(int /*row*/) const { return false; }

private:
    QStringList problems(int row, int column) const;

    SettingsDocument& m_document;
    int m_columns;
};

} // namespace nastroyka
