/*
 * Turns a Julian Day typed by the user into a calendar date, a time and a day of the week. The
 * window is built from a table of controls, and the constructor looks up by name those that the
 * code reads or writes. A computation reads the one input, lets Proc::CalendarFromJulianDay leave
 * its results in the shared record Proc::Data, then copies them into the fields. The copying must
 * therefore follow that call directly, before another calculation overwrites the record.
 */
#include "frmJulienDate.h"

#include "LocaleNumbers.h"
#include "Proc.h"

#include <cmath>

namespace {

const ToolWindow::Kind WindowKind { "frmJulienDate", "Conversion : Jour Julien en Date", 4080, 2445, 3960,
    2040 };

// The names are the keys that the constructor passes to control(), so a renamed row must be
// renamed there too. The numbers are left, top, width and height: txtJulien, txtAnnee and cmdQuit
// share the right edge 3615 (2040 + 1575, 3000 + 615, 2640 + 975).
const ControlSpec Layout[] = {
    { "Label6", ControlKind::Label, "Jour Julien :", 360, 240, 1215, 255 },
    { "txtJulien", ControlKind::Field, "", 2040, 240, 1575, 285, "Jour Julien" },
    { "Label1", ControlKind::Label, "Date :", 360, 720, 495, 255 },
    { "lblJourSem", ControlKind::RightLabel, "", 960, 720, 975, 255 },
    { "txtJour", ControlKind::Field, "", 2040, 720, 375, 285, "Jour" },
    { "Label2", ControlKind::Label, "/", 2400, 735, 135, 255 },
    { "txtMois", ControlKind::Field, "", 2520, 720, 375, 285, "Mois" },
    { "Label3", ControlKind::Label, "/", 2880, 720, 135, 255 },
    { "txtAnnee", ControlKind::Field, "", 3000, 720, 615, 285, "Année" },
    { "Label4", ControlKind::Label, "Heures (TU) :", 360, 1080, 1215, 255 },
    { "txtHeure", ControlKind::Field, "", 2040, 1080, 375, 285, "Heures" },
    { "Label5", ControlKind::Label, ":", 2445, 1080, 135, 255 },
    { "txtMinute", ControlKind::Field, "", 2520, 1080, 375, 285, "Minutes" },
    { "cmdOk", ControlKind::Button, "Convertir", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
};

// The days of the week, Sunday first, as Proc::DayOfWeek counts them.
const char* const WeekdayNames[]
    = { "Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi" };

} // namespace

frmJulienDate::frmJulienDate(QWidget* parent)
    : ToolWindow(WindowKind, Layout, parent)
    , txtJulien(control<QLineEdit>("txtJulien"))
    , lblJourSem(control<QLabel>("lblJourSem"))
    , txtJour(control<QLineEdit>("txtJour"))
    , txtMois(control<QLineEdit>("txtMois"))
    , txtAnnee(control<QLineEdit>("txtAnnee"))
    , txtHeure(control<QLineEdit>("txtHeure"))
    , txtMinute(control<QLineEdit>("txtMinute"))
{
    // The typed field stands in the first list, the computed ones in the second.
    setFields({ txtJulien }, { txtJour, txtMois, txtAnnee, txtHeure, txtMinute });
}

void frmJulienDate::compute()
{
    // The Julian Day is read with the user's locale, as the date to Julian
    // Day window writes it; unlike the date fields, text that is not wholly
    // a number is refused rather than read as 0.
    const std::optional<double> jd = ReadLocaleNumber(txtJulien->text());
    // Tests for a missing number, not for zero: a Julian Day of 0 passes. The throw comes before
    // any field is written, and its example follows the locale, "2451545,5" in a French setting.
    if (!jd)
        throw FieldError(fieldName(txtJulien),
            QStringLiteral("la valeur doit être un nombre décimal, par exemple %1.")
                .arg(LocaleNumberText(2451545.5)));
    forField(txtJulien, [&] { Proc::CalendarFromJulianDay(*jd); });

    const Proc::DataRecord& data = Proc::Data;
    txtAnnee->setText(signedText(*data.CalYear));
    txtMois->setText(signedText(*data.CalMonth));
    txtJour->setText(signedText(*data.CalDay));
    // CalHour carries the fraction of the hour as well, so 18.5 is shown as 18; the minutes come
    // from CalMinute.
    txtHeure->setText(signedText(std::floor(*data.CalHour)));
    txtMinute->setText(signedText(data.CalMinute));
    // The index must lie between 0 and 6. 1 January 2000, a Saturday, takes index 6, "Samedi".
    lblJourSem->setText(QString::fromUtf8(WeekdayNames[Proc::DayOfWeek(data.CalDayNumber)]));
}
