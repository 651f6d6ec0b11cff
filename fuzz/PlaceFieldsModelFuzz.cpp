// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fields « Latitude » and « Longitude » read on arbitrary texts, in the
// input's locale.
//
// What must hold for any two texts:
// - both blank: no place; otherwise either a place within -90..90 and
//   -180..180 degrees, finite, or the refusal of one field;
// - each field reads alone: the latitude refused, or read, as it is with a
//   longitude of 0, and the longitude likewise with a latitude of 0; the
//   latitude is the field refused when both are bad;
// - blanks around a text change nothing;
// - the texts the fields are given for a place (LatitudeText,
//   LongitudeText) read back to that place within half a minute of arc.
#include "ModelFuzzSupport.h"

#include "ObserverPlaceFields.h"

using namespace ModelFuzz;

namespace {

using Place = std::optional<Almanac::ObserverPlace>;

const Place* PlaceOf(const Ui::Outcome<Place>& outcome)
{
    return std::get_if<Place>(&outcome);
}

bool Same(const Ui::Outcome<Place>& a, const Ui::Outcome<Place>& b)
{
    const Place *pa = PlaceOf(a), *pb = PlaceOf(b);
    if (!pa || !pb)
        return !pa && !pb && std::strcmp(RefusedField(a), RefusedField(b)) == 0;
    if (!*pa || !*pb)
        return pa->has_value() == pb->has_value();
    return (*pa)->latitude == (*pb)->latitude && (*pa)->longitude == (*pb)->longitude;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const QLocale& locale = input.locale();
    const QString latitude = input.field(), longitude = input.field();
    const QStringList typed { latitude, longitude };
    const QString zero = QStringLiteral("0");

    const Ui::Outcome<Place> outcome = Ui::ReadPlaceFields(latitude, longitude, locale);
    const bool blank = latitude.trimmed().isEmpty() && longitude.trimmed().isEmpty();
    const Ui::Outcome<Place> latitudeAlone = Ui::ReadPlaceFields(latitude, zero, locale);
    const Ui::Outcome<Place> longitudeAlone = Ui::ReadPlaceFields(zero, longitude, locale);
    if (blank) {
        if (!PlaceOf(outcome) || *PlaceOf(outcome))
            Fail("two blank fields give a place or a refusal", typed);
    } else if (const Place* place = PlaceOf(outcome)) {
        if (!*place)
            Fail("a field typed gives no place", typed);
        const double lat = (*place)->latitude, lon = (*place)->longitude;
        if (!(std::fabs(lat) <= 90.0) || !(std::fabs(lon) <= 180.0))
            Fail("a place beyond the globe", typed, { Number(lat), Number(lon) });
        if (!PlaceOf(latitudeAlone) || (*PlaceOf(latitudeAlone))->latitude != lat || !PlaceOf(longitudeAlone)
            || (*PlaceOf(longitudeAlone))->longitude != lon)
            Fail("a field reads otherwise beside another text", typed);
        const Ui::Outcome<Place> back
            = Ui::ReadPlaceFields(Ui::LatitudeText(lat), Ui::LongitudeText(lon), locale);
        const Place* again = PlaceOf(back);
        if (!again || !*again || std::fabs((*again)->latitude - lat) > 1.0 / 120.0 + 1e-9
            || std::fabs((*again)->longitude - lon) > 1.0 / 120.0 + 1e-9)
            Fail("the fields' texts of the place do not read back", typed,
                { Ui::LatitudeText(lat), Ui::LongitudeText(lon) });
    } else {
        const char* refused = RefusedField(outcome);
        const char* expected = PlaceOf(latitudeAlone) ? "txtLongitude" : "txtLatitude";
        if (std::strcmp(refused, expected) != 0)
            Fail("the refused field is not the first bad one", typed, { QString::fromUtf8(refused) });
        if (PlaceOf(longitudeAlone) && PlaceOf(latitudeAlone))
            Fail("two fields good alone refused together", typed);
    }
    const QString spaces = QStringLiteral("  \t");
    if (!Same(outcome, Ui::ReadPlaceFields(spaces + latitude + spaces, longitude + spaces, locale)))
        Fail("blanks around a field change the outcome", typed);
    return 0;
}
