// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the two windows that save and print a picture share: the name the
// save dialog proposes, the folder it remembers, the dialog asked again after
// a name that could not be saved, and the page range of a print.
#include "PictureWindow.h"
#include "FileSizeLimit.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>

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
        // The save dialogs answer from `answers` and record what they proposed.
        Ui::PictureWindow::SetFileNameAsker(
            [this](QWidget*, const Ui::SaveDialog&, const QString& suggested) {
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

// A name that cannot be saved: the warning, then the dialog again with that
// name in the folder last saved to, never in the folder of the name refused,
// which may be gone or a pseudo file system whose listing would hold the
// program (/proc); until a name is saved or the dialog is cancelled. So in
// each save dialog of the two windows, each proposing first the tool and its
// dates in that folder.
TEST_F(PictureWindows, AfterANameItCouldNotSaveTheDialogOpensAgainInTheFolderLastSavedTo)
{
    Ui::PictureWindow* month = calendar();
    Ui::PictureWindow* chart = paths();
    QTemporaryDir dir, other;
    ASSERT_TRUE(dir.isValid() && other.isValid());
    answers << dir.filePath("premier.png");
    save(chart);
    ASSERT_TRUE(QFile::exists(dir.filePath("premier.png")));

    const struct {
        const char* button;
        Ui::PictureWindow* window;
        const char* first;
        const char* extension;
    } dialogs[] = {
        { "cmdEnregistrer", chart, "trajectoires-2001-01-01-au-2001-03-03.png", "png" },
        { "cmdTableau", chart, "trajectoires-2001-01-01-au-2001-03-03.csv", "csv" },
        { "cmdExporter", month, "calendrier-lunaire-2024-02.ics", "ics" },
    };
    QStringList saved { "premier.png" };
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.button);
        proposed.clear();
        warnings.clear();
        const QString name = QStringLiteral("x.") + dialog.extension;
        answers << QStringLiteral("/proc/caelix-") + name << other.filePath("absent/" + name)
                << dir.filePath(name);
        press(dialog.window, dialog.button);
        EXPECT_EQ(proposed,
            QStringList({ dir.filePath(dialog.first), dir.filePath("caelix-" + name), dir.filePath(name) }));
        EXPECT_EQ(warnings.size(), 2) << warnings.join('\n').toStdString();
        saved << name;
        saved.sort();
        EXPECT_EQ(Entries(dir.path()), saved);
    }
    EXPECT_TRUE(Entries(other.path()).isEmpty());

    // A name of a type not offered, then cancelled: nothing more is asked
    // or saved.
    proposed.clear();
    warnings.clear();
    answers << other.filePath("chart.jpg");
    save(chart);
    EXPECT_EQ(proposed, QStringList({ chart->suggestedFileName(), dir.filePath("chart.jpg") }));
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(Entries(dir.path()), saved);
    EXPECT_TRUE(Entries(other.path()).isEmpty());
}

// The print dialog proposes, for a print into a file, the name and the
// folder of a save; a print into a file is the folder last saved to from
// then on, for every dialog.
TEST_F(PictureWindows, ThePrintDialogProposesTheFileOfASaveAndAPrintIntoAFileIsTheFolderLastSavedTo)
{
    Ui::PictureWindow* month = calendar();
    Ui::PictureWindow* chart = paths();
    QTemporaryDir dir, other;
    ASSERT_TRUE(dir.isValid() && other.isValid());
    answers << dir.filePath("premier.png");
    save(month);
    WhileShown([&] { press(chart, "cmdImprimer"); },
        [&](QDialog* print) {
            auto* file = print->findChild<QLineEdit*>("filename");
            ASSERT_NE(file, nullptr);
            EXPECT_EQ(file->text(), dir.filePath("trajectoires-2001-01-01-au-2001-03-03.pdf"));
        });

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(other.filePath("imprime.pdf"));
    EXPECT_TRUE(chart->printPicture(printer));
    EXPECT_EQ(month->suggestedFileName(), other.filePath("calendrier-lunaire-2024-02.png"));
    press(chart, "cmdTableau");
    EXPECT_EQ(proposed.last(), other.filePath("trajectoires-2001-01-01-au-2001-03-03.csv"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// The dialogs that list folders type the files by their names and open none
// of them (a file of /proc may never end): not the save dialog, not the
// print dialog's completion of its file's name (which lists the home
// folder as the dialog opens), not the file dialog of its « … ». A file
// without an extension that holds a PDF document is no PDF document to them.
TEST_F(PictureWindows, TheDialogsTypeTheFilesTheyListByTheirNamesAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString unnamed = dir.filePath("sansnom");
    QFile file(unnamed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%\xE2\xE3\n");
    file.close();
    const QMimeDatabase types;
    const QString byName = types.mimeTypeForFile(unnamed, QMimeDatabase::MatchExtension).comment();
    ASSERT_NE(types.mimeTypeForFile(unnamed, QMimeDatabase::MatchContent).comment(), byName);
    // The type a listing gives the file, once its folder is listed (the file
    // may be one the dialog's types leave out of the list).
    auto listedType = [&](const QAbstractItemModel* model) {
        const auto* files = qobject_cast<const QFileSystemModel*>(model);
        EXPECT_NE(files, nullptr);
        QString type;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            type = files ? files->index(unnamed, 2).data().toString() : QStringLiteral("?");
            return !type.isEmpty();
        }));
        return type;
    };
    auto dialogType = [&](QDialog* dialog) {
        auto* list = dialog->findChild<QTreeView*>("treeView");
        return list ? listedType(list->model()) : QString();
    };

    WhileShown([&] { Ui::PictureWindow::PictureDialog().ask(main.get(), dir.filePath("x.png")); },
        [&](QDialog* dialog) { EXPECT_EQ(dialogType(dialog), byName); });

    // The folder last saved to, where « … » opens, and the home folder.
    Ui::PictureWindow* month = calendar();
    answers << dir.filePath("mois.png");
    save(month);
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    WhileShown([&] { press(month, "cmdImprimer"); },
        [&](QDialog* print) {
            auto* field = print->findChild<QLineEdit*>("filename");
            ASSERT_NE(field, nullptr);
            ASSERT_NE(field->completer(), nullptr);
            EXPECT_EQ(listedType(field->completer()->model()), byName);
            WhileShown([&] { print->findChild<QAbstractButton*>("fileBrowser")->click(); },
                [&](QDialog* browse) { EXPECT_EQ(dialogType(browse), byName); });
        });
    qputenv("HOME", home);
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
