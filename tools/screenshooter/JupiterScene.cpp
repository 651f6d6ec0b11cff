// docs/jupiter.png: the chart of Jupiter's satellites on 16 December 1992 at
// 0 h UT.
#include "Stage.h"

#include <QMdiSubWindow>

#include <algorithm>

namespace {

const Scene Jupiter("jupiter", [](Stage& stage) {
    stage.setClock(QDateTime(QDate(1992, 12, 16), QTime(0, 0), Qt::UTC));
    QWidget* window = stage.open("jupiter");
    stage.typeDateAndTime(window, "16", "12", "1992", "0", "0");
    stage.press(window);
    // The chart, 450 pixels out from the left edge, lies beyond the main
    // window's client area at its first size: enlarge the main window, as a
    // user would, until the whole tool window shows.
    frmCaelix& main = stage.main();
    const QRect tool = main.mdiArea()->activeSubWindow()->geometry();
    const QSize area = main.mdiArea()->viewport()->size();
    main.resize(main.size()
        + QSize(
            std::max(0, tool.right() + 1 - area.width()), std::max(0, tool.bottom() + 1 - area.height())));
});

} // namespace
