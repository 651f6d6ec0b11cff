// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two windows that save and print a picture share: the name the
// save dialog proposes, the folder it remembers, the dialog asked again after
// a name that could not be saved, and the page range of a print.
#include "PictureWindow.h"
#include "FileSizeLimit.h"
#include "UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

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
    Ui::PictureWindow* year()
    {
        auto* window = static_cast<Ui::PictureWindow*>(open("calendrier"));
        QTest::mouseClick(child<QRadioButton>(window, "optAnnee"), Qt::LeftButton);
        type(window, "txtAnnee", "2026");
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

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// « file » : le fichier n'a pas pu être enregistré (the system's reason).
void ExpectNotSaved(const QStringList& warnings, const QString& fileName, const QString& reason = {})
{
    ASSERT_EQ(warnings.size(), 1) << warnings.join('\n').toStdString();
    const QString start = QStringLiteral("« %1 » : le fichier n'a pas pu être enregistré (")
                              .arg(QDir::toNativeSeparators(fileName));
    EXPECT_TRUE(warnings[0].startsWith(start)) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[0].endsWith(QStringLiteral(").")));
    EXPECT_GT(warnings[0].size(), start.size() + 2);
    if (!reason.isEmpty()) {
        EXPECT_TRUE(warnings[0].contains(reason)) << warnings[0].toStdString();
    }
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

// A print into a PDF file (« Imprimer dans un fichier (PDF) ») follows the
// rules of a save: on a full disc, whether the document takes one page, two
// or twelve, nothing is printed, the warning names the file with the
// system's reason, and the old file stays as it was with nothing beside it;
// so with a name that cannot be created. Written, the file is the whole
// document, on the printer's pages.
TEST_F(PictureWindows, APrintIntoAFileIsWrittenWholeOrNotAtAll)
{
    const std::pair<const char*, std::function<Ui::PictureWindow*()>> windows[] = {
        { "a month", [this] { return calendar(); } },
        { "62 days", [this] { return paths(); } },
        { "a year", [this] { return year(); } },
    };
    const int pages[] = { 1, 2, 12 };
    for (int w = 0; w < 3; ++w) {
        SCOPED_TRACE(windows[w].first);
        Ui::PictureWindow* window = windows[w].second();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString old = dir.filePath("ancien.pdf");
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ancien");
        file.close();
        auto printer = [](const QString& fileName) {
            auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(fileName);
            return p;
        };

        warnings.clear();
        {
            const FileSizeLimit full(1000);
            EXPECT_FALSE(window->printPicture(*printer(old)));
        }
        ExpectNotSaved(warnings, old, QString::fromLocal8Bit(std::strerror(EFBIG)));
        EXPECT_EQ(Contents(old), "ancien");
        EXPECT_EQ(Entries(dir.path()), QStringList({ "ancien.pdf" }));

        // A missing folder, a name that is a folder, a name too long.
        for (const QString& name : { dir.filePath("absent/page.pdf"), dir.path(),
                 dir.filePath(QString(300, QLatin1Char('x')) + ".pdf") }) {
            warnings.clear();
            EXPECT_FALSE(window->printPicture(*printer(name)));
            ExpectNotSaved(warnings, name);
        }
        EXPECT_EQ(Entries(dir.path()), QStringList({ "ancien.pdf" }));

        warnings.clear();
        EXPECT_TRUE(window->printPicture(*printer(old)));
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
        const QByteArray printed = Contents(old);
        EXPECT_TRUE(printed.startsWith("%PDF"));
        EXPECT_TRUE(printed.trimmed().endsWith("%%EOF"));
        EXPECT_EQ(PdfPages(old), pages[w]);
        EXPECT_EQ(Entries(dir.path()), QStringList({ "ancien.pdf" }));
    }
}
