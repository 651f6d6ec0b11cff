// Helpers for driving the real windows in tests.
#pragma once

#include "Clock.h"
#include "ToolWindow.h"
#include "frmCaelix.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// A main window with a fixed clock and a record of the warnings shown.
class UiFixture {
public:
    UiFixture()
    {
        Clock::SetSource([this] { return now; });
        ToolWindow::SetWarningSink([this](QWidget*, const QString& message) { warnings << message; });
        main = std::make_unique<frmCaelix>();
        main->showCentred();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    ~UiFixture()
    {
        main.reset();
        ToolWindow::SetWarningSink({});
        Clock::SetSource({});
    }

    template <typename T = QLineEdit> static T* child(QWidget* window, const char* name)
    {
        T* widget = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Replaces a field's text as a user would: select all, type (or delete).
    static void type(QWidget* window, const char* field, const QString& text)
    {
        QLineEdit* edit = child(window, field);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Types a date and a time of day into the five fields of a date window.
    static void typeDateAndTime(QWidget* window, const QString& day, const QString& month, const QString& year,
        const QString& hour, const QString& minute)
    {
        type(window, "txtJour", day);
        type(window, "txtMois", month);
        type(window, "txtAnnee", year);
        type(window, "txtHeure", hour);
        type(window, "txtMinute", minute);
    }

    static void press(QWidget* window, const char* button = "cmdOk")
    {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    }

    static QString text(QWidget* window, const char* field) { return child(window, field)->text(); }

    QDateTime now = QDateTime(QDate(2001, 3, 7), QTime(9, 5), Qt::UTC);
    QStringList warnings;
    std::unique_ptr<frmCaelix> main;
};
