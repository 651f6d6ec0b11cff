// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmCalendrier.h"

#include "LunarMonthPage.h"
#include "LunarMonthPicture.h"
#include "LunarMonthPress.h"
#include "LunarMonthView.h"
#include "MoonRiseSetDays.h"
#include "ObserverControls.h"
#include "ObserverPlaceFields.h"
#include "OptionGroup.h"
#include "PhaseCalendarFile.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QResizeEvent>
#include <QScrollBar>

#include <ctime>
#include <utility>

namespace Ui {

namespace {

// Its controls, the observer's rows under the buttons included, in view when it opens.
const ToolWindow::Kind WindowKind { "frmCalendrier", "Calendrier lunaire", 5415, 3345, 5295, 2940, true };

constexpr auto Layout
    = Table(std::to_array<ControlSpec>({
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
                // The moonrises and moonsets of the place into the same file, if asked.
                { "chkLevers", ControlKind::Check, "avec levers et couchers", 3240, 1260, 1815, 255 },
                { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
                { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
            }),
        // The observer, under the buttons: the hours shown, then the place.
        HoursRow({ 720, 700, 1440, 1920 }), PlaceRows({ 720, 700, 1440, 2280 }));

const PictureWindow::Naming FileNaming { "calendrier-lunaire", "Imprimer le calendrier lunaire" };
const SaveDialog PhasesDialog { QStringLiteral("Exporter les phases"),
    QStringLiteral("Calendrier iCalendar (*.ics)") };

// The pages stand under the controls, from the left edge.
constexpr int PageTopTwips = 2940;

const std::vector<Almanac::LunarMonth> NoMonths;
constexpr std::size_t Months = 12;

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
    , observer_(new ObserverControls(this))
    , chkLevers(control<QCheckBox>("chkLevers"))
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

    setFields({ txtMois, txtAnnee, observer_->latitude(), observer_->longitude() }, {});
    // The current month and year in Universal Time, as the other windows'
    // dates, written when the window opens.
    setDefaultFields(Defaults::DateAndTime, nullptr, txtMois, txtAnnee);
    // The choices after the fields; the file buttons after "Quitter", then
    // the pages, which scroll from the keyboard once they have the focus.
    setTabOrder(txtAnnee, optMois);
    setTabOrder(optMois, optAnnee);
    setTabOrder(optAnnee, optNord);
    setTabOrder(optNord, optSud);
    setTabOrder(optSud, observer_->universal());
    setTabOrder(observer_->universal(), observer_->local());
    setTabOrder(observer_->local(), observer_->latitude());
    setTabOrder(observer_->latitude(), observer_->longitude());
    setTabOrder(observer_->longitude(), control<QPushButton>("cmdOk"));
    setTabOrder(control<QPushButton>("cmdImprimer"), cmdExporter);
    setTabOrder(cmdExporter, chkLevers);
    setTabOrder(chkLevers, view_);
    // Nothing to export before a month is drawn, as nothing to save or print.
    addExportButton(cmdExporter);
    // A year's months after the first: its picture then.
    connect(view_, &LunarMonthView::monthsCompleted, this, &frmCalendrier::showPicture);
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
    const Ui::LunarObserverFields observer { observer_->latitude()->text(), observer_->longitude()->text(),
        observer_->hours() };
    // The place and the hours of the pages, for their rises and sets in the
    // exported file; a refused press leaves those of the pages shown.
    const Outcome<std::optional<Almanac::ObserverPlace>> place
        = ReadPlaceFields(observer.txtLatitude, observer.txtLongitude);
    if (const auto* read = std::get_if<std::optional<Almanac::ObserverPlace>>(&place)) {
        pressPlace_ = observer_->named(*read);
        pressHours_ = observer.hours;
    }
    if (optAnnee->isChecked()) {
        // The page in view first: January, shown in the press's frame, the
        // eleven others computed as soon as that frame is on the screen. A
        // year's months are refused only where its first or its last reaches
        // beyond the dates the theory can give; December is computed now
        // too, so that such a year is refused before anything is shown.
        const QString year = txtAnnee->text();
        const auto january = Ui::PressLunarMonth(QStringLiteral("1"), year, observer);
        if (const auto* first = std::get_if<Almanac::LunarMonth>(&january); first
            && std::holds_alternative<Almanac::LunarMonth>(
                Ui::PressLunarMonth(QStringLiteral("12"), year, { {}, {}, observer.hours }))) {
            showMonths({ *first }, Months, [this, year, observer, january = *first] {
                std::vector<Almanac::LunarMonth> months { january };
                showOutcome(Ui::PressLunarYear(year, observer, { january }),
                    [&](const std::vector<Almanac::LunarMonth>& all) { months = all; });
                return months;
            });
            return;
        }
        showOutcome(Ui::PressLunarYear(year, observer),
            [&](const std::vector<Almanac::LunarMonth>& months) { showMonths(months, months.size()); });
    } else
        showOutcome(Ui::PressLunarMonth(txtMois->text(), txtAnnee->text(), observer),
            [&](const Almanac::LunarMonth& month) { showMonths({ month }, 1); });
}

void frmCalendrier::showMonths(
    std::vector<Almanac::LunarMonth> months, std::size_t pages, LunarMonthView::Rest rest)
{
    const bool later = static_cast<bool>(rest);
    view_->setMonths(std::move(months),
        optSud->isChecked() ? LunarMonthPage::Hemisphere::South : LunarMonthPage::Hemisphere::North, pages,
        std::move(rest));
    view_->show();
    // A year whose months come later has its picture when they come.
    if (!later)
        showPicture();
    // Where a page does not fit whole, the window grows to show one at its
    // own size under the controls (a year's view keeps its scroll bar), as
    // the main window does to hold it.
    const int top = Ui::Twips::ToPixels(PageTopTwips);
    QSize wanted = view_->pageSize() + QSize(0, top);
    if (pages > 1)
        wanted.rwidth() += view_->verticalScrollBar()->sizeHint().width();
    wanted = wanted.expandedTo(QSize(Ui::Twips::ToPixels(WindowKind.clientWidth), 0));
    if (width() >= wanted.width() && height() >= wanted.height())
        return;
    wanted = wanted.expandedTo(size());
    resizeToOuterTwips(wanted.width() * Ui::Twips::PerPixel + Ui::Twips::FrameWidth,
        wanted.height() * Ui::Twips::PerPixel + Ui::Twips::FrameHeight);
    emit drawingResized(view_->geometry());
}

void frmCalendrier::completePicture()
{
    // A year saved or printed has its twelve months: those still due are
    // computed now, and their picture set (monthsCompleted).
    view_->months();
}

void frmCalendrier::showPicture()
{
    const Almanac::LunarMonth& first = view_->months().front();
    setPicture(std::make_unique<LunarMonthPicture>(view_->months(), view_->hemisphere()),
        view_->pages() > 1 ? QString::number(first.year) : FileDate(first.year, first.month));
}

bool frmCalendrier::exportPhases(const QString& fileName, std::time_t stamp)
{
    if (months().empty())
        return false;
    // The rises and sets of the months shown, at the place and in the days
    // of the last press, when asked for and there is a place.
    std::vector<Almanac::CalendarEvent> riseSet;
    if (chkLevers->isChecked() && pressPlace_)
        for (const Almanac::LunarMonth& month : months()) {
            const std::vector<Almanac::CalendarEvent> events
                = Ui::MoonRiseSetEvents(Ui::MoonDaysOf(month, pressPlace_->place, pressHours_),
                    pressPlace_->place, pressPlace_->name);
            riseSet.insert(riseSet.end(), events.begin(), events.end());
        }
    return saveFile(
        fileName, [&](const QString& name) { return Ui::SavePhaseCalendar(name, months(), stamp, riseSet); });
}

void frmCalendrier::choosePhasesFile()
{
    if (months().empty())
        return;
    askUntilSaved(
        PhasesDialog, QStringLiteral("ics"), [this](const QString& name) { return exportPhases(name); });
}

} // namespace Ui
