// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCalendrier.h"

#include "LunarMonthExport.h"
#include "LunarMonthPage.h"
#include "LunarMonthPress.h"
#include "PictureFile.h"
#include "PictureFileDialog.h"
#include "Twips.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmCalendrier", "Calendrier lunaire", 5415, 2445, 5295, 2040 };

const ControlSpec Layout[] = {
    { "Label1", ControlKind::Label, "Mois :", 720, 240, 615, 255 },
    { "txtMois", ControlKind::Field, "", 1440, 240, 375, 285, "Mois" },
    { "Label2", ControlKind::Label, "Année :", 720, 600, 615, 255 },
    { "txtAnnee", ControlKind::Field, "", 1440, 600, 615, 285, "Année" },
    { "cmdEnregistrer", ControlKind::Button, "Enregistrer l'image…", 3240, 240, 1815, 255 },
    { "cmdImprimer", ControlKind::Button, "Imprimer…", 3240, 600, 1815, 255 },
    { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
};

// The caption of a button that cannot be pressed yet: grey on the light face.
const QColor DisabledCaption(128, 128, 128);

// The page stands under the controls, from the left edge.
constexpr int PageTopTwips = 2040;

} // namespace

frmCalendrier::frmCalendrier(QWidget* parent)
    : DrawingWindow(WindowKind, Layout, parent)
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , cmdEnregistrer(control<QPushButton>("cmdEnregistrer"))
    , cmdImprimer(control<QPushButton>("cmdImprimer"))
{
    setFields({ txtMois, txtAnnee }, {});
    // The current month and year in Universal Time, as the other windows' dates.
    setDefaultFields(Defaults::DateAndTime, nullptr, txtMois, txtAnnee);
    // After "Quitter" in the tab order; there is nothing to save or print
    // before a month is drawn.
    setTabOrder(control<QPushButton>("cmdQuit"), cmdEnregistrer);
    setTabOrder(cmdEnregistrer, cmdImprimer);
    for (QPushButton* button : { cmdEnregistrer, cmdImprimer }) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledCaption);
        button->setPalette(palette);
        button->setEnabled(false);
    }
    connect(cmdEnregistrer, &QPushButton::clicked, this, &frmCalendrier::chooseImageFile);
    connect(cmdImprimer, &QPushButton::clicked, this, &frmCalendrier::print);
}

QRect frmCalendrier::pageRect() const
{
    return { QPoint(0, Ui::Twips::ToPixels(PageTopTwips)), Ui::LunarMonthPage::Size() };
}

void frmCalendrier::compute()
{
    // The model runs every step that can fail before anything is shown, so
    // that a refused press leaves the page as it was.
    showOutcome(Ui::PressLunarMonth(txtMois->text(), txtAnnee->text()),
        [&](const Almanac::LunarMonth& month) { showMonth(month); });
}

void frmCalendrier::showMonth(const Almanac::LunarMonth& month)
{
    // The page is painted at the kept drawing's resolution, then kept.
    const qreal ratio = drawingPixelRatio();
    QImage page(Ui::LunarMonthPage::Size() * ratio, QImage::Format_ARGB32_Premultiplied);
    page.setDevicePixelRatio(ratio);
    QPainter painter(&page);
    Ui::LunarMonthPage::Paint(painter, month);
    painter.end();

    month_ = month;
    cmdEnregistrer->setEnabled(true);
    cmdImprimer->setEnabled(true);
    // The window grows to show the whole page under its controls.
    const QRect shown = pageRect();
    const int width = std::max(Ui::Twips::ToPixels(WindowKind.clientWidth), shown.right() + 1);
    keep(shown.topLeft(), page,
        static_cast<std::int16_t>(width * Ui::Twips::PerPixel + Ui::Twips::FrameWidth),
        static_cast<std::int16_t>((shown.bottom() + 1) * Ui::Twips::PerPixel + Ui::Twips::FrameHeight));
}

bool frmCalendrier::saveImage(const QString& fileName)
{
    if (!month_)
        return false;
    const std::optional<QString> warning
        = Ui::PictureFile::Save(fileName, [&](Ui::PictureFile::Format format, QSaveFile& file) {
              return Ui::LunarMonthExport::Write(*month_, format, file);
          });
    if (warning)
        warn(*warning);
    return !warning;
}

void frmCalendrier::chooseImageFile()
{
    if (!month_)
        return;
    const QString suggested = QDir::home().filePath(QStringLiteral("calendrier-lunaire-%1-%2.png")
                                                        .arg(month_->year)
                                                        .arg(month_->month, 2, 10, QChar('0')));
    const QString fileName = Ui::PictureFile::AskFileName(this, suggested);
    if (!fileName.isEmpty())
        saveImage(fileName);
}

void frmCalendrier::print()
{
    if (!month_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    Ui::LunarMonthExport::SetUpA4(printer);
    printer.setDocName(QString::fromStdString(Almanac::MonthTitle(*month_)));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimer le calendrier lunaire"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!Ui::LunarMonthExport::Print(*month_, printer))
        warn(QStringLiteral("« Imprimer » : l'imprimante n'a pas pu être utilisée."));
}

} // namespace Ui
