// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ObserverControls.h"

#include "ObserverPlaceFields.h"
#include "OptionGroup.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace Ui {

namespace {

// Searches direct children only, so the constructor's initializers must find the option buttons
// before GroupOptions moves them into the group. A missing name or another type gives null, caught
// only where assertions are compiled in.
template <typename T> T* Child(QWidget* window, const char* name)
{
    T* widget = window->findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(widget, "ObserverControls", name);
    return widget;
}

} // namespace

ObserverControls::ObserverControls(QWidget* window, std::optional<NamedPlace> zonePlace)
    : QObject(window)
    , optTU(Child<QRadioButton>(window, "optTU"))
    , optLocale(Child<QRadioButton>(window, "optLocale"))
    , txtLatitude(Child<QLineEdit>(window, "txtLatitude"))
    , txtLongitude(Child<QLineEdit>(window, "txtLongitude"))
    , lblLieu(Child<QLabel>(window, "lblLieu"))
    , zonePlace_(std::move(zonePlace))
{
    GroupOptions(window, "grpHeures", QStringLiteral("Heures"), { optTU, optLocale });
    optTU->setChecked(true);
    // One button is enough to watch: the two exclude each other, so each switch toggles optLocale
    // exactly once.
    connect(optLocale, &QRadioButton::toggled, this, &ObserverControls::hoursChanged);
    if (zonePlace_) {
        // The filled-in text is kept because later comparisons are made on text, not on
        // coordinates.
        zoneLatitude_ = LatitudeText(zonePlace_->place.latitude);
        zoneLongitude_ = LongitudeText(zonePlace_->place.longitude);
        txtLatitude->setText(zoneLatitude_);
        txtLongitude->setText(zoneLongitude_);
    }
    // The place's name follows what the fields hold.
    for (QLineEdit* field : { txtLatitude, txtLongitude })
        connect(field, &QLineEdit::textChanged, this, &ObserverControls::namePlace);
    // The fields were filled before the connections, so the first name has to be set here.
    namePlace();
}

HoursZone ObserverControls::hours() const
{
    return optLocale->isChecked() ? SystemLocalHours() : HoursZone {};
}

std::optional<NamedPlace> ObserverControls::named(const std::optional<Almanac::ObserverPlace>& place) const
{
    if (!place)
        return std::nullopt;
    // Both fields must match exactly: the same place typed with an extra space counts as another,
    // and goes unnamed.
    const bool zone
        = zonePlace_ && txtLatitude->text() == zoneLatitude_ && txtLongitude->text() == zoneLongitude_;
    return NamedPlace { *place, zone ? zonePlace_->name : QString() };
}

void ObserverControls::namePlace()
{
    // Retyping the zone's exact text brings its name back. Fields holding only spaces count as
    // empty; a single filled field gives « lieu saisi ».
    if (zonePlace_ && txtLatitude->text() == zoneLatitude_ && txtLongitude->text() == zoneLongitude_)
        lblLieu->setText(zonePlace_->name);
    else if (txtLatitude->text().trimmed().isEmpty() && txtLongitude->text().trimmed().isEmpty())
        lblLieu->setText(QString::fromUtf8("lieu non indiqué"));
    else
        lblLieu->setText(QStringLiteral("lieu saisi"));
}

} // namespace Ui
