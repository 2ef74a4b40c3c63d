#pragma once

#include "Prompts.h"

#include <QStringList>

// Answers the settings window's questions as a test sets them, and records what it was told.
struct ScriptedPrompts : nastroyka::Prompts
{
    QString fileToOpen;
    QString fileToSave;
    bool replace = true;
    Unsaved unsaved = Unsaved::Cancel;

    QStringList replaceQuestions;
    QStringList unsavedQuestions;
    QStringList warnings;

    QString openFileName(const QString&) override { return fileToOpen; }
    QString saveFileName(const QString&) override { return fileToSave; }
    bool confirmReplace(const QString& path) override
    {
        replaceQuestions.append(path);
        return replace;
    }
    Unsaved askUnsaved(const QString& name) override
    {
        unsavedQuestions.append(name);
        return unsaved;
    }
    void warn(const QString& text) override { warnings.append(text); }
};
