// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolWindow.h"

#include "Clock.h"
#include "FieldError.h"
#include "Look.h"
#include "Twips.h"

#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QResizeEvent>

namespace Ui {

namespace {

ToolWindow::WarningSink& Sink()
{
    static ToolWindow::WarningSink sink;
    return sink;
}

} // namespace

ToolWindow::ToolWindow(const Kind& kind, std::span<const ControlSpec> layout, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
    setObjectName(QLatin1String(kind.objectName));
    setWindowTitle(QString::fromUtf8(kind.caption));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Ui::Look::Background);
    setPalette(palette);
    resize(Ui::Twips::ToPixels(kind.clientWidth), Ui::Twips::ToPixels(kind.clientHeight));

    Ui::BuildControls(this, layout);
    connect(control<QPushButton>("cmdOk"), &QPushButton::clicked, this, [this] {
        forgetEdits();
        compute();
    });
    connect(control<QPushButton>("cmdQuit"), &QPushButton::clicked, this, [this] {
        if (QMdiSubWindow* sub = subWindow())
            sub->close();
        else
            close();
    });
}

void ToolWindow::forgetEdits()
{
    // A field keeps every edit typed into it, for Ctrl+Z, without bound: over
    // a long session of typing and pressing the record would grow with every
    // press. A press takes the texts as they stand; the edits that led to
    // them are forgotten there, the text and the cursor kept.
    for (QLineEdit* field : inputs_)
        if (field->isUndoAvailable() || field->isRedoAvailable()) {
            const int cursor = field->cursorPosition();
            field->setText(field->text());
            field->setCursorPosition(cursor);
        }
}

QMdiSubWindow* ToolWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void ToolWindow::setFields(
    std::initializer_list<QLineEdit*> inputs, std::initializer_list<QLineEdit*> results)
{
    inputs_.assign(inputs);
    results_.assign(results);
    std::vector<QWidget*> order(inputs.begin(), inputs.end());
    order.push_back(control<QPushButton>("cmdOk"));
    order.push_back(control<QPushButton>("cmdQuit"));
    for (QLineEdit* result : results) {
        result->setReadOnly(true);
        order.push_back(result);
    }
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QLineEdit* input : inputs_)
        input->installEventFilter(this);
    // The labels and the picture take no focus; the client area hands it to
    // the first input field.
    if (!inputs_.empty())
        setFocusProxy(inputs_.front());
}

void ToolWindow::setDefaultFields(
    Defaults defaults, QLineEdit* day, QLineEdit* month, QLineEdit* year, QLineEdit* hour, QLineEdit* minute)
{
    defaults_ = defaults;
    QLineEdit* fields[5] = { day, month, year, hour, minute };
    std::copy(std::begin(fields), std::end(fields), std::begin(defaultFields_));
}

void ToolWindow::activate()
{
    if (activated_ && kind_.keepsStateAcrossActivations)
        return;
    activated_ = true;
    setActivationSize();
    if (writeDefaults())
        clearResults();
    // Writing a field clears its selection; the focused field selects again.
    for (QLineEdit* input : inputs_)
        if (input->hasFocus())
            input->selectAll();
}

bool ToolWindow::writeDefaults()
{
    if (defaults_ == Defaults::None)
        return false;
    const QDateTime now = Ui::Clock::Now();
    const QDateTime when = defaults_ == Defaults::DateAndTime ? now.toUTC() : now.toLocalTime();
    const int values[5] = { when.date().day(), when.date().month(), when.date().year(), when.time().hour(),
        when.time().minute() };
    // Each field in turn, day first: plain digits, no leading zeros or blanks.
    bool changed = false;
    for (int i = 0; i < 5; ++i)
        if (QLineEdit* field = defaultFields_[i]) {
            const QString text = QString::number(values[i]);
            changed = changed || field->text() != text;
            field->setText(text);
        }
    return changed;
}

void ToolWindow::clearResults()
{
    for (QLineEdit* result : results_)
        result->clear();
}

void ToolWindow::setActivationSize()
{
    resizeToOuterTwips(kind_.outerWidth, kind_.outerHeight);
}

void ToolWindow::resizeToOuterTwips(int width, int height)
{
    const QSize client = Ui::Twips::ClientSizeForOuter(width, height);
    QMdiSubWindow* sub = subWindow();
    if (!sub) {
        resize(client);
        return;
    }
    // A maximised window keeps filling the client area and a minimised one
    // stays an icon: their size is left alone.
    if (sub->isMaximized() || sub->isMinimized())
        return;
    // Whatever frame the style draws, the client area gets the size that the
    // standard frame would leave.
    const QMargins frame = sub->contentsMargins();
    sub->resize(
        client.width() + frame.left() + frame.right(), client.height() + frame.top() + frame.bottom());
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    // The controls stand still when the window is resized, so only what a
    // larger window uncovers needs painting. Qt's static contents would skip
    // the repaint of parts it believes unchanged, also of a window grown back
    // from a size that hid them: paint every uncovered part here.
    const QRegion uncovered = QRegion(rect()) - QRect(QPoint(0, 0), event->oldSize());
    if (!uncovered.isEmpty())
        update(uncovered);
    QWidget::resizeEvent(event);
}

Ui::DateTimeFields ToolWindow::dateTimeTexts() const
{
    return { control<QLineEdit>("txtJour")->text(), control<QLineEdit>("txtMois")->text(),
        control<QLineEdit>("txtAnnee")->text(), control<QLineEdit>("txtHeure")->text(),
        control<QLineEdit>("txtMinute")->text() };
}

void ToolWindow::SetWarningSink(WarningSink sink)
{
    Sink() = std::move(sink);
}

void ToolWindow::refuse(const Ui::Refusal& refusal)
{
    // The name that messages and screen readers give the field.
    const auto* field = control<QLineEdit>(refusal.field);
    const QString name = field->accessibleName().isEmpty() ? field->objectName() : field->accessibleName();
    warn(FieldError(name, refusal.expected).message());
}

void ToolWindow::warn(const QString& message)
{
    if (Sink())
        Sink()(this, message);
    else
        QMessageBox::warning(this, QStringLiteral("Caelix"), message);
}

void ToolWindow::selectDueField(QLineEdit* field)
{
    if (selectionDue_ != field)
        return;
    selectionDue_ = nullptr;
    field->selectAll();
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn) {
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            // The click itself places the caret after the focus arrives:
            // select once the press has been handled.
            selectionDue_ = field;
            QMetaObject::invokeMethod(
                this, [this, field] { selectDueField(field); }, Qt::QueuedConnection);
        } else {
            field->selectAll();
        }
    } else if (event->type() == QEvent::ContextMenu) {
        // A right click opens the menu while the press is being handled, before
        // the selection is due: select now, so that the menu offers to cut
        // and copy the text it shows selected.
        selectDueField(field);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Ui
