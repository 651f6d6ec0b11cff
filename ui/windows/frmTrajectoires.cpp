// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmTrajectoires.h"

#include "Data.h"
#include "JupiterPress.h"
#include "Look.h"
#include "OptionGroup.h"
#include "Proc.h"
#include "SatellitePathsAxis.h"
#include "SatellitePathsPainter.h"
#include "SatellitePathsPicture.h"
#include "SatellitePathsPress.h"
#include "StillScrollBar.h"
#include "Twips.h"
#include "WholeFile.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

namespace Ui {

namespace {

// The window nearly fills the main window's client area at its start size
// (5535 x 4035), so that as much of the chart as possible is in view.
// Not under the activation rule: the days typed, the view and the chart stay
// while the user works in other tools; today's date is written when it opens.
const ToolWindow::Kind WindowKind { "frmTrajectoires", "Trajectoires des satellites", 5430, 3885, 5310, 3480,
    true };

// The key: the four satellites and Jupiter, as on the Jupiter window (the
// chart has no Earth marker).
constexpr int KeyEntries = 5;

constexpr auto Layout = Table(DateRow({ 720, 615, 1440, 240 }),
    std::to_array<ControlSpec>({
        { "Label4", ControlKind::RightLabel, "Nombre de jours :", 3060, 240, 1485, 255 },
        { "txtNbJours", ControlKind::Field, "", 4560, 240, 375, 285, "Nombre de jours" },
        { "Label5", ControlKind::Label, "Vue :", 720, 600, 615, 255 },
    }),
    LegendRows<KeyEntries>(),
    std::to_array<ControlSpec>({
        { "cmdAgenda", ControlKind::Button, "Exporter vers l'agenda…", 3720, 960, 1575, 255 },
        { "cmdEnregistrer", ControlKind::Button, "Enregistrer l'image…", 3720, 1200, 1575, 255 },
        { "cmdOk", ControlKind::Button, "Tracer", 360, 1560, 975, 255 },
        { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
        { "cmdImprimer", ControlKind::Button, "Imprimer…", 3720, 1560, 1575, 255 },
    }),
    // The observer: the hours shown and the choice of the visible phenomena,
    // then the place, under the buttons.
    HoursRow({ 720, 700, 1440, 1920 }),
    std::to_array<ControlSpec>({
        { "chkVisibles", ControlKind::Check, "Visibles seulement", 3720, 1920, 1575, 255 },
        // The key of the night's hours, on their ground, beside the legend.
        { "lblNuit", ControlKind::CentredLabel, "nuit", 2880, 1200, 735, 255 },
    }),
    PlaceRows({ 720, 700, 1440, 2280 }));

// The choice of view, beside its label, and the chart below the buttons.
// Two option buttons rather than a list: the choice is of two, and a list box
// would cost the opening of the window some 0.8 MiB more of the toolkit.
struct OptionSpec {
    const char* name;
    const char* text;
    int left, top, width, height; // twips
};
// The round indicator and its gap before the caption, pixels.
constexpr int OptionIndicatorWidth = 20;
constexpr OptionSpec VueOptions[] = {
    { "optDirecte", "Directe", 1440, 600, 1020, 255 },
    { "optTelescope", "Télescope (inversée)", 2520, 600, 2280, 255 },
};
constexpr int ChartTop = 2940;
// The table of phenomena, right of the chart, pixels.
constexpr int TableWidth = 440;
// The chart shown after a press: at least 5 pixels a radius across, and
// DaysInView days at 3 pixels an hour down where the screen has the room.
constexpr double GrownPixelsPerRadius = 5;
constexpr double GrownPixelsPerHour = 3;

const PictureWindow::Naming FileNaming { "trajectoires", "Imprimer les trajectoires" };
const SaveDialog AgendaDialog { QStringLiteral("Exporter vers l'agenda"),
    QStringLiteral("Calendrier iCalendar (*.ics)") };

// The first and the last day of the chart, for a file's name.
QString FileDates(const Almanac::SatellitePaths& paths)
{
    const Almanac::DayLine& first = paths.dayLines.front();
    const Almanac::DayLine& last = paths.dayLines.at(static_cast<std::size_t>(paths.days - 1));
    return QStringLiteral("%1-au-%2")
        .arg(PictureWindow::FileDate(first.year, first.month, first.day),
            PictureWindow::FileDate(last.year, last.month, last.day));
}

} // namespace

frmTrajectoires::frmTrajectoires(QWidget* parent)
    : PictureWindow(WindowKind, Layout, FileNaming, parent)
    , txtJour(control<QLineEdit>("txtJour"))
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , txtNbJours(control<QLineEdit>("txtNbJours"))
    , chkVisibles(control<QCheckBox>("chkVisibles"))
    , cmdAgenda(control<QPushButton>("cmdAgenda"))
    , observer_(new ObserverControls(this))
    , optDirecte(new QRadioButton(this))
    , optTelescope(new QRadioButton(this))
    , scroll_(new QScrollArea(this))
    , chart_(new SatellitePathsView)
    , axis_(new SatellitePathsAxis(*chart_, scroll_->viewport()))
    , rest_(new DeferredRest(this))
{
    txtNbJours->setText(QStringLiteral("31"));

    QRadioButton* const options[] = { optDirecte, optTelescope };
    for (std::size_t i = 0; i < std::size(options); ++i) {
        const OptionSpec& row = VueOptions[i];
        QRadioButton* option = options[i];
        const QString text = QString::fromUtf8(row.text);
        option->setObjectName(QLatin1String(row.name));
        option->setText(text);
        option->setGeometry(Ui::Twips::ToPixels(row.left, row.top, row.width, row.height));
        option->setFont(Ui::FittingFont(text, ControlKind::Label, option->width() - OptionIndicatorWidth));
        // The captions as the labels': light grey on black.
        option->setAutoFillBackground(true);
        QPalette palette = option->palette();
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            palette.setColor(group, QPalette::Button, Ui::Look::Background);
            palette.setColor(group, QPalette::Window, Ui::Look::Background);
            palette.setColor(group, QPalette::WindowText, Ui::Look::LabelText);
        }
        option->setPalette(palette);
    }
    optDirecte->setChecked(true);
    // One group, read as the label before it says.
    GroupOptions(this, "grpVue", QStringLiteral("Vue"), { optDirecte, optTelescope });

    SetUpJupiterLegend(this, KeyEntries, true);
    {
        auto* night = control<QLabel>("lblNuit");
        QPalette palette = night->palette();
        for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled })
            palette.setColor(group, QPalette::Window, Ui::NightColour());
        night->setPalette(palette);
        // Shown with a chart at a place, whose night it marks.
        night->hide();
    }

    scroll_->setVerticalScrollBar(new StillScrollBar(Qt::Vertical));
    scroll_->setObjectName(QStringLiteral("scrChart"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->setWidget(chart_);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chart_->setObjectName(QStringLiteral("picTrajectoires"));
    // E and O stay in view while the days scroll under them.
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, axis_, &SatellitePathsAxis::follow);
    // The style paints every pixel of the scroll bar: the window is not
    // painted beneath it first each time it changes.
    scroll_->verticalScrollBar()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The days after the first are computed as the frame that shows these
    // reaches the screen; before, when anyone reaches for them: the mouse or
    // the keyboard on the chart (its scrolling, its tooltip).
    chart_->installEventFilter(this);
    scroll_->installEventFilter(this);
    scroll_->viewport()->installEventFilter(this);
    scroll_->verticalScrollBar()->installEventFilter(this);

    setFields({ txtJour, txtMois, txtAnnee, txtNbJours, observer_->latitude(), observer_->longitude() }, {});
    setDefaultFields(Defaults::DateAndTime, txtJour, txtMois, txtAnnee);
    // In reading order: the date and the days, the view (Tab reaches the
    // option chosen, the arrows the other), the hours, the place, the choice
    // of the visible phenomena; the file buttons after "Quitter", then the
    // chart, which scrolls from the keyboard once it has the focus.
    setTabOrder(txtNbJours, optDirecte);
    setTabOrder(optDirecte, optTelescope);
    setTabOrder(optTelescope, observer_->universal());
    setTabOrder(observer_->universal(), observer_->local());
    setTabOrder(observer_->local(), observer_->latitude());
    setTabOrder(observer_->latitude(), observer_->longitude());
    setTabOrder(observer_->longitude(), chkVisibles);
    setTabOrder(chkVisibles, control<QPushButton>("cmdOk"));
    setTabOrder(control<QPushButton>("cmdImprimer"), cmdAgenda);
    setTabOrder(cmdAgenda, scroll_);
    // Nothing to export before the first chart, as nothing to save or print.
    addExportButton(cmdAgenda);

    connect(cmdAgenda, &QPushButton::clicked, this, [this] {
        if (phenomena_)
            askUntilSaved(AgendaDialog, QStringLiteral("ics"),
                [this](const QString& name) { return exportAgenda(name); });
    });
    // The table keeps only the phenomena seen from the place, at once.
    connect(chkVisibles, &QCheckBox::toggled, this, [this](bool visibleOnly) {
        if (phenomena_)
            phenomena_->setVisibleOnly(visibleOnly);
    });
    // The view turns the chart shown, and the picture saved, round at once.
    connect(optTelescope, &QRadioButton::toggled, this, [this](bool telescope) {
        rest_->finish();
        chart_->setView(telescope ? Almanac::ChartView::Telescope : Almanac::ChartView::Direct);
        axis_->update();
        if (chart_->paths())
            setPicture(
                std::make_unique<Ui::SatellitePathsPicture>(*chart_->paths()), FileDates(*chart_->paths()));
    });
}

const QWidget& frmTrajectoires::chartAxis() const
{
    return *axis_;
}

void frmTrajectoires::addTable()
{
    // Made at the first chart: a window opened and closed without one does
    // not pay for the table view.
    phenomena_ = new PhenomenaTable(this);
    phenomena_->setObjectName(QStringLiteral("phenomenes"));
    phenomena_->setVisibleOnly(chkVisibles->isChecked());
    phenomena_->setRest(rest_);
    connect(phenomena_, &PhenomenaTable::instantChosen, this, &frmTrajectoires::showInstant);
    connect(phenomena_, &PhenomenaTable::saveAsked, this, [this] {
        askUntilSaved(PhenomenaTable::CsvDialog(), QStringLiteral("csv"), [this](const QString& name) {
            return saveFile(name, [this](const QString& file) { return phenomena_->saveCsv(file); });
        });
    });
    setTabOrder(scroll_, phenomena_);
    phenomena_->show();
}

bool frmTrajectoires::exportAgenda(const QString& fileName, std::time_t stamp)
{
    if (!phenomena_)
        return false;
    return saveFile(fileName, [&](const QString& name) -> std::optional<QString> {
        const std::optional<QByteArray> bytes = phenomena_->agenda(place_, stamp);
        if (!bytes)
            return QString::fromUtf8("« Exporter vers l'agenda » : un calendrier ne prend que les années 1 à "
                                     "9999 ; le fichier %1 n'a pas été écrit.")
                .arg(name);
        return WholeFile::Save(name, *bytes);
    });
}

void frmTrajectoires::resizeEvent(QResizeEvent* event)
{
    ToolWindow::resizeEvent(event);
    layChart();
}

void frmTrajectoires::layChart()
{
    const int top = Ui::Twips::ToPixels(ChartTop);
    const int below = std::max(0, height() - top);
    const int chartWidth = std::max(0, width() - (phenomena_ ? TableWidth : 0));
    // The scroll bar the chart needs, decided with its space: left to the
    // scroll area, it appears only after the chart has been painted, and
    // paints the window again in a frame of its own.
    scroll_->setVerticalScrollBarPolicy(chartScrolls() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll_->setGeometry(0, top, chartWidth, below);
    if (phenomena_)
        phenomena_->setGeometry(chartWidth, top, width() - chartWidth, below);
    chart_->setSpace(chartSpace());
    axis_->follow();
}

QSize frmTrajectoires::chartSpace() const
{
    // The chart scrolls down: the space beside the vertical scroll bar, when
    // it has one (its policy is set before).
    return scroll_->maximumViewportSize();
}

bool frmTrajectoires::chartScrolls() const
{
    return chart_->paths() && chart_->paths()->days > DaysInView;
}

void frmTrajectoires::showInstant(double hours)
{
    // The instant a third of the way down the view.
    const int y = chart_->heightAt(hours);
    scroll_->verticalScrollBar()->setValue(y - scroll_->viewport()->height() / 3);
    chart_->markInstant(hours);
}

void frmTrajectoires::growForChart()
{
    // DaysInView days at the grown scales (the whole chart when shorter),
    // the table beside, within the screen's available height: less the main
    // window's frame, menu and client area's margins, and this window's frame.
    QMdiSubWindow* sub = subWindow();
    if (!sub || sub->isMaximized() || sub->isMinimized() || !chart_->paths())
        return;
    const int days = std::min(chart_->paths()->days, DaysInView);
    PathsChartLayout wanted = chart_->layout();
    wanted.pixelsPerRadius = GrownPixelsPerRadius;
    wanted.pixelsPerHour = GrownPixelsPerHour;
    wanted.daysHeld = days;
    if (days < chart_->paths()->days)
        wanted.extraHoursHeld = 0;
    const QSize chartSize = wanted.size().toSize();
    const int scrollBar
        = chart_->paths()->days > DaysInView ? scroll_->verticalScrollBar()->sizeHint().width() : 0;
    QSize client(std::max(width(), chartSize.width() + scrollBar + TableWidth),
        std::max(height(), Ui::Twips::ToPixels(ChartTop) + chartSize.height()));
    const QWidget* main = window();
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    const int aroundMdi = main->frameGeometry().height() - sub->mdiArea()->viewport()->height();
    const int frame = sub->frameGeometry().height() - height();
    const int room = screen->availableGeometry().height() - aroundMdi - frame;
    client.setHeight(std::max(height(), std::min(client.height(), room)));
    const QSize outer = client + (sub->frameGeometry().size() - size());
    if (outer != sub->size())
        sub->resize(outer);
    emit drawingResized(rect());
}

const SatellitePathsView& frmTrajectoires::chart() const
{
    rest_->finish();
    return *chart_;
}

const PhenomenaTable* frmTrajectoires::phenomena() const
{
    rest_->finish();
    return phenomena_;
}

void frmTrajectoires::completePicture()
{
    // The picture saved or printed is the whole chart (showWhole sets it).
    rest_->finish();
}

bool frmTrajectoires::restDue() const
{
    return rest_->due();
}

bool frmTrajectoires::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != chart_ && watched != scroll_ && watched != scroll_->viewport()
        && watched != scroll_->verticalScrollBar())
        return PictureWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        if (watched == chart_)
            rest_->afterFrame();
        break;
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::ToolTip:
        rest_->finish();
        break;
    default:
        break;
    }
    return false;
}

void frmTrajectoires::showWhole(const SatellitePathsFields& fields, double openingHours)
{
    // The press wrote its dates into the shared record; the rest, which may
    // come after another window's press, leaves what is there.
    const Proc::DataRecord kept = Proc::Data;
    const Outcome<SatellitePathsSeen> whole = PressSatellitePaths(fields);
    Proc::Data = kept;
    const auto* seen = std::get_if<SatellitePathsSeen>(&whole);
    if (!seen)
        return;
    chart_->completePaths(seen->paths, openingHours);
    setPicture(std::make_unique<Ui::SatellitePathsPicture>(*chart_->paths()), FileDates(*chart_->paths()));
    phenomena_->completePhenomena(*seen);
}

void frmTrajectoires::compute()
{
    const Almanac::ChartView view
        = optTelescope->isChecked() ? Almanac::ChartView::Telescope : Almanac::ChartView::Direct;
    const SatellitePathsFields fields { txtJour->text(), txtMois->text(), txtAnnee->text(),
        txtNbJours->text(), view, observer_->latitude()->text(), observer_->longitude()->text(),
        observer_->hours() };
    // The days in view first (and a day below, the view's margin), refused
    // as the whole chart would be; the rest once they are on the screen. A
    // screen reader reads the table at once: the whole chart then.
    const int inView = DaysInView + 1;
    // A refused press changes nothing: the chart stays as it was.
    showOutcome(
        QAccessible::isActive() ? PressSatellitePaths(fields) : PressSatellitePathsOpening(fields, inView),
        [&](const Ui::SatellitePathsSeen& seen) {
            rest_->set({});
            const Almanac::SatellitePaths& paths = seen.paths;
            place_ = observer_->named(seen.place);
            control<QLabel>("lblNuit")->setVisible(paths.sky.has_value());
            chart_->setPaths(paths);
            chart_->setHours(seen.hours);
            setPicture(std::make_unique<Ui::SatellitePathsPicture>(paths), FileDates(paths));
            if (!phenomena_)
                addTable();
            if (seen.openingHours)
                phenomena_->holdScrollBar();
            phenomena_->setPhenomena(seen);
            growForChart();
            layChart();
            scroll_->verticalScrollBar()->setValue(0);
            axis_->follow();
            axis_->update();
            if (seen.openingHours) {
                rest_->set([this, fields, opening = *seen.openingHours] { showWhole(fields, opening); });
                // Rows that end within the table's view: all of them now.
                if (!phenomena_->fillsView())
                    rest_->finish();
            }
            phenomena_->keepHeldScrollBar(seen.openingHours.has_value());
        });
}

} // namespace Ui
