// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frmAbout.h"

#include "CaelixVersion.h"
#include "ControlTable.h"
#include "Look.h"
#include "Twips.h"

#include <QPainter>
#include <QPushButton>

namespace Ui {

namespace {

// Client area, twips.
constexpr int ClientWidth = 5730;
constexpr int ClientHeight = 2955;

const ControlSpec Layout[] = {
    { "cmdOK", ControlKind::Button, "OK", 4320, 2520, 1260, 345 },
    { "picIcon", ControlKind::Picture, ":/icons/caelix.png", 240, 240, 540, 540 },
    { "lblTitle", ControlKind::Label, "", 1050, 240, 1245, 465 },
    { "lblVersion", ControlKind::Label, "", 1050, 780, 3885, 225 },
    { "lblDescription", ControlKind::Label, "Visualisation des phases de la Lune", 1080, 1245, 3885, 330 },
    { "Label1", ControlKind::Label, "Conversion de dates", 1080, 1560, 3885, 330 },
    { "Label2", ControlKind::Label, "Position des satellites de Jupiter", 1080, 1890, 3885, 330 },
};

// The etched separator above the button: a grey line of one pixel over a
// white line of two, from (left, top) to the right end, in twips.
struct SeparatorLine {
    int left, top, right;
    int pixels;
    QColor colour;
};
const SeparatorLine Separator[] = {
    { 90, 2445, 5654, 1, QColor(128, 128, 128) },
    { 105, 2460, 5654, 2, QColor(255, 255, 255) },
};

constexpr int TitlePointSize = 12;

} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setSizeGripEnabled(false);
    setFixedSize(Ui::Twips::ToPixels(ClientWidth), Ui::Twips::ToPixels(ClientHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Ui::Look::Background);
    setPalette(palette);

    // The button comes first: it is first in the tab order and the only
    // control that takes the focus.
    Ui::BuildControls(this, Layout);
    auto* cmdOK = findChild<QPushButton*>(QStringLiteral("cmdOK"));
    // The default button takes Enter; Escape closes a dialog as well.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdOK->setFocus(Qt::OtherFocusReason);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* lblTitle = findChild<QLabel*>(QStringLiteral("lblTitle"));
    auto* lblVersion = findChild<QLabel*>(QStringLiteral("lblVersion"));
    // Asked for by name; where the font is missing fontconfig gives the
    // default sans-serif in its place.
    QFont titleFont(QStringLiteral("MS Sans Serif"), TitlePointSize, QFont::Bold);
    titleFont.setStyleHint(QFont::SansSerif);
    lblTitle->setFont(titleFont);

    const QString title = QStringLiteral(CAELIX_TITLE);
    setWindowTitle(QStringLiteral("À propos de ") + title);
    lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                            .arg(CAELIX_VERSION_MAJOR)
                            .arg(CAELIX_VERSION_MINOR)
                            .arg(CAELIX_VERSION_PATCH));
    lblTitle->setText(title);
}

void frmAbout::Show(QWidget* owner)
{
    // exec() blocks the owner and every other window of the program until the
    // box is closed; QDialog places it centred on its owner.
    (new frmAbout(owner))->exec();
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    for (const SeparatorLine& line : Separator) {
        const int left = Ui::Twips::ToPixels(line.left);
        painter.fillRect(left, Ui::Twips::ToPixels(line.top), Ui::Twips::ToPixels(line.right) - left,
            line.pixels, line.colour);
    }
}

} // namespace Ui
