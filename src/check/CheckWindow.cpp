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
    detail = new QLabel(this);
    detail->setWordWrap(true);
    input = textView(this, 2);
    expected = textView(this, 2);
    output = textView(this, 4);
    messagesTitle = new QLabel(QStringLiteral("Съобщения на компилатора:"), this);
    messages = textView(this, 8);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(verdict);
    layout->addWidget(busy);
    layout->addWidget(detail);
    auto* example = new QFormLayout;
    example->setRowWrapPolicy(QFormLayout::WrapAllRows);
    example->addRow(QStringLiteral("Вход от примера:"), input);
    example->addRow(QStringLiteral("Очакван изход:"), expected);
    example->addRow(QStringLiteral("Изход на програмата:"), output);
    layout->addLayout(example);
    layout->addWidget(messagesTitle);
    layout->addWidget(messages, 1);
    resize(640, 560);
}

void CheckWindow::start(const QString& compiler, const QString& source, const TaskExample& example,
                        const CheckLimits& limits)
{
    dropCheck();
    input->setPlainText(example.input);
    expected->setPlainText(example.expected);
    for (QPlainTextEdit* view : {output, messages})
        view->clear();
    detail->clear();
    messagesTitle->hide();
    messages->hide();
    m_check = new ProgramCheck(compiler, source, example, limits, this);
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
    detail->setText(result.detail);
    output->setPlainText(result.output);
    const bool hasMessages = !result.compilerMessages.isEmpty();
    messagesTitle->setVisible(hasMessages);
    messages->setVisible(hasMessages);
    messages->setPlainText(result.compilerMessages);
}

} // namespace check
