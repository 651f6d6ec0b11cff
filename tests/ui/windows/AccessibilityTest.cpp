// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader learns of the windows, through Qt's accessibility
// interfaces: the words of the two drawings, and the label of every field.
#include "PictureWindow.h"
#include "UiTestSupport.h"

#include "Data.h"
#include "JulianDay.h"
#include "MoonAtInstant.h"
#include "SatellitesAtInstant.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Drives tool windows as a user would, through menu items, typed fields and presses, then reads
// back through QAccessible what a screen reader would get. The two drawing tests find a picture by
// its accessible name and compare its description, after each row of one shared table of dates,
// with text built from the program's own computation; each ends with a date whose result is
// written out by hand. The field and option tests compare relations, parents and names with tables
// of expected captions. The last test walks the save dialog's list while a message handler
// collects what Qt writes.
class Accessibility : public testing::Test, public UiFixture {
protected:
    // The image named `name` among the accessible children of `window`.
    static QAccessibleInterface* Image(QWidget* window, const QString& name)
    {
        // Only direct children of the window are searched. A null interface for the window skips
        // the loop and ends in the same failure as a name that is not found.
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; client && i < client->childCount(); ++i) {
            QAccessibleInterface* child = client->child(i);
            if (child && child->role() == QAccessible::Graphic && child->text(QAccessible::Name) == name)
                return child;
        }
        // ADD_FAILURE records the failure and lets the function go on to return a value, which an
        // ASSERT macro could not do here.
        ADD_FAILURE() << "no image " << name.toStdString();
        return nullptr;
    }
    static QString Description(QAccessibleInterface* image)
    {
        // A missing image gives an empty text, so the caller's comparison fails instead of
        // dereferencing null.
        return image ? image->text(QAccessible::Description) : QString();
    }
};

// One moment as the texts typed into the fields. The expected values come from the same texts
// through instant(), so the window and the check cannot drift apart. atoi reports no error, so
// each text must be a plain integer that fits 16 bits.
struct Typed {
    const char *day, *month, *year, *hour, *minute;
    Almanac::Instant instant() const
    {
        // The order turns round here: the texts run day, month, year, but the braces are filled
        // year first. { "8", "4", "2001", "3", "22" } becomes { 2001, 4, 8, 3, 22 }.
        return { static_cast<std::int16_t>(std::atoi(year)), static_cast<std::int16_t>(std::atoi(month)),
            static_cast<std::int16_t>(std::atoi(day)), static_cast<std::int16_t>(std::atoi(hour)),
            static_cast<std::int16_t>(std::atoi(minute)) };
    }
};

// Both drawing tests press these rows one after another in a single window, so each row also
// checks that the description of the row before is replaced.
const Typed Dates[] = {
    { "10", "4", "2001", "0", "0" }, // waning, the new moon comes first
    { "1", "1", "2001", "0", "0" }, // waxing
    { "8", "4", "2001", "3", "22" }, // about full
    { "16", "12", "1992", "0", "0" },
    { "1", "1", "2000", "12", "0" },
    { "24", "6", "1850", "21", "45" },
};

} // namespace

TEST_F(Accessibility, TheMoonDrawingSaysTheFractionLitAndTheSideOfEachPress)
{
    Ui::ToolWindow* window = open("phase");
    EXPECT_NE(Image(window, QString::fromUtf8("Photographie de la pleine Lune")), nullptr);
    QAccessibleInterface* drawing = Image(window, QStringLiteral("Dessin de la phase"));
    // This must be read before the first press, while nothing has been drawn.
    EXPECT_EQ(Description(drawing), QString::fromUtf8("pas encore de tracé"));
    for (const Typed& t : Dates) {
        SCOPED_TRACE(std::string(t.day) + "/" + t.month + "/" + t.year);
        typeDateAndTime(window, t.day, t.month, t.year, t.hour, t.minute);
        press(window);
        const Almanac::MoonAt moon = Almanac::ComputeMoonAt(t.instant());
        // The percentage is rounded to a whole number before it is formatted, so 0.956 gives "96"
        // with no decimals. When the new moon comes before the next full moon the lit part is
        // shrinking, hence "décroissante".
        const QString expected
            = QString::fromUtf8("Lune éclairée à %1 %, %2")
                  .arg(std::nearbyint(moon.illuminatedFraction * 100.0))
                  .arg(moon.newMoonFirst ? QString::fromUtf8("décroissante") : QStringLiteral("croissante"));
        EXPECT_EQ(Description(Image(window, QStringLiteral("Dessin de la phase"))), expected);
    }
    // 10 April 2001: the Moon past full, lit on the left.
    typeDateAndTime(window, "10", "4", "2001", "0", "0");
    press(window);
    // This reads through the interface fetched before the first press, whereas the loop looks the
    // image up again each time, so the interface must stay valid across presses. The 96 is a
    // literal and does not rest on ComputeMoonAt.
    EXPECT_EQ(Description(drawing), QString::fromUtf8("Lune éclairée à 96 %, décroissante"));
}

TEST_F(Accessibility, TheJupiterChartNamesEachSatelliteFromEastToWest)
{
    Ui::ToolWindow* window = open("jupiter");
    EXPECT_NE(Image(window, QStringLiteral("Image de Jupiter et de ses satellites")), nullptr);
    QAccessibleInterface* chart = Image(window, QStringLiteral("Carte des satellites"));
    EXPECT_EQ(Description(chart), QString::fromUtf8("pas encore de tracé"));
    // Captures are 1 the name, 2 the distance, 3 the side and 4 front or behind; "Io : 3,2 rayons
    // à l'est, devant la planète" gives Io, 3,2, est and devant. Distance and side are optional
    // together. Without the Unicode option \w would match ASCII letters only and stop at the "è"
    // of Ganymède.
    const QRegularExpression part(
        QString::fromUtf8("^(\\w+) : (?:(\\d+,\\d) rayons? à l'(est|ouest), )?(devant|derrière) la planète$"),
        QRegularExpression::UseUnicodePropertiesOption);
    for (const Typed& t : Dates) {
        SCOPED_TRACE(std::string(t.day) + "/" + t.month + "/" + t.year);
        typeDateAndTime(window, t.day, t.month, t.year, t.hour, t.minute);
        press(window);
        const QStringList parts = Description(chart).split(QStringLiteral(" ; "));
        // The loop below indexes parts[0] to parts[3], so a wrong count has to end the test here.
        ASSERT_EQ(parts.size(), 4) << Description(chart).toStdString();

        const Almanac::Instant i = t.instant();
        // The results are read from the shared Proc::Data record, so this call must come before
        // the positions and angles are copied out of it.
        Almanac::ComputeSatellitesAt(
            Proc::JulianDay(i.year, i.month, Proc::FractionalDay(i.day, i.hour, i.minute)));
        const Proc::DataRecord& d = Proc::Data;
        struct Satellite {
            QString name;
            double x, u;
        };
        std::vector<Satellite> satellites
            = { { "Io", *d.SatelliteX1, d.SatelliteAngle1 }, { "Europe", *d.SatelliteX2, d.SatelliteAngle2 },
                  { "Ganymède", *d.SatelliteX3, d.SatelliteAngle3 },
                  { "Callisto", *d.SatelliteX4, d.SatelliteAngle4 } };
        // X grows toward the west.
        std::sort(satellites.begin(), satellites.end(), [](auto& a, auto& b) { return a.x < b.x; });
        // After the ascending sort satellites[k] belongs to parts[k]. With x of 9.1, -5.6, 14.2
        // and -2.0 the order is -5.6, -2.0, 9.1, 14.2: two to the east, then two to the west.
        for (std::size_t k = 0; k < 4; ++k) {
            const QRegularExpressionMatch m = part.match(parts[k]);
            ASSERT_TRUE(m.hasMatch()) << parts[k].toStdString();
            const Satellite& s = satellites[k];
            EXPECT_EQ(m.captured(1), s.name);
            if (m.captured(2).isEmpty()) {
                // The distance may be left out only where it would round to 0,0.
                EXPECT_LT(std::fabs(s.x), 0.05) << parts[k].toStdString();
            } else {
                EXPECT_NEAR(m.captured(2).replace(',', '.').toDouble(), std::fabs(s.x), 0.05);
                EXPECT_EQ(m.captured(3), s.x > 0 ? "ouest" : "est") << parts[k].toStdString();
            }
            // The angle is in degrees and taken as already reduced to one turn: 180 is behind, 0
            // and 300 are in front, and the limits 90 and 270 count as behind.
            const bool behind = s.u >= 90 && s.u <= 270;
            EXPECT_EQ(m.captured(4), behind ? QString::fromUtf8("derrière") : QStringLiteral("devant"));
        }
    }
    // 16 December 1992: Io east of the planet, the three others west of it,
    // all four in front.
    typeDateAndTime(window, "16", "12", "1992", "0", "0");
    press(window);
    EXPECT_TRUE(Description(chart).startsWith(QStringLiteral("Io : "))) << Description(chart).toStdString();
    EXPECT_EQ(Description(chart).count(QStringLiteral("devant la planète")), 4);
}

// Every field is labelled by the nearest caption before it on its row: the
// relation that AT-SPI reports as labelled-by.
TEST_F(Accessibility, EveryFieldIsLabelledByTheCaptionBeforeIt)
{
    // The lists need not name every field, since the loop over all line edits checks the general
    // rule; they fix the exact words for the fields they name. Separators such as "/" and ":" are
    // captions too.
    const std::map<std::string, std::vector<std::pair<const char*, const char*>>> expected = {
        { "datejj",
            { { "txtJour", "Date :" }, { "txtMois", "/" }, { "txtAnnee", "/" },
                { "txtHeure", "Heures (TU) :" }, { "txtMinute", ":" }, { "txtJulien", "Jour Julien :" } } },
        // The day of the week that a conversion writes is no caption.
        { "jjdate",
            { { "txtJulien", "Jour Julien :" }, { "txtJour", "Date :" }, { "txtMois", "/" },
                { "txtAnnee", "/" }, { "txtHeure", "Heures (TU) :" }, { "txtMinute", ":" } } },
        { "nbjours",
            { { "txtJour1", "Première date :" }, { "txtJour2", "Seconde date :" },
                { "txtNbJour", "Nombre de jours :" } } },
        { "datenbj",
            { { "txtJour1", "Date origine :" }, { "txtNbJour", "Nombre de jours :" },
                { "txtJour2", "Date résultat :" }, { "txtAnnee2", "/" } } },
        { "phase", { { "txtJour", "Date :" }, { "txtHeure", "Heures (TU) :" }, { "txtMinute", ":" } } },
        { "jupiter", { { "txtJour", "Date :" }, { "txtHeure", "Heures (TU) :" } } },
        { "calendrier", { { "txtMois", "Mois :" }, { "txtAnnee", "Année :" } } },
        { "trajectoires", { { "txtJour", "Date :" }, { "txtNbJours", "Nombre de jours :" } } },
    };
    for (const auto& [item, fields] : expected) {
        SCOPED_TRACE(item);
        Ui::ToolWindow* window = open(item.c_str());
        // Each field has one label, a caption on its row before it.
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            SCOPED_TRACE(field->objectName().toStdString());
            // The Label flag asks for the objects that label this field, each paired with its
            // relation.
            const auto labels = QAccessible::queryAccessibleInterface(field)->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            auto* label = qobject_cast<QLabel*>(labels[0].first->object());
            ASSERT_NE(label, nullptr);
            EXPECT_FALSE(label->text().isEmpty());
            EXPECT_LT(label->x(), field->x());
            // Two vertical spans overlap when each starts above the other's end. A label from 40
            // to 53 and a field from 37 to 57 share a row, since 40 < 57 and 37 < 53.
            EXPECT_TRUE(label->geometry().top() < field->geometry().bottom()
                && field->geometry().top() < label->geometry().bottom());
            EXPECT_EQ(labels[0].first->text(QAccessible::Name), label->text());
        }
        // The loop above would accept any caption to the left on the row; this one would notice
        // "/" where "Date :" belongs.
        for (auto [name, caption] : fields) {
            const auto labels
                = QAccessible::queryAccessibleInterface(child(window, name))->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1) << name;
            EXPECT_EQ(labels[0].first->text(QAccessible::Name), QString::fromUtf8(caption)) << name;
        }
    }
}

// Each choice of option buttons is a group that a screen reader names as it
// reads the option with the focus: the view of the satellites' paths, the
// month or the year and the hemisphere of the lunar calendar. The options
// keep their places on the window, and one option of a group is chosen at a
// time.
TEST_F(Accessibility, EveryChoiceOfOptionsIsANamedGroup)
{
    struct Row {
        const char* item;
        const char* group;
        std::vector<const char*> options;
        QRect first; // where the first option stands on the window, pixels
    };
    const Row rows[] = {
        { "trajectoires", "Vue", { "optDirecte", "optTelescope" }, QRect(96, 40, 68, 17) },
        { "calendrier", "Mois ou année", { "optMois", "optAnnee" }, QRect(24, 64, 93, 17) },
        { "calendrier", "Hémisphère", { "optNord", "optSud" }, QRect(24, 84, 93, 17) },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.group);
        // The window is taken from the active subwindow, so the trigger must leave it active, also
        // the second time "calendrier" is asked for.
        main->findChild<QAction*>(QLatin1String(row.item))->trigger();
        QWidget* window = main->mdiArea()->activeSubWindow()->widget();
        QAccessibleInterface* group = nullptr;
        for (const char* name : row.options) {
            auto* option = window->findChild<QRadioButton*>(QLatin1String(name));
            ASSERT_NE(option, nullptr) << name;
            QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(option)->parent();
            ASSERT_NE(parent, nullptr) << name;
            EXPECT_EQ(parent->role(), QAccessible::Grouping) << name;
            EXPECT_EQ(parent->text(QAccessible::Name), QString::fromUtf8(row.group)) << name;
            // The link must hold in both directions: indexOfChild gives -1 when the parent does
            // not list the option.
            EXPECT_GE(parent->indexOfChild(QAccessible::queryAccessibleInterface(option)), 0) << name;
            // The group is null for the first option, so the comparison starts with the second.
            if (group) {
                EXPECT_EQ(parent, group) << name;
            }
            group = parent;
            EXPECT_TRUE(option->isVisibleTo(window)) << name;
        }
        auto* first = window->findChild<QRadioButton*>(QLatin1String(row.options[0]));
        auto* second = window->findChild<QRadioButton*>(QLatin1String(row.options[1]));
        // mapTo gives the position relative to the window whatever widget holds the option, so
        // grouping must not move it.
        EXPECT_EQ(QRect(first->mapTo(window, QPoint(0, 0)), first->size()), row.first);
        // Clicking the second and then the first shows the exclusion both ways, whichever option
        // was chosen at the start.
        second->click();
        EXPECT_TRUE(second->isChecked());
        EXPECT_FALSE(first->isChecked());
        first->click();
        EXPECT_FALSE(second->isChecked());
    }
}

namespace {

// The messages Qt writes while it lives, as to standard error.
class MessagesCaught {
public:
    MessagesCaught()
    {
        // The list is set before the handler is installed, so that the first message caught
        // already has somewhere to go.
        caught_ = &messages;
        previous_ = qInstallMessageHandler(Catch);
    }
    ~MessagesCaught()
    {
        // The earlier handler goes back first, and only then is the list let go.
        qInstallMessageHandler(previous_);
        caught_ = nullptr;
    }
    QStringList messages;

private:
    // Qt takes a plain function as handler, so this is static and its state is too. Only one
    // object of the class may therefore live at a time.
    static void Catch(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (caught_)
            caught_->append(message);
        // Messages are passed on as well as kept, so they still appear in the test's output.
        previous_(type, context, message);
    }
    static inline QStringList* caught_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

} // namespace

// The save dialog's list of the folder, as a screen reader walks it: one item
// an entry of the folder shown, named by it, and nothing asked of the list
// (each child, its index) reaches standard error, also in an empty folder.
TEST_F(Accessibility, TheSaveDialogListsTheFolderShownOneItemAnEntry)
{
    QTemporaryDir empty, filled;
    ASSERT_TRUE(QDir(filled.path()).mkdir("lunes"));
    QFile png(filled.filePath("lune.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.close();
    struct Row {
        QString folder;
        QStringList entries;
    };
    // The entries must stand in sorted order, because the names read are sorted before the
    // comparison: "lune.png" precedes "lunes" as "." sorts before "s".
    const Row rows[] = { { empty.path(), {} }, { filled.path(), { "lune.png", "lunes" } } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.folder.toStdString());
        // Made anew for each row and before the dialog opens, so it covers the dialog's whole life
        // and holds nothing from the row before.
        MessagesCaught caught;
        WhileShown(
            [&] {
                Ui::PictureWindow::PictureDialog().ask(main.get(), QDir(row.folder).filePath("janvier.png"));
            },
            [&](QDialog* dialog) {
                auto* list = dialog->findChild<QListView*>("listView");
                // A failed ASSERT leaves only this lambda; the check of the messages after
                // WhileShown still runs.
                ASSERT_NE(list, nullptr);
                const auto listed
                    = [&] { return list->model()->rowCount(list->rootIndex()) == row.entries.size(); };
                // The folder is read in the background, so the rows may arrive after the dialog is
                // shown; waiting runs the event loop until the count fits. For the empty folder
                // the condition can hold at once.
                ASSERT_TRUE(QTest::qWaitFor(listed));
                QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
                ASSERT_NE(access, nullptr);
                EXPECT_EQ(access->role(), QAccessible::List);
                ASSERT_EQ(access->childCount(), row.entries.size());
                QStringList names;
                for (int i = 0; i < access->childCount(); ++i) {
                    QAccessibleInterface* item = access->child(i);
                    ASSERT_NE(item, nullptr) << i;
                    EXPECT_EQ(item->role(), QAccessible::ListItem);
                    EXPECT_EQ(item->parent(), access);
                    // The same item must come back by child, by index and by table cell, so that
                    // each way of walking the list agrees.
                    EXPECT_EQ(access->indexOfChild(item), i);
                    EXPECT_EQ(access->tableInterface()->cellAt(i, 0), item);
                    names << item->text(QAccessible::Name);
                }
                names.sort();
                EXPECT_EQ(names, row.entries);
                // Beyond the rows, nothing, and no message.
                EXPECT_EQ(access->child(access->childCount()), nullptr);
            });
        // Only messages that mention QAccessibleTable count, so an unrelated warning does not fail
        // the test.
        EXPECT_TRUE(caught.messages.filter("QAccessibleTable").isEmpty())
            << caught.messages.join('\n').toStdString();
    }
}
