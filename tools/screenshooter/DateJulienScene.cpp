// docs/datejj.png: 10 April 2001 at 14:30 UT as a Julian Day, written with the
// decimal comma of a French setting (the Julian Day that docs/jjdate.png reads
// back).
#include "Stage.h"

namespace {

const Scene DateJulien("datejj", [](Stage& stage) {
    QWidget* window = stage.open("datejj");
    stage.type(window, "txtJour", "10");
    stage.type(window, "txtMois", "4");
    stage.type(window, "txtAnnee", "2001");
    stage.type(window, "txtHeure", "14");
    stage.type(window, "txtMinute", "30");
    stage.press(window);
});

} // namespace
