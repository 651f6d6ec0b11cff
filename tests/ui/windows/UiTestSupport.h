// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for driving the real windows in tests.
#pragma once

#include "MainWindowDriver.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs `look` on the modal dialog that `open` shows, then closes it.
inline void WhileShown(const std::function<void()>& open, const std::function<void(QDialog*)>& look)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        look(dialog);
        looked = true;
        dialog->reject();
    });
    open();
    EXPECT_TRUE(looked);
}

// A main window with a fixed clock and a record of the warnings shown.
class UiFixture : public MainWindowDriver {
public:
    template <typename T = QLineEdit> T* child(QWidget* window, const char* name) const
    {
        T* widget = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    QString text(QWidget* window, const char* field) const { return child(window, field)->text(); }
};
