// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text that Qt's standard dialogs show the user is French: the save
// dialog of a picture, the print dialog with its options and the printer's
// properties, and a warning. A text that neither Qt's catalogue nor the
// program's own translates is caught as Qt looks it up.
#include "PictureWindow.h"
#include "QtTranslation.h"
#include "UiTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Consulted after every catalogue (installed first, asked last): what it is
// asked for, no catalogue had.
class Untranslated : public QTranslator {
public:
    // Keeps one line per lookup, context then source then any disambiguation, as in "QFileDialog |
    // Save". The null string returned means no translation, so Qt falls back to the English source
    // and the dialog still works while the test learns of the gap.
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        // Asked of every catalogue when one is installed, never shown.
        if (source && *source && qstrcmp(source, "QT_LAYOUT_DIRECTION") != 0)
            asked.insert(std::string(context) + " | " + source + (disambiguation ? " | " : "")
                + (disambiguation ? disambiguation : ""));
        return {};
    }
    // A QTranslator with no file loaded counts as empty; this one answers from code, so it has to
    // say that it is not.
    bool isEmpty() const override { return false; }
    // Mutable because translate() is const. The set holds a text once however often it is asked
    // for.
    mutable std::set<std::string> asked;
};

class FrenchDialogs : public testing::Test, public UiFixture {
protected:
    FrenchDialogs()
    {
        // Qt asks the translator installed last first: qtbase, then the additions, then this
        // recorder. The UiFixture base, with its main window, is already built by now.
        QCoreApplication::installTranslator(&untranslated);
        additions = Ui::InstallQtFrenchAdditions(*qApp);
        qtbase = Ui::InstallQtFrenchTranslation(*qApp);
        EXPECT_NE(additions, nullptr);
        EXPECT_NE(qtbase, nullptr) << "qtbase_fr not found (package qt6-translations-l10n)";
        // Until both catalogues were in place, lookups made during installation could reach the
        // recorder; only those made by the test itself must count.
        untranslated.asked.clear();
    }
    ~FrenchDialogs() override
    {
        // The constructor's expectations do not stop it, so either catalogue may be null here. The
        // cast gives the list a single element type.
        for (QTranslator* t : { qtbase, additions, static_cast<QTranslator*>(&untranslated) })
            if (t)
                QCoreApplication::removeTranslator(t);
        delete qtbase;
        delete additions;
    }

    // The texts shown, without the marks of their access keys.
    static QStringList Texts(const QWidget* dialog)
    {
        QStringList texts;
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
            if (b->isVisible())
                texts << b->text() << b->toolTip();
        for (const QLabel* l : dialog->findChildren<QLabel*>())
            if (l->isVisible())
                texts << l->text();
        texts.removeAll(QString());
        // "&Options >>" becomes "Options >>", so expected texts do not depend on which letter is
        // the access key.
        return texts.replaceInStrings(QStringLiteral("&"), QString());
    }

    Untranslated untranslated;
    QTranslator* additions = nullptr;
    QTranslator* qtbase = nullptr;
};

} // namespace

TEST_F(FrenchDialogs, TheSaveDialogOfAPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("lunes"));
    QFile png(dir.filePath("lune.png"));
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    png.write("x");
    png.close();

    WhileShown([&] { Ui::PictureWindow::PictureDialog().ask(main.get(), dir.filePath("janvier.png")); },
        [](QDialog* dialog) {
            // The list in its details, once the folder is read and sorted,
            // folders first: the model lists the entries in the order the
            // file system gives them (tmpfs: newest first) and sorts them
            // later, from its event loop.
            auto* list = dialog->findChild<QTreeView*>("treeView");
            ASSERT_NE(list, nullptr);
            dialog->findChild<QAbstractButton*>("detailModeButton")->click();
            QAbstractItemModel* model = list->model();
            auto folder = [&] { return model->index(0, 0, list->rootIndex()); };
            auto shown = [&] {
                return model->rowCount(list->rootIndex()) == 2 && folder().siblingAtColumn(2).data().isValid()
                    && folder().data().toString() == "lunes";
            };
            ASSERT_TRUE(QTest::qWaitFor(shown)) << "first row: " << qPrintable(folder().data().toString());
            QStringList headers;
            for (int c = 0; c < model->columnCount(); ++c)
                headers << model->headerData(c, Qt::Horizontal).toString();
            EXPECT_EQ(headers,
                QStringList({ "Nom", "Taille", "Type", QString::fromUtf8("Dernière modification") }));
            EXPECT_EQ(folder().data().toString(), "lunes");
            EXPECT_EQ(folder().siblingAtColumn(2).data().toString(), "Dossier");
            const QStringList texts = Texts(dialog);
            for (const char* text : { "Enregistrer", "Annuler", "Nom de fichier :", "Fichiers de type :" })
                EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
        });
    EXPECT_TRUE(untranslated.asked.empty()) << *untranslated.asked.begin();
}

TEST_F(FrenchDialogs, ThePrintDialogWithItsOptionsAndThePrintersProperties)
{
    Ui::ToolWindow* calendar = open("calendrier");
    press(calendar);
    WhileShown([&] { press(calendar, "cmdImprimer"); },
        [this](QDialog* print) {
            // Found by its text, mark included; the ">>" means that the options are still folded.
            QAbstractButton* options = nullptr;
            for (QAbstractButton* button : print->findChildren<QAbstractButton*>())
                if (button->text() == QStringLiteral("&Options >>"))
                    options = button;
            ASSERT_NE(options, nullptr);
            options->click();
            // Texts() counts visible widgets only, so these checks must follow the click that
            // unfolds the options.
            EXPECT_TRUE(Texts(print).contains(QStringLiteral("Options <<")));
            EXPECT_TRUE(Texts(print).contains(QStringLiteral("Imprimer tout")));
            // A second modal dialog over the first: the inner call rejects the properties, then
            // the outer one rejects the print dialog.
            WhileShown([&] { print->findChild<QAbstractButton*>("properties")->click(); },
                [](QDialog* properties) {
                    EXPECT_EQ(properties->windowTitle(), QString::fromUtf8("Propriétés de l'imprimante"));
                    EXPECT_TRUE(Texts(properties).contains(QStringLiteral("Paysage")));
                });
        });
    EXPECT_TRUE(untranslated.asked.empty()) << *untranslated.asked.begin();
}

TEST_F(FrenchDialogs, AWarning)
{
    WhileShown(
        [&] { QMessageBox::warning(main.get(), QStringLiteral("Caelix"), QStringLiteral("« Année » : …")); },
        [](QDialog* box) { EXPECT_TRUE(Texts(box).contains(QStringLiteral("OK"))); });
    EXPECT_TRUE(untranslated.asked.empty()) << *untranslated.asked.begin();
}
