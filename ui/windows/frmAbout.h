// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "À propos de Caelix": the application's title, its version and the three
// things it does. Created afresh for each opening, modal, discarded on close.
#pragma once

#include <QDialog>

namespace Ui {

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* owner);

    // Shows a new About box over `owner` and returns when it has been closed.
    static void Show(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Ui
