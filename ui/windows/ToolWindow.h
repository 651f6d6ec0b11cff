// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the tool windows have in common: their look, their size at each
// activation, the current date written into their date and time fields, the
// selection of a field's text when it gets the focus, the tab order, the
// "Quitter" button and the reporting of fields that cannot be read.
//
// A ToolWindow is the client area of a child window of the main window's MDI
// area; its controls sit at their twip positions converted to pixels.
#pragma once

#include "ControlTable.h"
#include "PressSteps.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QMdiSubWindow;

namespace Ui {

class ToolWindow : public QWidget {
    Q_OBJECT

public:
    // One row of the table of tool windows. Sizes in twips.
    struct Kind {
        const char* objectName;
        const char* caption;
        int outerWidth, outerHeight; // set at each activation, frame included
        int clientWidth, clientHeight; // as laid out
        // Sized and given its defaults when it opens only: a window that is
        // not under the activation rule keeps its fields and results while
        // the user works in other tools.
        bool keepsStateAcrossActivations = false;
    };

    // Which defaults an activation writes.
    enum class Defaults {
        None,
        DateAndTime, // day, month, year, hour, minute in Universal Time
        LocalDate, // day, month, year of the local calendar
    };

    // The child window of the MDI area that holds this client area.
    QMdiSubWindow* subWindow() const;

    // Runs the activation steps: the outer size, then the defaults in the
    // order day, month, year, hour, minute. When the defaults change what the
    // fields held, the results computed from the old fields go with them. A
    // window that keeps its state runs them at its first activation only.
    void activate();

    // Gives the window the outer size that each activation sets.
    void setActivationSize();

    // Whether the window keeps its fields, results and size while the user
    // works in other tools, rather than taking them afresh at each activation.
    bool keepsStateAcrossActivations() const { return kind_.keepsStateAcrossActivations; }

    // Resizes the window to an outer size in twips, as if the frame were the
    // standard one: the client area becomes the outer size less that frame. A
    // maximised or minimised window keeps its size. (A drawing procedure asks
    // for a size through DrawingWindow::SetOuterSizeTwips, which comes here.)
    void resizeToOuterTwips(int width, int height);

    // The first input field, which holds the focus when the window opens.
    QLineEdit* firstInput() const { return inputs_.empty() ? nullptr : inputs_.front(); }

    // Where warnings go; tests record them instead of showing a dialog.
    using WarningSink = std::function<void(QWidget* parent, const QString& message)>;
    static void SetWarningSink(WarningSink sink);

signals:
    // A drawing (or a page) has set the window's size; `drawn` is the part of
    // the client area it drew on (logical pixels). The main window grows to
    // show it.
    void drawingResized(const QRect& drawn);

protected:
    ToolWindow(const Kind& kind, std::span<const ControlSpec> layout, QWidget* parent = nullptr);

    template <typename T> T* control(const char* name) const
    {
        T* widget = findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(widget, "ToolWindow::control", name);
        return widget;
    }

    // Declares the input fields in reading order and the result fields. Inputs
    // select their text on focus; the tab order is the inputs, cmdOk, cmdQuit,
    // then the results.
    void setFields(std::initializer_list<QLineEdit*> inputs, std::initializer_list<QLineEdit*> results);

    // The fields an activation fills from the clock; hour and minute may be null.
    void setDefaultFields(Defaults defaults, QLineEdit* day, QLineEdit* month, QLineEdit* year,
        QLineEdit* hour = nullptr, QLineEdit* minute = nullptr);

    // The press of cmdOk: read the fields' texts, hand them to the window's
    // press model, and show its outcome with showOutcome.
    virtual void compute() = 0;

    // Takes away the results of the last press, which the activation has
    // just made stale by rewriting the fields they were computed from: the
    // window shows again what it showed before a first press. Empties the
    // result fields; a window with other results adds them.
    virtual void clearResults();

    // The texts of txtJour, txtMois, txtAnnee, txtHeure and txtMinute.
    Ui::DateTimeFields dateTimeTexts() const;

    // Shows an accepted press through `write`, which writes the results; a
    // refused one as a warning naming the field, with nothing written.
    template <typename Result, typename Write>
    void showOutcome(const Ui::Outcome<Result>& outcome, Write&& write)
    {
        if (const auto* refusal = std::get_if<Ui::Refusal>(&outcome))
            refuse(*refusal);
        else
            write(std::get<Result>(outcome));
    }

    // A warning of the window's own that names no field (a file that cannot
    // be written), shown as a refused press's is.
    void warn(const QString& message);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Forgets the edits typed into the input fields, which they keep for
    // Ctrl+Z: at each press, so that the record does not grow without bound.
    void forgetEdits();
    // The warning of a refused press: « field's accessible name » : what it must hold.
    void refuse(const Ui::Refusal& refusal);
    // Writes the defaults; tells whether a field's text changed.
    bool writeDefaults();
    // Selects the text of a field that got the focus by a click, once.
    void selectDueField(QLineEdit* field);

    Kind kind_;
    bool activated_ = false;
    std::vector<QLineEdit*> inputs_;
    std::vector<QLineEdit*> results_;
    Defaults defaults_ = Defaults::None;
    QLineEdit* defaultFields_[5] = {};
    // The field whose selection on focus waits for its click to be handled.
    QPointer<QLineEdit> selectionDue_;
};

} // namespace Ui
