// docs/phase.png: the phase of the Moon on 10 April 2001 at 0 h UT.
#include "Stage.h"

namespace {

const Scene Phase("phase", [](Stage& stage) {
    stage.setClock(QDateTime(QDate(2001, 4, 10), QTime(0, 0), Qt::UTC));
    QWidget* window = stage.open("phase");
    stage.type(window, "txtJour", "10");
    stage.type(window, "txtMois", "4");
    stage.type(window, "txtAnnee", "2001");
    stage.type(window, "txtHeure", "0");
    stage.type(window, "txtMinute", "0");
    stage.press(window);
});

} // namespace
