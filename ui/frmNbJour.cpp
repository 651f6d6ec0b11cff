/*
 * Counts the days between two typed dates by converting each to a Julian Day at noon and taking
 * the absolute difference. The first Julian Day is kept in the shared Proc::Data.DayValue, the
 * second in a local variable, so both are at hand for the subtraction. The constructor binds the
 * members to the controls of the table by name, and the computation writes only the result field.
 */
#include "frmNbJour.h"

#include "Proc.h"

#include <cmath>

namespace {

const ToolWindow::Kind WindowKind { "frmNbJour", "Nombre de jours entre 2 dates", 4080, 2445, 3960, 2040 };

// Each name that the constructor looks up must stand in this table with the same spelling and as a
// Field, since it is fetched as a QLineEdit.
const ControlSpec Layout[] = {
    { "Label1", ControlKind::Label, "Première date :", 360, 240, 1215, 255 },
    { "txtJour1", ControlKind::Field, "", 2040, 240, 375, 285, "Jour (première date)" },
    { "Label2", ControlKind::Label, "/", 2400, 255, 135, 255 },
    { "txtMois1", ControlKind::Field, "", 2520, 240, 375, 285, "Mois (première date)" },
    { "Label3", ControlKind::Label, "/", 2880, 240, 135, 255 },
    { "txtAnnee1", ControlKind::Field, "", 3000, 240, 615, 285, "Année (première date)" },
    { "Label6", ControlKind::Label, "Seconde date :", 360, 600, 1215, 255 },
    { "txtJour2", ControlKind::Field, "", 2040, 600, 375, 285, "Jour (seconde date)" },
    { "Label5", ControlKind::Label, "/", 2400, 615, 135, 255 },
    { "txtMois2", ControlKind::Field, "", 2520, 600, 375, 285, "Mois (seconde date)" },
    { "Label4", ControlKind::Label, "/", 2880, 600, 135, 255 },
    { "txtAnnee2", ControlKind::Field, "", 3000, 600, 615, 285, "Année (seconde date)" },
    { "Label7", ControlKind::Label, "Nombre de jours :", 360, 960, 1335, 255 },
    { "txtNbJour", ControlKind::Field, "", 2040, 960, 855, 285, "Nombre de jours" },
    { "cmdOk", ControlKind::Button, "Calculer", 360, 1560, 975, 255 },
    { "cmdQuit", ControlKind::Button, "Quitter", 2640, 1560, 975, 255 },
};

// Both dates are taken at noon, where every Julian Day is a whole number held
// exactly: the difference is then a whole number of days.
constexpr std::int16_t Noon = 12;

} // namespace

frmNbJour::frmNbJour(QWidget* parent)
    : ToolWindow(WindowKind, Layout, parent)
    , txtJour1(control<QLineEdit>("txtJour1"))
    , txtMois1(control<QLineEdit>("txtMois1"))
    , txtAnnee1(control<QLineEdit>("txtAnnee1"))
    , txtJour2(control<QLineEdit>("txtJour2"))
    , txtMois2(control<QLineEdit>("txtMois2"))
    , txtAnnee2(control<QLineEdit>("txtAnnee2"))
    , txtNbJour(control<QLineEdit>("txtNbJour"))
{
    // Six typed fields in the first list, the single result in the second.
    setFields({ txtJour1, txtMois1, txtAnnee1, txtJour2, txtMois2, txtAnnee2 }, { txtNbJour });
}

// Each date is read as day, year, month. That order decides which of several bad fields stops the
// computation first; the result field is written only once both dates have been converted.
void frmNbJour::compute()
{
    const std::int16_t day1 = readWholeField(txtJour1);
    // DayValue serves twice: first as the day with its fraction, 15.5 for the 15th at noon, then
    // as the Julian Day that replaces it below.
    Proc::Data.DayValue = Proc::FractionalDay(day1, Noon, 0);
    const std::int16_t year1 = readWholeField(txtAnnee1);
    const std::int16_t month1 = readWholeField(txtMois1);
    Proc::Data.DayValue = julianDay(txtAnnee1, txtMois1, year1, month1, Proc::Data.DayValue);

    const std::int16_t day2 = readWholeField(txtJour2);
    // Kept out of DayValue, which still holds the first date's Julian Day until the subtraction.
    double second = Proc::FractionalDay(day2, Noon, 0);
    const std::int16_t year2 = readWholeField(txtAnnee2);
    const std::int16_t month2 = readWholeField(txtMois2);
    second = julianDay(txtAnnee2, txtMois2, year2, month2, second);

    // The absolute value makes the order of the dates irrelevant, and equal dates give 0. From 1
    // January 2000 (2451545) to 1 March 2000 (2451605) is 60 days: the end date is counted, the
    // start date is not.
    txtNbJour->setText(signedText(std::fabs(second - Proc::Data.DayValue)));
}
