#pragma once

#include <QString>

namespace nastroyka {

// What the settings window asks the teacher and tells them, kept apart so that tests answer
// in place of the dialogs.
class Prompts
{
public:
    enum class Unsaved { Save, Discard, Cancel };

    virtual ~Prompts() = default;

    // A file to open, or empty text when the teacher cancels.
    virtual QString openFileName(const QString& folder) = 0;
    // A file to save into, or empty text when the teacher cancels.
    virtual QString saveFileName(const QString& suggested) = 0;
    virtual bool confirmReplace(const QString& path) = 0;
    virtual Unsaved askUnsaved(const QString& name) = 0;
    virtual void warn(const QString& text) = 0;
};

} // namespace nastroyka
