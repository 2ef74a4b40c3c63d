/*
 * Prompts answered by the program's dialogs, shown over the parent widget.
 */
#pragma once

#include "Prompts.h"

class QWidget;

namespace nastroyka {

// The prompts as the program's dialogs.
class DialogPrompts : public Prompts
{
public:
    explicit DialogPrompts(QWidget* parent) : m_parent(parent) {}

    QString openFileName(const QString& folder) override;
    QString saveFileName(const QString& suggested) override;
    bool confirmReplace(const QString& path) override;
    Unsaved askUnsaved(const QString& name) override;
    void warn(const QString& text) override;

private:
    QWidget* m_parent;
};

} // namespace nastroyka
