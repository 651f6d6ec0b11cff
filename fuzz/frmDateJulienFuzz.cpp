// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The press of "Convertir" on "Date -> Jour Julien" with random field texts
// in a random locale.
//
// What must hold: a press either writes into txtJulien exactly what the
// window's press model gives for the same texts in the locale of the moment,
// with no warning; or shows one warning naming the field the model refuses
// (the first in the order of reading) and leaves txtJulien as it was. What it
// writes reads back through ReadLocaleNumber, in the same locale, as a number
// that is written again as the same text.
#include "WindowFuzzSupport.h"

#include "DateJulienPress.h"
#include "LocaleNumbers.h"

#include <optional>

using namespace WindowFuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ui::ToolWindow* window = FreshWindow("datejj", "frmDateJulien");
    FuzzedDataProvider input(data, size);
    const QLocale locale = UseLocale(input);
    const QStringList fields
        = FillFields(window, input, { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" });
    const QString before = Texts(window, { "txtJulien" })[0];

    const Expected expected
        = ExpectedOf(Ui::PressDateJulien({ fields[0], fields[1], fields[2], fields[3], fields[4] }, locale),
            [](const Ui::DateJulienResult& r) { return QStringList { r.txtJulien }; });

    Press(window);
    const QStringList warnings = TakeWarnings();
    const QString after = Texts(window, { "txtJulien" })[0];
    Check(window, expected, warnings, fields, { before }, { after });
    if (!expected.refusedField) {
        const std::optional<double> back = Ui::ReadLocaleNumber(after, locale);
        if (!back || Ui::LocaleNumberText(*back, locale) != after)
            Fail("the Julian Day written does not read back", fields, { after });
    }
    return 0;
}
