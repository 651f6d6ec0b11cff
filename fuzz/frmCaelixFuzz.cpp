// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's shell with random steps: tool windows opened from their
// menu items, closed by their close box, minimised, maximised, restored and
// activated, the three arrangements of « Fenêtres », in random order on a
// client area of random size. Input: the main window's width and height,
// then steps, each a kind and the window it applies to.
//
// What must hold after each arrangement:
// - the active window is not minimised, while one that is not remains;
// - the icons of the minimised windows do not overlap, and no other window
//   covers any of them (where the part above their rows can hold a window);
// - a tiling partitions the part of the client area above the icons among
//   the windows in the order they were opened, each as wide as that part
//   (« Horizontal ») or as high (« Vertical »), the lengths shared out to
//   the pixel; where each share can hold a window;
// - a cascade gives every window its size of activation (no taller than the
//   part above the icons, less a scroll bar that a wide window brings), and
//   a window that keeps its state across activations (the lunar calendar,
//   the satellite paths) the size it had (no taller than that part where
//   there are icons); it puts every window's top left corner in that part
//   and keeps its bottom above the icons, and leaves the active window on
//   top.
#include "WindowFuzzSupport.h"

#include "ToolWindow.h"
#include "frmCaelix.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

#include <limits>
#include <map>
#include <optional>

using namespace WindowFuzz;

namespace {

const char* const MenuItems[]
    = { "datejj", "jjdate", "nbjours", "datenbj", "phase", "calendrier", "jupiter", "trajectoires" };

// Each tool window's outer size of activation, as first seen when it opened
// in a normal state.
std::map<QString, QSize> activationSizes;

QString Describe(const QMdiSubWindow* sub)
{
    const QRect g = sub->geometry();
    return QStringLiteral("%1 %2,%3 %4x%5%6")
        .arg(sub->widget() ? sub->widget()->objectName() : QStringLiteral("?"))
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height())
        .arg(sub->isMinimized() ? QStringLiteral(" minimised") : QString());
}

QStringList Scene(const QMdiArea* mdi)
{
    QStringList scene {
        QStringLiteral("viewport %1x%2").arg(mdi->viewport()->width()).arg(mdi->viewport()->height())
    };
    for (const QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder))
        scene << Describe(sub);
    if (const QMdiSubWindow* active = mdi->activeSubWindow())
        scene << QStringLiteral("active ") + Describe(active);
    return scene;
}

std::vector<QMdiSubWindow*> Windows(const QMdiArea* mdi, bool minimised, QMdiArea::WindowOrder order)
{
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdi->subWindowList(order))
        if (sub->isVisible() && sub->isMinimized() == minimised)
            windows.push_back(sub);
    return windows;
}

// The part of the client area above the rows of icons.
QRect AboveIcons(const QMdiArea* mdi)
{
    QRect area = mdi->viewport()->rect();
    for (const QMdiSubWindow* icon : Windows(mdi, true, QMdiArea::CreationOrder))
        area.setBottom(std::min(area.bottom(), icon->geometry().top() - 1));
    return area;
}

// The sizes of the windows neither minimised nor maximised.
std::map<const QMdiSubWindow*, QSize> NormalSizes(const QMdiArea* mdi)
{
    std::map<const QMdiSubWindow*, QSize> sizes;
    for (const QMdiSubWindow* sub : Windows(mdi, false, QMdiArea::CreationOrder))
        if (!sub->isMaximized())
            sizes.emplace(sub, sub->size());
    return sizes;
}

// `before`: the part above the icons when the arrangement was chosen, and
// `sizesBefore` the sizes of the windows then (NormalSizes). A
// tiling shares that out: where a window reached out of the client area, the
// scroll bar it brought goes with the tiling, and the client area grows by
// its width after the tiling has been made.
void CheckArrangement(const QMdiArea* mdi, const char* arrangement, const QRect& before,
    const std::map<const QMdiSubWindow*, QSize>& sizesBefore, const QStringList& steps)
{
    const QStringList scene = steps + Scene(mdi);
    const std::vector<QMdiSubWindow*> icons = Windows(mdi, true, QMdiArea::CreationOrder);
    const std::vector<QMdiSubWindow*> normal = Windows(mdi, false, QMdiArea::CreationOrder);
    const QMdiSubWindow* active = mdi->activeSubWindow();
    if (!normal.empty() && active && active->isMinimized())
        Fail("a minimised window is active after an arrangement", scene);
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            if (icons[i]->geometry().intersects(icons[j]->geometry()))
                Fail("two icons overlap after an arrangement", scene);

    const QRect area = AboveIcons(mdi);
    if (normal.empty())
        return;
    const QSize least = normal.front()->minimumSizeHint();
    const auto uncovered = [&] {
        for (const QMdiSubWindow* sub : normal)
            for (const QMdiSubWindow* icon : icons)
                if (sub->geometry().intersects(icon->geometry()))
                    Fail("a window covers an icon after an arrangement", scene);
    };

    const int n = static_cast<int>(normal.size());
    if (std::strcmp(arrangement, "cascade") == 0) {
        if (area.height() < least.height())
            return;
        uncovered();
        for (const QMdiSubWindow* sub : normal) {
            const QRect g = sub->geometry();
            const auto* tool = qobject_cast<const Ui::ToolWindow*>(sub->widget());
            const bool keepsSize = tool && tool->keepsStateAcrossActivations();
            // The size it keeps is known when it was neither minimised nor
            // maximised before.
            std::optional<QSize> size;
            if (keepsSize) {
                if (const auto kept = sizesBefore.find(sub); kept != sizesBefore.end())
                    size = kept->second;
            } else if (const auto given = activationSizes.find(sub->widget()->objectName());
                       given != activationSizes.end()) {
                size = given->second;
            }
            // No taller than the part above the icons; a window reaching past
            // the right edge brings a scroll bar, which lifts the icons.
            // (The icons may stand higher when the cascade is chosen, with a
            // scroll bar that the cascade takes away.)
            const int bar = mdi->horizontalScrollBar()->sizeHint().height();
            const bool bounded = !keepsSize || !icons.empty();
            const int room
                = bounded ? std::min(area.height(), before.height()) - bar : std::numeric_limits<int>::max();
            if (size
                && (g.width() != size->width() || g.height() > size->height()
                    || g.height() < std::min(size->height(), room)))
                Fail("a cascade does not give a window its size", scene,
                    { QStringLiteral("%1x%2").arg(size->width()).arg(size->height()) });
            if (!area.contains(g.topLeft()) || (bounded && g.bottom() > area.bottom()))
                Fail("a cascade puts a window outside the part above the icons", scene);
        }
        const std::vector<QMdiSubWindow*> stacked = Windows(mdi, false, QMdiArea::StackingOrder);
        if (active && !active->isMinimized() && stacked.back() != active)
            Fail("a cascade does not leave the active window on top", scene);
        return;
    }
    const bool horizontal = std::strcmp(arrangement, "horizontal") == 0;
    const auto shares = [&](const QRect& part) {
        const int length = horizontal ? part.height() : part.width();
        for (int i = 0; i < n; ++i) {
            const int from = length * i / n, to = length * (i + 1) / n;
            const QRect expected = horizontal
                ? QRect(part.left(), part.top() + from, part.width(), to - from)
                : QRect(part.left() + from, part.top(), to - from, part.height());
            if (normal[i]->geometry() != expected)
                return false;
        }
        return true;
    };
    const int length = horizontal ? area.height() : area.width();
    if (length / n < (horizontal ? least.height() : least.width()))
        return;
    uncovered();
    if (!shares(area) && !shares(before))
        Fail("a tiling does not share out the part above the icons", scene,
            { QStringLiteral("before %1x%2").arg(before.width()).arg(before.height()) });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Ui::frmCaelix* main = MainWindow();
    QMdiArea* mdi = main->mdiArea();
    // Every input starts from an empty client area of its own size.
    mdi->closeAllSubWindows();
    Settle();
    const int width = input.ConsumeIntegralInRange(200, 1200),
              height = input.ConsumeIntegralInRange(150, 1000);
    main->showNormal();
    main->resize(width, height);
    Settle();
    QStringList steps { QStringLiteral("main %1x%2").arg(width).arg(height) };

    for (int count = 0; count < 40 && input.remaining_bytes() > 0; ++count) {
        const int kind = input.ConsumeIntegralInRange(0, 9);
        const int which = input.ConsumeIntegralInRange(0, 7);
        const QList<QMdiSubWindow*> open = mdi->subWindowList(QMdiArea::CreationOrder);
        QMdiSubWindow* sub = open.isEmpty() ? nullptr : open[which % open.size()];
        const char* arrangement = nullptr;
        switch (kind) {
        case 0:
        case 1: {
            main->findChild<QAction*>(QLatin1String(MenuItems[which]))->trigger();
            steps << QStringLiteral("open %1").arg(QLatin1String(MenuItems[which]));
            Settle();
            const QMdiSubWindow* opened = mdi->activeSubWindow();
            if (opened && !opened->isMaximized() && !opened->isMinimized())
                activationSizes.emplace(opened->widget()->objectName(), opened->size());
            break;
        }
        case 2:
            if (sub) {
                steps << QStringLiteral("close ") + Describe(sub);
                sub->close();
            }
            break;
        case 3:
            if (sub) {
                steps << QStringLiteral("minimise ") + Describe(sub);
                sub->showMinimized();
            }
            break;
        case 4:
            if (sub) {
                steps << QStringLiteral("maximise ") + Describe(sub);
                sub->showMaximized();
            }
            break;
        case 5:
            if (sub) {
                steps << QStringLiteral("restore ") + Describe(sub);
                sub->showNormal();
            }
            break;
        case 6:
            if (sub) {
                steps << QStringLiteral("activate ") + Describe(sub);
                mdi->setActiveSubWindow(sub);
            }
            break;
        case 7:
            arrangement = "cascade";
            break;
        case 8:
            arrangement = "horizontal";
            break;
        default:
            arrangement = "vertical";
            break;
        }
        QRect before;
        std::map<const QMdiSubWindow*, QSize> sizesBefore;
        if (arrangement) {
            Settle();
            before = AboveIcons(mdi);
            sizesBefore = NormalSizes(mdi);
            steps << QLatin1String(arrangement);
            main->findChild<QAction*>(QLatin1String(arrangement))->trigger();
        }
        Settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (arrangement)
            CheckArrangement(mdi, arrangement, before, sizesBefore, steps);
    }
    return 0;
}
