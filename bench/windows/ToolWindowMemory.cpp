// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What opening and closing a tool window costs in memory that stays: the
// real main window (offscreen, set up as the program sets itself up) opens a
// tool from its menu item and closes it by its close box, 10,000 times, and
// the resident size and the heap in use are read every 1,000 cycles; then a
// bare Qt program does the same with a plain QMdiArea and a child window
// holding the same kinds of controls at the same places, with the same texts.
// What grows per cycle past the first thousand is what a closed window leaves
// behind.
//
//   caelix_window_memory [--cycles N] [tool ...]
//
// tool: a menu item's name (datejj, jjdate, nbjours, datenbj, phase,
// calendrier, jupiter, trajectoires); all of them when none is named. Each
// measurement runs in a child process of its own, so that neither side
// inherits the other's caches.
#include "QtTranslation.h"
#include "frmCaelix.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const Tools[]
    = { "datejj", "jjdate", "nbjours", "datenbj", "phase", "calendrier", "jupiter", "trajectoires" };
constexpr int Every = 1000;

// Resident size and heap in use, in KiB.
struct Memory {
    double resident, heap;
};
Memory Now()
{
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    const double kib = static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
    return { residentPages * kib, static_cast<double>(mallinfo2().uordblks) / 1024 };
}

// Runs open() and close() `cycles` times inside the event loop, one step an
// event-loop turn as a user's clicks would come, and prints the memory every
// `Every` cycles.
void Cycle(int cycles, std::function<void()> open, std::function<void()> close)
{
    auto cycle = std::make_shared<int>(0);
    auto step = std::make_shared<std::function<void()>>();
    *step = [=] {
        if (*cycle % Every == 0) {
            const Memory m = Now();
            std::printf("%d %.0f %.0f\n", *cycle, m.resident, m.heap);
            std::fflush(stdout);
        }
        if (*cycle == cycles) {
            QCoreApplication::quit();
            return;
        }
        open();
        QTimer::singleShot(0, [=] {
            close();
            ++*cycle;
            QTimer::singleShot(0, *step);
        });
    };
    QTimer::singleShot(0, *step);
    QApplication::exec();
}

// A control of a tool window as the bare program copies it.
struct Control {
    QString className, objectName, text;
    QRect geometry;
};

std::vector<Control> ControlsOf(const QWidget* window)
{
    std::vector<Control> controls;
    for (const QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            text = button->text();
        controls.push_back(
            { QString::fromLatin1(w->metaObject()->className()), w->objectName(), text, w->geometry() });
    }
    return controls;
}

QWidget* Make(const Control& c, QWidget* parent)
{
    QWidget* w = nullptr;
    if (c.className == u"QLabel")
        w = new QLabel(c.text, parent);
    else if (c.className == u"QLineEdit")
        w = new QLineEdit(parent);
    else if (c.className == u"QRadioButton")
        w = new QRadioButton(c.text, parent);
    else if (c.className == u"QCheckBox")
        w = new QCheckBox(c.text, parent);
    else if (c.className == u"QComboBox")
        w = new QComboBox(parent);
    else if (c.className.contains(u"Button"))
        w = new QPushButton(c.text, parent);
    else
        w = new QWidget(parent);
    w->setObjectName(c.objectName);
    w->setGeometry(c.geometry);
    return w;
}

void SetUp(QApplication& app)
{
    Ui::InstallQtFrenchTranslation(app);
    QApplication::setCursorFlashTime(0);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/caelix.png")));
}

int MeasureCaelix(const char* tool, int cycles)
{
    int argc = 1;
    char name[] = "caelix_window_memory";
    char* argv[] = { name, nullptr };
    QApplication app(argc, argv);
    SetUp(app);
    Ui::frmCaelix main;
    main.showCentred();
    auto* item = main.findChild<QAction*>(QLatin1String(tool));
    if (!item)
        return 2;
    Cycle(
        cycles, [item] { item->trigger(); },
        [&main] {
            if (QMdiSubWindow* sub = main.mdiArea()->activeSubWindow())
                sub->close();
        });
    return 0;
}

int MeasureBare(const char* tool, int cycles)
{
    int argc = 1;
    char name[] = "caelix_window_memory";
    char* argv[] = { name, nullptr };
    QApplication app(argc, argv);
    SetUp(app);
    // The controls and the client size of the tool window, taken once from
    // the real one before the bare main window exists.
    std::vector<Control> controls;
    QSize client;
    {
        Ui::frmCaelix caelix;
        caelix.showCentred();
        auto* item = caelix.findChild<QAction*>(QLatin1String(tool));
        if (!item)
            return 2;
        item->trigger();
        QWidget* window = caelix.mdiArea()->activeSubWindow()->widget();
        controls = ControlsOf(window);
        client = window->size();
    }
    QMainWindow main;
    auto* mdi = new QMdiArea(&main);
    mdi->setBackground(QBrush(Qt::black));
    main.setCentralWidget(mdi);
    main.resize(369, 269);
    main.show();
    Cycle(
        cycles,
        [&] {
            auto* window = new QWidget;
            for (const Control& c : controls)
                Make(c, window);
            window->resize(client);
            QMdiSubWindow* sub = mdi->addSubWindow(window);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->show();
            if (auto* first = window->findChild<QLineEdit*>())
                first->setFocus();
        },
        [mdi] {
            if (QMdiSubWindow* sub = mdi->activeSubWindow())
                sub->close();
        });
    return 0;
}

// KiB a cycle from the thousandth cycle to the last: the slope of the
// samples by least squares.
double PerCycle(const std::vector<std::pair<double, double>>& samples)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : samples) {
        if (x < Every)
            continue;
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    return n < 2 ? 0 : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

struct Growth {
    double overall; // resident KiB a cycle from the first to the last
    double resident, heap; // KiB a cycle past the first thousand
    double residentAtEnd; // KiB
};
Growth Run(const QString& self, const QString& mode, const char* tool, int cycles)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, { QStringLiteral("--child"), mode, QLatin1String(tool), QString::number(cycles) });
    child.waitForFinished(-1);
    std::vector<std::pair<double, double>> resident, heap;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() != 3)
            continue;
        resident.emplace_back(f[0].toDouble(), f[1].toDouble());
        heap.emplace_back(f[0].toDouble(), f[2].toDouble());
    }
    if (child.exitCode() != 0 || resident.empty()) {
        std::fprintf(stderr, "%s %s failed\n", qPrintable(mode), tool);
        std::exit(1);
    }
    const double overall = (resident.back().second - resident.front().second) / cycles;
    return { overall, PerCycle(resident), PerCycle(heap), resident.back().second };
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 5 && std::string(argv[1]) == "--child") {
        const int cycles = std::atoi(argv[4]);
        return std::string(argv[2]) == "caelix" ? MeasureCaelix(argv[3], cycles)
                                                : MeasureBare(argv[3], cycles);
    }
    int cycles = 10000;
    std::vector<const char*> tools;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--cycles" && i + 1 < argc)
            cycles = std::atoi(argv[++i]);
        else
            tools.push_back(argv[i]);
    }
    if (tools.empty())
        tools.assign(std::begin(Tools), std::end(Tools));

    const QString self = QString::fromLocal8Bit(argv[0]);
    std::printf("Memory kept per open and close cycle over %d cycles, KiB a cycle: resident from the first\n"
                "cycle to the last, then resident and heap in use past the first %d; the same for the bare\n"
                "program; and Caelix's resident size at the end.\n",
        cycles, Every);
    std::printf("%-13s %8s %8s %8s | %8s %8s %8s | %10s\n", "tool", "overall", "resident", "heap", "overall",
        "resident", "heap", "end (KiB)");
    for (const char* tool : tools) {
        const Growth caelix = Run(self, QStringLiteral("caelix"), tool, cycles);
        const Growth bare = Run(self, QStringLiteral("bare"), tool, cycles);
        std::printf("%-13s %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f | %10.0f\n", tool, caelix.overall,
            caelix.resident, caelix.heap, bare.overall, bare.resident, bare.heap, caelix.residentAtEnd);
        std::fflush(stdout);
    }
    return 0;
}
