// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureWindow.h"

#include "FileTypesByName.h"
#include "PictureExport.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace Ui {

namespace {

// The caption of a button that cannot be pressed yet: grey on the light face.
const QColor DisabledCaption(128, 128, 128);

// The picture's save dialog, its types in the order of the formats.
const SaveDialog ImageDialog { QStringLiteral("Enregistrer l'image"),
    QStringLiteral("Image PNG (*.png);;Dessin SVG (*.svg);;Document PDF (*.pdf)") };

const QString PrintFailed = QStringLiteral("« Imprimer » : l'imprimante n'a pas pu être utilisée.");

// Only the disabled colour group changes, so enabling the button later brings back its ordinary
// caption with no further work on the palette.
void Grey(QPushButton* button)
{
    QPalette greyed = button->palette();
    greyed.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledCaption);
    button->setPalette(greyed);
    button->setEnabled(false);
}

QString AskInDialog(QWidget* parent, const SaveDialog& dialog, const QString& suggested)
{
    return dialog.ask(parent, suggested);
}

PictureWindow::FileNameAsker& Asker()
{
    static PictureWindow::FileNameAsker asker = AskInDialog;
    return asker;
}

// The folder of the last file saved, for the run.
QString& LastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

} // namespace

// The control table must hold both button names, which are looked up once the base is built.
// Naming is copied, but its character pointers are not followed: the strings must live as long as
// the window, as literals do.
PictureWindow::PictureWindow(
    const Kind& kind, std::span<const ControlSpec> layout, const Naming& naming, QWidget* parent)
    : ToolWindow(kind, layout, parent)
    , naming_(naming)
    , cmdEnregistrer(control<QPushButton>("cmdEnregistrer"))
    , cmdImprimer(control<QPushButton>("cmdImprimer"))
{
    // Nothing to save or print before the first picture; the buttons say so
    // with a greyed caption.
    for (QPushButton* button : { cmdEnregistrer, cmdImprimer })
        Grey(button);
    connect(cmdEnregistrer, &QPushButton::clicked, this, &PictureWindow::chooseFileAndSave);
    connect(cmdImprimer, &QPushButton::clicked, this, &PictureWindow::choosePrinterAndPrint);
}

void PictureWindow::setFields(
    std::initializer_list<QLineEdit*> inputs, std::initializer_list<QLineEdit*> results)
{
    ToolWindow::setFields(inputs, results);
    // Each call puts its second widget right after its first, so the two must run in this order to
    // chain all three buttons.
    setTabOrder(control<QPushButton>("cmdQuit"), cmdEnregistrer);
    setTabOrder(cmdEnregistrer, cmdImprimer);
}

// The window takes ownership and destroys the picture it had, so a pointer got earlier from
// picture() must not be used after this call.
void PictureWindow::setPicture(std::unique_ptr<const Picture> picture, const QString& dates)
{
    picture_ = std::move(picture);
    dates_ = dates;
    cmdEnregistrer->setEnabled(true);
    cmdImprimer->setEnabled(true);
    for (QPushButton* button : exportButtons_)
        button->setEnabled(true);
}

void PictureWindow::addExportButton(QPushButton* button)
{
    Grey(button);
    // The button may be added before or after the first picture, so its state follows picture_
    // rather than staying disabled. The window keeps the pointer, and setPicture will enable it at
    // each new picture.
    button->setEnabled(picture_ != nullptr);
    exportButtons_.push_back(button);
}

QString PictureWindow::FileDate(int year, int month, int day)
{
    // Month and day are padded to two digits, the year is not: (2024, 2) gives 2024-02 and (-44,
    // 3, 15) gives -44-03-15.
    QString date = QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'));
    if (day > 0)
        date += QStringLiteral("-%1").arg(day, 2, 10, QLatin1Char('0'));
    return date;
}

QString PictureWindow::suggestedFileName(const QString& extension) const
{
    // The three parts go into a single arg() call, so a percent sign in one of them is not read as
    // the place of the next.
    return QDir(LastFolder())
        .filePath(QStringLiteral("%1-%2.%3").arg(QString::fromUtf8(naming_.fileStem), dates_, extension));
}

const SaveDialog& PictureWindow::PictureDialog()
{
    return ImageDialog;
}

void PictureWindow::SetFileNameAsker(FileNameAsker asker)
{
    Asker() = asker ? std::move(asker) : AskInDialog;
}

bool PictureWindow::savePicture(const QString& fileName)
{
    completePicture();
    if (!picture_)
        return false;
    return saveFile(fileName, [this](const QString& name) { return PictureExport::Save(*picture_, name); });
}

bool PictureWindow::saveFile(const QString& fileName, const FileWriter& write)
{
    if (const std::optional<QString> warning = write(fileName)) {
        warn(*warning);
        return false;
    }
    // Only a successful save moves the folder: after /data/ciel/lune.png, the next name proposed
    // by any picture window is in /data/ciel.
    LastFolder() = QFileInfo(fileName).absolutePath();
    return true;
}

bool PictureWindow::printPicture(QPrinter& printer)
{
    completePicture();
    if (!picture_)
        return false;
    // A print into a file is a save: the printer's PDF engine writes straight
    // into the file and takes no notice of a write the system refuses, so the
    // document is made in memory, on the printer's pages, and written whole
    // or not at all, in the folder remembered as every save's.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return saveFile(printer.outputFileName(), [&](const QString& name) {
            return PictureExport::SavePdf(
                *picture_, name, { printer.pageLayout(), printer.resolution(), printer.pageRanges() });
        });
    if (!PictureExport::PaintPages(*picture_, printer)) {
        warn(PrintFailed);
        return false;
    }
    return true;
}

void PictureWindow::chooseFileAndSave()
{
    completePicture();
    if (picture_)
        askUntilSaved(
            ImageDialog, QStringLiteral("png"), [this](const QString& name) { return savePicture(name); });
}

void PictureWindow::askUntilSaved(
    const SaveDialog& dialog, const QString& extension, const std::function<bool(const QString&)>& save)
{
    QString suggested = suggestedFileName(extension);
    for (;;) {
        const QString fileName = Asker()(this, dialog, suggested);
        if (fileName.isEmpty() || save(fileName))
            return;
        // The folder of a name refused may be one the dialog must not list:
        // gone, or a pseudo file system (/proc) whose files never end.
        suggested = QDir(LastFolder()).filePath(QFileInfo(fileName).fileName());
    }
}

void PictureWindow::choosePrinterAndPrint()
{
    completePicture();
    if (!picture_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PictureExport::PageLayout());
    printer.setDocName(picture_->title());
    // For a print into a file, the name and the folder of a save. A PDF
    // file's name makes the printer a PDF writer: the printer proposed is
    // then put back as the system gave it.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(suggestedFileName(QStringLiteral("pdf")));
    printer.setOutputFormat(format);
    // The dialog's completion of the file's name and the file dialog of its
    // « … » type what they list by the names alone.
    const FileListingsByName byName;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QString::fromUtf8(naming_.printTitle));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, PictureExport::PageCount(*picture_, printer));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // "All" prints every page, whatever range was typed before.
    if (printer.printRange() != QPrinter::PageRange)
        printer.setPageRanges({});
    printPicture(printer);
}

} // namespace Ui
