// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare Qt Widgets program that Caelix's start-up, memory, idle and
// response figures are compared with: a main window of the same shape (a menu
// bar with five menus, a black MDI area of the same size, centred) and nothing
// else. Its one working menu item, "&Lune" > "&Phase", opens a child window of
// the size of the Moon phase window with a "Tracer" button at the same place,
// which fills one rectangle, where the phase is drawn, alternately white and
// black.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// Client area of the main window, pixels (5535 x 4035 twips).
constexpr QSize MainClient(369, 269);
// Client area of the child window, pixels (the Moon phase window's at activation).
constexpr QSize ChildClient(353, 136);
// The button and the rectangle it fills, pixels in the child's client area.
constexpr QRect ButtonRect(24, 104, 65, 17);
constexpr QRect FilledRect(250, 10, 101, 101);

class Canvas : public QWidget {
public:
    Canvas()
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::black);
        setPalette(palette);
        resize(ChildClient);
        auto* button = new QPushButton(QStringLiteral("Tracer"), this);
        button->setGeometry(ButtonRect);
        connect(button, &QPushButton::clicked, this, [this] {
            white_ = !white_;
            update(FilledRect);
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(FilledRect, white_ ? Qt::white : Qt::black);
    }

private:
    bool white_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    auto* mdi = new QMdiArea(&window);
    mdi->setBackground(QBrush(Qt::black));
    window.setCentralWidget(mdi);

    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&Fichier"));
    file->addAction(QStringLiteral("&A propos"));
    QObject::connect(file->addAction(QStringLiteral("&Quit")), &QAction::triggered, &window, &QWidget::close);
    QMenu* calc = bar->addMenu(QStringLiteral("&Calculs"));
    for (const char* item : { "Date -> Jour Julien", "Jour Julien -> Date",
             "Nombre de jours entre deux dates", "Date + nombre de jours" })
        calc->addAction(QString::fromUtf8(item));
    QMenu* moon = bar->addMenu(QStringLiteral("&Lune"));
    QObject::connect(moon->addAction(QStringLiteral("&Phase")), &QAction::triggered, mdi, [mdi] {
        QMdiSubWindow* sub = mdi->addSubWindow(new Canvas);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        sub->resize(ChildClient.grownBy(sub->contentsMargins()));
    });
    bar->addMenu(QStringLiteral("&Planètes"))->addAction(QStringLiteral("&Jupiter"));
    QMenu* windows = bar->addMenu(QStringLiteral("Fe&nètres"));
    windows->addAction(QStringLiteral("&Cascade"));
    QMenu* tile = windows->addMenu(QStringLiteral("&Tile"));
    tile->addAction(QStringLiteral("Horizontal"));
    tile->addAction(QStringLiteral("Vertical"));

    window.resize(MainClient.width(), MainClient.height() + bar->sizeHint().height());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    window.move(available.center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
