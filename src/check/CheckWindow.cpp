#include "CheckWindow.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace check {

namespace {

QPlainTextEdit* textView(QWidget* parent, int lines)
{
    auto* view = new QPlainTextEdit(parent);
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setMinimumHeight(view->fontMetrics().lineSpacing() * lines + 12);
    return view;
}

} // namespace

CheckWindow::CheckWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Проверка на програмата"));
    setAttribute(Qt::WA_QuitOnClose, false);

    verdict = new QLabel(this);
    QFont bold = verdict->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    verdict->setFont(bold);
    busy = new QProgressBar(this);
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setMaximumHeight(12);
    caseLine = new QLabel(this);
    detail = new QLabel(this);
    detail->setWordWrap(true);
    isolation = new QLabel(withoutIsolationText(), this);
    isolation->setWordWrap(true);
    inputTitle = new QLabel(this);
    input = textView(this, 2);
    expected = textView(this, 2);
    output = textView(this, 4);
    messagesTitle = new QLabel(QStringLiteral("Съобщения на компилатора:"), this);
    messages = textView(this, 8);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(verdict);
    layout->addWidget(busy);
    layout->addWidget(caseLine);
    layout->addWidget(detail);
    layout->addWidget(isolation);
    auto* example = new QFormLayout;
    example->setRowWrapPolicy(QFormLayout::WrapAllRows);
    example->addRow(inputTitle, input);
    example->addRow(QStringLiteral("Очакван изход:"), expected);
    example->addRow(QStringLiteral("Изход на програмата:"), output);
    layout->addLayout(example);
    layout->addWidget(messagesTitle);
    layout->addWidget(messages, 1);
    resize(640, 560);
}

void CheckWindow::start(const CheckTools& tools, const QString& source, const TaskCases& cases,
                        const CheckLimits& limits)
{
    dropCheck();
    const TaskExample& example = cases.cases.value(0);
    showCase(1, {}, example.input, example.expected);
    for (QPlainTextEdit* view : {output, messages})
        view->clear();
    detail->clear();
    isolation->setVisible(tools.sandbox.isEmpty());
    messagesTitle->hide();
    messages->hide();
    m_check = new ProgramCheck(tools, source, cases, limits, CaseRun::UntilFirstFailure, this);
    connect(m_check, &ProgramCheck::stageChanged, this, &CheckWindow::showStage);
    connect(m_check, &ProgramCheck::finished, this, &CheckWindow::showResult);
    show();
    raise();
    m_check->start();
}

void CheckWindow::cancel()
{
    dropCheck();
    hide();
}

void CheckWindow::dropCheck()
{
    if (!m_check)
        return;
    disconnect(m_check, nullptr, this, nullptr);
    m_check->cancel();
    m_check = nullptr;
}

// The case whose input and output the window shows: the statement's example, or another test.
void CheckWindow::showCase(int number, const QString& title, const QString& caseInput,
                           const QString& caseExpected)
{
    caseLine->setText(title);
    caseLine->setVisible(!title.isEmpty());
    inputTitle->setText(number <= 1 ? QStringLiteral("Вход от примера:")
                                    : QStringLiteral("Вход на теста:"));
    input->setPlainText(caseInput);
    expected->setPlainText(caseExpected);
}

void CheckWindow::showStage(ProgramCheck::Stage stage)
{
    busy->setVisible(stage == ProgramCheck::Stage::Compiling ||
                     stage == ProgramCheck::Stage::Running);
    if (stage == ProgramCheck::Stage::Compiling)
        verdict->setText(QStringLiteral("Компилиране…"));
    else if (stage == ProgramCheck::Stage::Running)
        verdict->setText(QStringLiteral("Изпълнение…"));
}

void CheckWindow::showResult(const CheckResult& result)
{
    verdict->setText(verdictText(result));
    if (result.caseNumber > 0)
        showCase(result.caseNumber, caseText(result), result.input, result.expected);
    detail->setText(result.detail);
    output->setPlainText(result.output);
    const bool hasMessages = !result.compilerMessages.isEmpty();
    messagesTitle->setVisible(hasMessages);
    messages->setVisible(hasMessages);
    messages->setPlainText(result.compilerMessages);
}

} // namespace check
