// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two windows that save and print a picture share: the name the
// save dialog proposes, the folder it remembers, the dialog asked again after
// a name that could not be saved, and the page range of a print.
#include "PictureWindow.h"
#include "UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictureWindows : public testing::Test, public UiFixture {
protected:
    PictureWindows()
    {
        // The save dialog answers from `answers` and records what it proposed.
        Ui::PictureWindow::SetFileNameAsker([this](QWidget*, const QString& suggested) {
            proposed << suggested;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    ~PictureWindows() override { Ui::PictureWindow::SetFileNameAsker({}); }

    Ui::PictureWindow* calendar()
    {
        auto* window = static_cast<Ui::PictureWindow*>(open("calendrier"));
        type(window, "txtMois", "2");
        type(window, "txtAnnee", "2024");
        press(window);
        return window;
    }
    Ui::PictureWindow* paths()
    {
        auto* window = static_cast<Ui::PictureWindow*>(open("trajectoires"));
        type(window, "txtJour", "1");
        type(window, "txtMois", "1");
        type(window, "txtAnnee", "2001");
        type(window, "txtNbJours", "62");
        press(window);
        return window;
    }
    void save(Ui::PictureWindow* window) { press(window, "cmdEnregistrer"); }

    QStringList proposed;
    QStringList answers;
};

int PdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int pages = 0;
    for (auto it = page.globalMatch(QString::fromLatin1(file.readAll())); it.hasNext(); it.next())
        ++pages;
    return pages;
}

} // namespace

// One pattern of name, the tool then its dates, in the folder of the last
// file saved during the run.
TEST_F(PictureWindows, TheSaveDialogProposesTheToolAndItsDatesInTheFolderLastUsed)
{
    Ui::PictureWindow* month = calendar();
    Ui::PictureWindow* chart = paths();
    EXPECT_EQ(QFileInfo(month->suggestedFileName()).fileName(), "calendrier-lunaire-2024-02.png");
    EXPECT_EQ(QFileInfo(chart->suggestedFileName()).fileName(), "trajectoires-2001-01-01-au-2001-03-03.png");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    answers << dir.filePath("mois.svg");
    save(month);
    EXPECT_TRUE(QFile::exists(dir.filePath("mois.svg")));
    // Both windows now propose that folder.
    EXPECT_EQ(month->suggestedFileName(), QDir(dir.path()).filePath("calendrier-lunaire-2024-02.png"));
    EXPECT_EQ(
        chart->suggestedFileName(), QDir(dir.path()).filePath("trajectoires-2001-01-01-au-2001-03-03.png"));
    save(chart);
    EXPECT_EQ(proposed.last(), chart->suggestedFileName());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// A name that cannot be saved: the warning, then the dialog again from that
// name, until a name is saved or the dialog is cancelled.
TEST_F(PictureWindows, TheSaveDialogOpensAgainAfterANameItCouldNotSave)
{
    Ui::PictureWindow* window = paths();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString refused = dir.filePath("chart.jpg"), unwritable = dir.filePath("absent/chart.png");
    answers << refused << unwritable << dir.filePath("chart.pdf");
    const QString first = window->suggestedFileName();
    save(window);
    EXPECT_EQ(proposed, QStringList({ first, refused, unwritable }));
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "chart.pdf" }));

    // Cancelled after a refusal: nothing more is asked or saved.
    proposed.clear();
    warnings.clear();
    answers << refused;
    save(window);
    EXPECT_EQ(proposed.size(), 2);
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "chart.pdf" }));
}

// A print of the second month of 62 days: one page of two.
TEST_F(PictureWindows, PrintsThePageRangeChosen)
{
    Ui::PictureWindow* window = paths();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (auto [from, to, pages] : { std::tuple { 0, 0, 2 }, { 2, 2, 1 }, { 1, 2, 2 } }) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        const QString path = dir.filePath(QStringLiteral("pages-%1-%2.pdf").arg(from).arg(to));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setFromTo(from, to);
        EXPECT_TRUE(window->printPicture(printer));
        EXPECT_EQ(PdfPages(path), pages);
    }
    EXPECT_TRUE(warnings.isEmpty());
}
