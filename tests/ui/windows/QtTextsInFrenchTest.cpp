// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts that Qt itself shows (a field's context menu, a tool window's
// system menu) are French once the program has installed Qt's French
// translation, whatever the locale, and a field selected by a right click
// offers to cut and copy its text.
#include "QtTranslation.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The captions of a menu's entries, each without its shortcut.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << action->text().section(QLatin1Char('\t'), 0, 0);
    return captions;
}

const QAction* Entry(const QMenu* menu, const QString& caption)
{
    for (const QAction* action : menu->actions())
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    ADD_FAILURE() << "no entry " << caption.toStdString();
    return nullptr;
}

// Installed before the main window exists, as the program does at start.
class InstalledTranslation {
public:
    InstalledTranslation()
        : translator_(Ui::InstallQtFrenchTranslation(*qApp))
    {
        EXPECT_NE(translator_, nullptr) << "qtbase_fr not found (package qt6-translations-l10n)";
    }
    ~InstalledTranslation()
    {
        if (translator_)
            QCoreApplication::removeTranslator(translator_);
        delete translator_;
    }

private:
    QTranslator* translator_;
};

class FrenchQtTexts : public testing::Test, public InstalledTranslation, public UiFixture { };

// Opens the field's context menu as a right click does on X11: the press
// gives the field the focus, then the menu opens before the release.
QMenu* RightClick(QLineEdit* field)
{
    const QPoint at = field->rect().center();
    QTest::mousePress(field, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr);
    return menu;
}

const QStringList FieldMenu = { "&Annuler", "&Rétablir", "", "Co&uper", "Cop&ier", "Co&ller", "Supprimer", "",
    QString::fromUtf8("Tout sélectionner") };

} // namespace

TEST(QtTranslation, AMissingFileInstallsNothingAndQtStaysInEnglish)
{
    EXPECT_EQ(Ui::InstallQtFrenchTranslation(*qApp, QStringLiteral("/nonexistent")), nullptr);
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy"), "&Copy");
}

TEST_F(FrenchQtTexts, RightClickOnAnUnfocusedFieldSelectsItAndOffersCutAndCopy)
{
    main->findChild<QAction*>("datejj")->trigger();
    QWidget* window = main->mdiArea()->activeSubWindow()->widget();
    QLineEdit* year = child(window, "txtAnnee");
    ASSERT_FALSE(year->hasFocus());

    QMenu* menu = RightClick(year);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(menu), FieldMenu);
    EXPECT_TRUE(year->hasFocus());
    EXPECT_EQ(year->selectedText(), "2001");
    EXPECT_TRUE(Entry(menu, "Co&uper")->isEnabled());
    EXPECT_TRUE(Entry(menu, "Cop&ier")->isEnabled());
    EXPECT_TRUE(Entry(menu, "Supprimer")->isEnabled());
    menu->close();
    QTest::mouseRelease(year, Qt::RightButton);

    // A read-only result field shows the same French entries; there is
    // nothing to cut in it.
    press(window);
    QLineEdit* result = child(window, "txtJulien");
    menu = RightClick(result);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Captions(menu).contains("Cop&ier"));
    EXPECT_FALSE(Captions(menu).contains("&Copy"));
    menu->close();
    QTest::mouseRelease(result, Qt::RightButton);
}

TEST_F(FrenchQtTexts, EveryToolWindowHasAFrenchSystemMenu)
{
    const QStringList expected = { "&Restaurer", QString::fromUtf8("&Déplacer"), "&Taille",
        QString::fromUtf8("Réd&uire"), "A&grandir", "&Laisser au premier plan", "", "&Fermer" };
    for (const char* item : { "datejj", "jjdate", "nbjours", "datenbj", "phase", "jupiter" }) {
        SCOPED_TRACE(item);
        main->findChild<QAction*>(item)->trigger();
        QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        ASSERT_NE(sub->systemMenu(), nullptr);
        EXPECT_EQ(Captions(sub->systemMenu()), expected);
    }
}
