#include "frmCaelix.h"

#include "ToolWindow.h"
#include "Twips.h"
#include "frmAbout.h"
#include "frmCalendrier.h"
#include "frmDateJour.h"
#include "frmDateJulien.h"
#include "frmJulienDate.h"
#include "frmJupiter.h"
#include "frmNbJour.h"
#include "frmPhase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {
// Client area of the main window at start, in twips.
constexpr int ClientWidth = 5535;
constexpr int ClientHeight = 4035;
} // namespace

frmCaelix::frmCaelix(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmCaelix"));
    setWindowTitle(QStringLiteral("Caelix"));

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    mdi_->setBackground(QBrush(Qt::black));
    // The Jupiter chart makes its window wider than the client area at its
    // start size: scroll bars then bring the rest of it into view.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, this, &frmCaelix::onSubWindowActivated);

    createMenus();
}

frmCaelix::~frmCaelix()
{
    // QWidget's destructor hides and deletes the tool windows still open,
    // and the MDI area announces the activations that follow: by then this
    // object is no longer a frmCaelix, so it must not hear them.
    disconnect(mdi_, nullptr, this, nullptr);
}

void frmCaelix::createMenus()
{
    auto addMenu = [this](const char* name, const QString& caption) {
        QMenu* menu = menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, auto&& action) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, std::forward<decltype(action)>(action));
        return item;
    };

    QMenu* fichier = addMenu("fichier", QStringLiteral("&Fichier"));
    addItem(fichier, "about", QStringLiteral("&A propos"), [this] { frmAbout::Show(this); });
    addItem(fichier, "quit", QStringLiteral("&Quit"), [this] { close(); });

    QMenu* calculs = addMenu("calculs", QStringLiteral("&Calculs"));
    addItem(calculs, "datejj", QStringLiteral("Date -> Jour Julien"), [this] { openTool<frmDateJulien>(); });
    addItem(calculs, "jjdate", QStringLiteral("Jour Julien -> Date"), [this] { openTool<frmJulienDate>(); });
    addItem(calculs, "nbjours", QStringLiteral("Nombre de jours entre deux dates"),
        [this] { openTool<frmNbJour>(); });
    addItem(
        calculs, "datenbj", QStringLiteral("Date + nombre de jours"), [this] { openTool<frmDateJour>(); });

    QMenu* lune = addMenu("lune", QStringLiteral("&Lune"));
    addItem(lune, "phase", QStringLiteral("&Phase de la lune"), [this] { openTool<frmPhase>(); });
    addItem(lune, "calendrier", QStringLiteral("&Calendrier lunaire"), [this] { openTool<frmCalendrier>(); });

    QMenu* planete = addMenu("planete", QStringLiteral("&Planètes"));
    addItem(planete, "jupiter", QStringLiteral("&Jupiter"), [this] { openTool<frmJupiter>(); });

    QMenu* fenetre = addMenu("fenetre", QStringLiteral("Fe&nètres"));
    addItem(fenetre, "cascade", QStringLiteral("&Cascade"), [this] { cascade(); });
    QMenu* tile = fenetre->addMenu(QStringLiteral("&Tile"));
    tile->setObjectName(QStringLiteral("tile"));
    addItem(tile, "horizontal", QStringLiteral("Horizontal"), [this] { tileHorizontally(); });
    addItem(tile, "vertical", QStringLiteral("Vertical"), [this] { tileVertically(); });
}

void frmCaelix::showCentred()
{
    // The client area (the MDI area) gets its size; the menu bar comes on top.
    const QSize client(Twips::ToPixels(ClientWidth), Twips::ToPixels(ClientHeight));
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    layout()->activate();
    resize(size() + client - mdi_->size());
    // Without a window manager the window would sit at (0, 0). The frame is
    // known once the window is shown: centre it again then.
    auto centre = [this] {
        const QRect available = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
        const QSize frame = frameGeometry().size();
        move(available.x() + (available.width() - frame.width()) / 2,
            available.y() + (available.height() - frame.height()) / 2);
    };
    centre();
    show();
    centre();
}

void frmCaelix::closeEvent(QCloseEvent* event)
{
    // Quitting closes every tool window first.
    mdi_->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

void frmCaelix::addTool(ToolWindow* window)
{
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Everything on a tool window stands at a fixed place from its top left
    // corner, so a resize (the Jupiter chart's at each press) needs only the
    // uncovered part and the frame painted, not every control. Qt heeds this
    // only when it is set once the window is inside the main window.
    window->setAttribute(Qt::WA_StaticContents);
    sub->setWindowIcon(QApplication::windowIcon());
    // Showing the window activates it, which sizes it and writes its defaults.
    sub->show();
    if (QLineEdit* first = window->firstInput()) {
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}

void frmCaelix::onSubWindowActivated(QMdiSubWindow* sub)
{
    if (!sub || sub == lastActivated_)
        return;
    lastActivated_ = sub;
    if (arranging_)
        return;
    if (auto* tool = qobject_cast<ToolWindow*>(sub->widget()))
        tool->activate();
}

template <typename Arrange> void frmCaelix::arrange(Arrange&& arrangeWindows)
{
    // Arranging may activate windows; the activation steps would undo it.
    arranging_ = true;
    arrangeWindows();
    arranging_ = false;
}

void frmCaelix::cascade()
{
    arrange([this] { mdi_->cascadeSubWindows(); });
}

namespace {

std::vector<QMdiSubWindow*> OpenNotMinimised(const QMdiArea* mdi)
{
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            windows.push_back(sub);
    return windows;
}

} // namespace

void frmCaelix::tileHorizontally()
{
    arrange([this] {
        const std::vector<QMdiSubWindow*> windows = OpenNotMinimised(mdi_);
        const QRect area = mdi_->viewport()->rect();
        const int n = static_cast<int>(windows.size());
        for (int i = 0; i < n; ++i) {
            // One above the other, each as wide as the client area.
            const int top = area.height() * i / n, bottom = area.height() * (i + 1) / n;
            windows[i]->showNormal();
            windows[i]->setGeometry(0, top, area.width(), bottom - top);
        }
    });
}

void frmCaelix::tileVertically()
{
    arrange([this] {
        const std::vector<QMdiSubWindow*> windows = OpenNotMinimised(mdi_);
        const QRect area = mdi_->viewport()->rect();
        const int n = static_cast<int>(windows.size());
        for (int i = 0; i < n; ++i) {
            // Side by side, each as high as the client area.
            const int left = area.width() * i / n, right = area.width() * (i + 1) / n;
            windows[i]->showNormal();
            windows[i]->setGeometry(left, 0, right - left, area.height());
        }
    });
}
