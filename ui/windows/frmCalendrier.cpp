// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCalendrier.h"

#include "LunarMonthPage.h"
#include "LunarMonthPicture.h"
#include "LunarMonthPress.h"
#include "LunarMonthView.h"
#include "OptionGroup.h"
#include "PhaseCalendarFile.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QResizeEvent>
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

const PictureWindow::Naming FileNaming { "calendrier-lunaire", "Imprimer le calendrier lunaire" };
const SaveDialog PhasesDialog { QStringLiteral("Exporter les phases"),
    QStringLiteral("Calendrier iCalendar (*.ics)") };

// The pages stand under the controls, from the left edge.
constexpr int PageTopTwips = 2040;

const std::vector<Almanac::LunarMonth> NoMonths;

} // namespace

frmCalendrier::frmCalendrier(QWidget* parent)
    : PictureWindow(WindowKind, Layout, FileNaming, parent)
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , optMois(control<QRadioButton>("optMois"))
    , optAnnee(control<QRadioButton>("optAnnee"))
    , optNord(control<QRadioButton>("optNord"))
    , optSud(control<QRadioButton>("optSud"))
    , cmdExporter(control<QPushButton>("cmdExporter"))
    , view_(new LunarMonthView(this))
{
    // Two choices of two, each a group that a screen reader names.
    GroupOptions(this, "grpEtendue", QStringLiteral("Mois ou année"), { optMois, optAnnee });
    GroupOptions(this, "grpHemisphere", QString::fromUtf8("Hémisphère"), { optNord, optSud });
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
    setTabOrder(control<QPushButton>("cmdImprimer"), cmdExporter);
    setTabOrder(cmdExporter, view_);
    // Nothing to export before a month is drawn, as nothing to save or print.
    addExportButton(cmdExporter);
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
    const Almanac::LunarMonth& first = view_->months().front();
    setPicture(std::make_unique<LunarMonthPicture>(view_->months(), view_->hemisphere()),
        view_->months().size() > 1 ? QString::number(first.year) : FileDate(first.year, first.month));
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
    resizeToOuterTwips(wanted.width() * Ui::Twips::PerPixel + Ui::Twips::FrameWidth,
        wanted.height() * Ui::Twips::PerPixel + Ui::Twips::FrameHeight);
    emit drawingResized(view_->geometry());
}

bool frmCalendrier::exportPhases(const QString& fileName)
{
    if (months().empty())
        return false;
    return saveFile(fileName,
        [this](const QString& name) { return Ui::SavePhaseCalendar(name, months(), std::time(nullptr)); });
}

void frmCalendrier::choosePhasesFile()
{
    if (months().empty())
        return;
    askUntilSaved(
        PhasesDialog, QStringLiteral("ics"), [this](const QString& name) { return exportPhases(name); });
}

} // namespace Ui
