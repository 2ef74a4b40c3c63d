/*
 * Holds the configuration records being edited and keeps their problem list current. Single edits
 * go through set, and whole loads go through replace. Both call recheck, which lists values that
 * could not be stored ahead of the checks on the stored records, and both then emit changed.
 * replace emits replaced first, so views reload their text before they refresh their problems.
 * open and save return reason text on failure and leave the state as it was.
 */
#include "SettingsDocument.h"

#include "core/TextFile.h"
#include "core/WriteFailure.h"
#include "settings/ConfigFormat.h"
#include "setup/SettingsText.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

namespace nastroyka {

namespace {

// A Qt resource path, so the sample is read from inside the program, not from disk.
const QString kSampleSettings = QStringLiteral(":/nastroyka/sample-settings.txt");

} // namespace

SettingsDocument::SettingsDocument(setup::LessonFacts facts, QObject* parent)
    : QObject(parent), m_facts(std::move(facts))
{
    // Starts as a new document; the signals emitted here reach no one yet, since nothing has
    // connected.
    makeNew();
}

QString SettingsDocument::valueText(const Setting& setting) const
{
    return setup::valueText(m_records, setting);
}

qint32 SettingsDocument::number(const Setting& setting) const
{
    return setup::numericValue(m_records, setting);
}

bool SettingsDocument::isFlagOn(int n) const
{
    return number({setup::Kind::Flag, n}) % 2 == 1;
}

void SettingsDocument::set(const Setting& setting, const QString& text)
{
    // The old unreadable entry goes first, so a setting has at most one, and a readable value
    // clears it.
    m_unreadable.removeIf([&](const SettingProblem& each) { return each.setting == setting; });
    const QString problem = setup::storeValue(text.trimmed(), setting, m_records);
    if (!problem.isEmpty())
        m_unreadable.append({setting, problem, true});
    // Marks the document modified even when the text could not be stored.
    m_modified = true;
    recheck();
    emit changed();
}

// Formats the number as text, so table edits follow the same storing and checking path as typed
// values.
void SettingsDocument::setNumber(const Setting& setting, qint64 value)
{
    set(setting, QString::number(value));
}

QStringList SettingsDocument::problemsOf(const Setting& setting) const
{
    QStringList reasons;
    for (const SettingProblem& each : m_problems) {
        if (each.setting == setting)
            reasons.append(each.reason);
    }
    return reasons;
}

bool SettingsDocument::isRefused() const
{
    return std::any_of(m_problems.begin(), m_problems.end(),
                       [](const SettingProblem& each) { return each.lessonRefuses; });
}

void SettingsDocument::makeNew()
{
    replace(m_facts.defaults, {}, false);
}

void SettingsDocument::makeSample()
{
    QFile sample(kSampleSettings);
    const bool opened = sample.open(QIODevice::ReadOnly);
    Q_ASSERT(opened); // compiled into the program
    replace(setup::parseSettingsText(sample.readAll(), m_facts).records, {}, false);
}

std::optional<QString> SettingsDocument::open(const QString& path)
{
    QFile file(path);
    // Qt's reason is English; the system's error number picks a Bulgarian one.
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return core::readFailureReason(errno);
    const QByteArray bytes = file.readAll();
    // On a wrong size, the reason is the first problem that checkConfigFile reports, and the
    // records are left untouched.
    if (bytes.size() != settings::kConfigFileSize)
        return setup::describe(setup::checkConfigFile(bytes, m_facts).value(0));
    const ConfigRecords read = settings::readConfigFile(bytes);
    // The carried records keep only what the lesson reads. If they differ from what was read, the
    // file held unused data; the flag records this, and saving writes zeros there.
    const ConfigRecords carried = setup::carriedRecords(read, m_facts);
    // Stored as an absolute path, so the window can compare it with other absolute paths when it
    // decides whether to ask before overwriting.
    replace(carried, QFileInfo(path).absoluteFilePath(), carried != read);
    return std::nullopt;
}

std::optional<QString> SettingsDocument::save(const QString& path)
{
    // Callers must check isRefused first, as the window's writeTo does.
    Q_ASSERT(!isRefused());
    if (const auto failure = core::writeFileAtomically(path, settings::writeConfigFile(m_records)))
        return failure;
    m_filePath = QFileInfo(path).absoluteFilePath();
    m_modified = false;
    // The file just written holds only the carried records, so the unused data is gone from it.
    m_hadUnusedData = false;
    emit changed();
    return std::nullopt;
}

void SettingsDocument::replace(const ConfigRecords& records, const QString& path,
                               bool hadUnusedData)
{
    m_records = records;
    m_filePath = path;
    m_modified = false;
    m_hadUnusedData = hadUnusedData;
    // Typed values that could not be stored belonged to the old records, so they are dropped.
    m_unreadable.clear();
    recheck();
    emit replaced();
    emit changed();
}

void SettingsDocument::recheck()
{
    m_problems = m_unreadable + setup::checkSettings(m_records, m_facts);
}

} // namespace nastroyka
