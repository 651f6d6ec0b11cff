// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What "Date -> Jour Julien" writes, in the user's locale, reads back in
// "Jour Julien -> Date": ASCII digits, the locale's decimal separator and
// nothing else from the locale, so that neither digit grouping, native digits
// nor a minus sign of several characters can get in the way.
//
// The locale is set two ways: as Qt's default locale, for a table of
// locales in one run; and from the environment (LANG, LC_ALL), as a user's
// session sets it, which also sets the C library's locale: ctest runs the
// UserLocale test once for each locale of the table that way.
#include "LocaleGuard.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <clocale>

namespace {

// A date and time typed into "Date -> Jour Julien", the Julian Day it gives
// (with "." for the locale's separator) and the date and time shown by
// "Jour Julien -> Date" for it.
struct Sample {
    const char* typed[5]; // day, month, year, hour, minute
    const char* julianDay;
    const char* shown[5]; // day, month, year, hour, minute
};

const Sample Samples[] = {
    { { "10", "4", "2001", "14", "30" }, "2452010.10416667", { " 10", " 4", " 2001", " 14", " 30" } },
    // Before the reform the date comes back in the Julian calendar.
    { { "1", "1", "-4713", "6", "0" }, "-327.25", { " 8", " 2", "-4713", " 6", " 0" } },
    { { "7", "3", "2001", "12", "0" }, "2451976", { " 7", " 3", " 2001", " 12", " 0" } },
};

const char* const Inputs[] = { "txtJour", "txtMois", "txtAnnee", "txtHeure", "txtMinute" };

class RoundTrip : public UiFixture {
public:
    RoundTrip()
    {
        main->findChild<QAction*>("datejj")->trigger();
        dateToJulianDay = main->findChild<Ui::ToolWindow*>("frmDateJulien");
        main->findChild<QAction*>("jjdate")->trigger();
        julianDayToDate = main->findChild<Ui::ToolWindow*>("frmJulienDate");
    }

    // The text that "Date -> Jour Julien" writes for the sample.
    QString write(const Sample& sample)
    {
        main->mdiArea()->setActiveSubWindow(dateToJulianDay->subWindow());
        for (int i = 0; i < 5; ++i)
            child(dateToJulianDay, Inputs[i])->setText(QString::fromUtf8(sample.typed[i]));
        press(dateToJulianDay);
        return text(dateToJulianDay, "txtJulien");
    }

    // The date and time that "Jour Julien -> Date" shows for the text.
    QStringList read(const QString& julianDay)
    {
        main->mdiArea()->setActiveSubWindow(julianDayToDate->subWindow());
        child(julianDayToDate, "txtJulien")->setText(julianDay);
        press(julianDayToDate);
        QStringList shown;
        for (const char* field : Inputs)
            shown << text(julianDayToDate, field);
        return shown;
    }

    // Checks both directions for every sample in the current default locale.
    void checkSamples(const QLocale& locale)
    {
        for (const Sample& sample : Samples) {
            SCOPED_TRACE(sample.julianDay);
            const QString expected
                = QString::fromLatin1(sample.julianDay).replace(u'.', locale.decimalPoint());
            const QString written = write(sample);
            EXPECT_EQ(written, expected);
            QStringList shown;
            for (const char* s : sample.shown)
                shown << QString::fromLatin1(s);
            EXPECT_EQ(read(written), shown);
            // The locale's own writing of the number, native digits and
            // minus sign included (without groups), reads the same.
            QLocale native = locale;
            native.setNumberOptions(QLocale::OmitGroupSeparator);
            const QString nativeText
                = native.toString(QString::fromLatin1(sample.julianDay).toDouble(), 'f', 8);
            EXPECT_EQ(read(nativeText), shown) << nativeText.toStdString();
        }
        EXPECT_EQ(warnings, QStringList());
    }

    Ui::ToolWindow* dateToJulianDay = nullptr;
    Ui::ToolWindow* julianDayToDate = nullptr;
};

class LocaleRoundTrip : public testing::Test, public RoundTrip { };
class UserLocale : public testing::Test, public RoundTrip { };

} // namespace

TEST_F(LocaleRoundTrip, EveryLocaleOfTheTable)
{
    // Comma and point, groups by three (with a point, a comma, a narrow
    // no-break space, an apostrophe) and by lakh, native digits, and minus
    // signs of two characters.
    for (const char* name :
        { "fr_FR", "fr_CH", "en_US", "de_DE", "de_CH", "ar_EG", "fa_IR", "hi_IN", "bn_BD", "C" }) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        LocaleGuard guard(locale);
        checkSamples(locale);
    }
}

TEST_F(UserLocale, FromTheEnvironment)
{
    // Under ctest's per-locale runs LC_ALL names the locale; Qt and, where
    // the locale is installed, the C library must both have taken it up.
    const QByteArray session = qgetenv("LC_ALL");
    if (!session.isEmpty()) {
        const QByteArray name = session.left(session.indexOf('.'));
        EXPECT_EQ(QLocale::system().name().toLatin1(), name);
        const char* c = std::setlocale(LC_NUMERIC, nullptr);
        if (std::string(c).rfind(name.constData(), 0) != 0)
            std::fprintf(
                stderr, "note: the C library has no locale %s here (it uses %s)\n", session.constData(), c);
    }
    checkSamples(QLocale());
}
