// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCalendrier.h"

#include "LunarMonthExport.h"
#include "LunarMonthPage.h"
#include "LunarMonthPress.h"
#include "LunarMonthView.h"
#include "PhaseCalendarFile.h"
#include "PictureFile.h"
#include "PictureFileDialog.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScrollBar>

#include <ctime>

namespace Ui {

namespace {

const ToolWindow::Kind WindowKind { "frmCalendrier", "Calendrier lunaire", 5415, 2445, 5295, 2040, true };

const ControlSpec Layout[] = {
    { "Label1", ControlKind::Label, "Mois :", 720, 240, 615, 255 },
    { "txtMois", ControlKind::Field, "", 1440, 240, 375, 285, "Mois" },
    { "Label2", ControlKind::Label, "Année :", 720, 600, 615, 255 },
    { "txtAnnee", ControlKind::Field, "", 1440, 600, 615, 285, "Année" },
    { "optMois", ControlKind::Option, "Mois", 360, 960, 1395, 255 },
    { "optAnnee", ControlKind::Option, "Année", 1800, 960, 1395, 255 },
    { "optNord", ControlKind::Option, "Hémisphère nord", 360, 1260, 1395, 255 },
    { "optSud", ControlKind::Option, "Hémisphère sud", 1800, 1260, 1395, 255 },
    { "cmdEnregistrer", ControlKind::Button, "Enregistrer l'image…", 3240, 240, 1815, 255 },
    { "cmdImprimer", ControlKind::Button, "Imprimer…", 3240, 600, 1815, 255 },
    { "cmdExporter", ControlKind::Button, "Exporter les phases…", 3240, 960, 1815, 255 },
    { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
};

// The caption of a button that cannot be pressed yet: grey on the light face.
const QColor DisabledCaption(128, 128, 128);

// The pages stand under the controls, from the left edge.
constexpr int PageTopTwips = 2040;

const std::vector<Almanac::LunarMonth> NoMonths;

} // namespace

frmCalendrier::frmCalendrier(QWidget* parent)
    : ToolWindow(WindowKind, Layout, parent)
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , optMois(control<QRadioButton>("optMois"))
    , optAnnee(control<QRadioButton>("optAnnee"))
    , optNord(control<QRadioButton>("optNord"))
    , optSud(control<QRadioButton>("optSud"))
    , cmdEnregistrer(control<QPushButton>("cmdEnregistrer"))
    , cmdImprimer(control<QPushButton>("cmdImprimer"))
    , cmdExporter(control<QPushButton>("cmdExporter"))
    , view_(new LunarMonthView(this))
{
    // Two choices of two.
    auto* span = new QButtonGroup(this);
    span->addButton(optMois);
    span->addButton(optAnnee);
    auto* hemisphere = new QButtonGroup(this);
    hemisphere->addButton(optNord);
    hemisphere->addButton(optSud);
    optMois->setChecked(true);
    optNord->setChecked(true);
    // A year takes no month.
    connect(optAnnee, &QRadioButton::toggled, txtMois, [this](bool year) { txtMois->setEnabled(!year); });

    view_->setObjectName(QStringLiteral("picCalendrier"));
    view_->hide();

    setFields({ txtMois, txtAnnee }, {});
    // The current month and year in Universal Time, as the other windows'
    // dates, written when the window opens.
    setDefaultFields(Defaults::DateAndTime, nullptr, txtMois, txtAnnee);
    // The choices after the fields; the file buttons after "Quitter", then
    // the pages, which scroll from the keyboard once they have the focus.
    setTabOrder(txtAnnee, optMois);
    setTabOrder(optMois, optAnnee);
    setTabOrder(optAnnee, optNord);
    setTabOrder(optNord, optSud);
    setTabOrder(optSud, control<QPushButton>("cmdOk"));
    setTabOrder(control<QPushButton>("cmdQuit"), cmdEnregistrer);
    setTabOrder(cmdEnregistrer, cmdImprimer);
    setTabOrder(cmdImprimer, cmdExporter);
    setTabOrder(cmdExporter, view_);
    // Nothing to save, print or export before a month is drawn.
    for (QPushButton* button : { cmdEnregistrer, cmdImprimer, cmdExporter }) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledCaption);
        button->setPalette(palette);
        button->setEnabled(false);
    }
    connect(cmdEnregistrer, &QPushButton::clicked, this, &frmCalendrier::chooseImageFile);
    connect(cmdImprimer, &QPushButton::clicked, this, &frmCalendrier::print);
    connect(cmdExporter, &QPushButton::clicked, this, &frmCalendrier::choosePhasesFile);
}

const std::vector<Almanac::LunarMonth>& frmCalendrier::months() const
{
    return view_->isHidden() ? NoMonths : view_->months();
}

void frmCalendrier::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    const int top = Ui::Twips::ToPixels(PageTopTwips);
    view_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void frmCalendrier::compute()
{
    // The model runs every step that can fail before anything is shown, so
    // that a refused press leaves the pages as they were.
    if (optAnnee->isChecked())
        showOutcome(Ui::PressLunarYear(txtAnnee->text()),
            [&](const std::vector<Almanac::LunarMonth>& months) { showMonths(months); });
    else
        showOutcome(Ui::PressLunarMonth(txtMois->text(), txtAnnee->text()),
            [&](const Almanac::LunarMonth& month) { showMonths({ month }); });
}

void frmCalendrier::showMonths(std::vector<Almanac::LunarMonth> months)
{
    view_->setMonths(std::move(months),
        optSud->isChecked() ? LunarMonthPage::Hemisphere::South : LunarMonthPage::Hemisphere::North);
    view_->show();
    for (QPushButton* button : { cmdEnregistrer, cmdImprimer, cmdExporter })
        button->setEnabled(true);
    // Where a page does not fit whole, the window grows to show one at its
    // own size under the controls (a year's view keeps its scroll bar), as
    // the main window does to hold it.
    const int top = Ui::Twips::ToPixels(PageTopTwips);
    QSize wanted = LunarMonthPage::Size() + QSize(0, top);
    if (view_->months().size() > 1)
        wanted.rwidth() += view_->verticalScrollBar()->sizeHint().width();
    wanted = wanted.expandedTo(QSize(Ui::Twips::ToPixels(WindowKind.clientWidth), 0));
    if (width() >= wanted.width() && height() >= wanted.height())
        return;
    wanted = wanted.expandedTo(size());
    setOuterSizeTwips(wanted.width() * Ui::Twips::PerPixel + Ui::Twips::FrameWidth,
        wanted.height() * Ui::Twips::PerPixel + Ui::Twips::FrameHeight);
    emit drawingResized(view_->geometry());
}

QString frmCalendrier::suggestedName(const char* extension) const
{
    const Almanac::LunarMonth& first = months().front();
    const QString dates = months().size() > 1
        ? QString::number(first.year)
        : QStringLiteral("%1-%2").arg(first.year).arg(first.month, 2, 10, QChar('0'));
    return QDir::home().filePath(
        QStringLiteral("calendrier-lunaire-%1.%2").arg(dates, QLatin1String(extension)));
}

bool frmCalendrier::saveImage(const QString& fileName)
{
    if (months().empty())
        return false;
    const std::optional<QString> warning
        = Ui::PictureFile::Save(fileName, [&](Ui::PictureFile::Format format, QSaveFile& file) {
              return Ui::LunarMonthExport::Write(months(), view_->hemisphere(), format, file);
          });
    if (warning)
        warn(*warning);
    return !warning;
}

bool frmCalendrier::exportPhases(const QString& fileName)
{
    if (months().empty())
        return false;
    const std::optional<QString> warning = Ui::SavePhaseCalendar(fileName, months(), std::time(nullptr));
    if (warning)
        warn(*warning);
    return !warning;
}

void frmCalendrier::chooseImageFile()
{
    if (months().empty())
        return;
    const QString fileName = Ui::PictureFile::AskFileName(this, suggestedName("png"));
    if (!fileName.isEmpty())
        saveImage(fileName);
}

void frmCalendrier::choosePhasesFile()
{
    if (months().empty())
        return;
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Exporter les phases"),
        suggestedName("ics"), QStringLiteral("Calendrier iCalendar (*.ics)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".ics");
    exportPhases(fileName);
}

void frmCalendrier::print()
{
    if (months().empty())
        return;
    const int pages = static_cast<int>(months().size());
    QPrinter printer(QPrinter::HighResolution);
    Ui::LunarMonthExport::SetUpA4(printer);
    printer.setDocName(pages > 1 ? QStringLiteral("Calendrier lunaire %1").arg(months().front().year)
                                 : QString::fromStdString(Almanac::MonthTitle(months().front())));
    printer.setFromTo(1, pages);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimer le calendrier lunaire"));
    dialog.setMinMax(1, pages);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // All the pages, or the range chosen in the dialog.
    const bool range = printer.printRange() == QPrinter::PageRange;
    if (!Ui::LunarMonthExport::Print(months(), view_->hemisphere(), printer, range ? printer.fromPage() : 1,
            range ? printer.toPage() : 0))
        warn(QStringLiteral("« Imprimer » : l'imprimante n'a pas pu être utilisée."));
}

} // namespace Ui
