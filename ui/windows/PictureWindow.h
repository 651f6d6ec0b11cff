// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A tool window that saves and prints the picture it shows (the lunar
// calendar, the satellites' paths): « Enregistrer l'image… » (cmdEnregistrer)
// and « Imprimer… » (cmdImprimer) of its control table, greyed until a press
// has given it a picture, after « Quitter » in the tab order; the save dialog
// and the print dialog; the warnings of a file not saved and of a print that
// failed.
//
// Every file of the window is named « tool-dates.ext » (calendrier-lunaire-
// 2024-02.png, trajectoires-2001-01-01-au-2001-03-03.csv) in the folder of
// the last file saved during the run, the home folder at first: the save
// dialogs propose it, and the print dialog for a print into a file. A save
// dialog opens again after a name that could not be saved, with that name in
// the folder last saved to. The print dialog starts from an A4 page with the
// pictures' margins and offers the range of the picture's pages.
#pragma once

#include "Picture.h"
#include "SaveDialog.h"
#include "ToolWindow.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace Ui {

class PictureWindow : public ToolWindow {
    Q_OBJECT

public:
    // What the window's files and print jobs are called.
    struct Naming {
        const char* fileStem; // the tool in a file's name: "calendrier-lunaire"
        const char* printTitle; // the print dialog's title
    };

    // The picture saved and printed; none before the first press.
    const Picture* picture() const { return picture_.get(); }

    // « Enregistrer l'image… » once the name is chosen: the picture into
    // `fileName`, in the format its extension names. A name refused or a file
    // not saved gives a warning naming it, with the system's reason. Returns
    // whether the file was saved.
    bool savePicture(const QString& fileName);

    // « Imprimer… » once the printer is chosen: the pages of its page range,
    // all of them when it has none. Returns whether the pages were printed; a
    // warning says when they were not. A print into a PDF file is saved as a
    // picture is, whole or not at all, with the same warnings.
    bool printPicture(QPrinter& printer);

    // The name a save dialog proposes for the picture shown: the tool and
    // its dates, with `extension`, in the folder last saved to.
    QString suggestedFileName(const QString& extension = QStringLiteral("png")) const;

    // The save dialog of « Enregistrer l'image… ».
    static const SaveDialog& PictureDialog();

    // Who asks for a file's name in the window's save dialogs: `dialog`
    // itself, from `suggested`, unless a test answers instead (an empty
    // asker puts the dialogs back).
    using FileNameAsker
        = std::function<QString(QWidget* parent, const SaveDialog& dialog, const QString& suggested)>;
    static void SetFileNameAsker(FileNameAsker asker);

    // A date for a file's name: 2024-02, 2001-01-01 (day 0: none); the year
    // astronomical, as typed.
    static QString FileDate(int year, int month, int day = 0);

protected:
    PictureWindow(const Kind& kind, std::span<const ControlSpec> layout, const Naming& naming,
        QWidget* parent = nullptr);

    // As ToolWindow::setFields, with the two buttons after « Quitter ».
    void setFields(std::initializer_list<QLineEdit*> inputs, std::initializer_list<QLineEdit*> results);

    // The picture of an accepted press, and the dates it shows as a file's
    // name gives them ("2024-02"; "2001-01-01-au-2001-03-03"). The buttons
    // can be pressed from then on.
    void setPicture(std::unique_ptr<const Picture> picture, const QString& dates);
    // Called before the picture is saved or printed: a window whose press
    // gives the rest of its picture later (a year's months after the first)
    // sets it whole here.
    virtual void completePicture() { }

    // A button of another export of the same press (« Exporter les
    // phases… »): greyed, and pressable once there is a picture, as the two.
    void addExportButton(QPushButton* button);

    // Saves a file of another export: `write` writes it (WholeFile::Save, for
    // it to appear whole or not at all) and returns the warning to show,
    // nothing once saved. The warning is shown, the folder remembered.
    // Returns whether the file was saved.
    using FileWriter = std::function<std::optional<QString>(const QString& fileName)>;
    bool saveFile(const QString& fileName, const FileWriter& write);

    // Asks for a file's name in `dialog`, from the name of the window's files
    // with `extension`, then saves with `save` (which warns), until a name is
    // saved or the user cancels. After a name that could not be saved, the
    // dialog opens again with that name in the folder last saved to.
    void askUntilSaved(
        const SaveDialog& dialog, const QString& extension, const std::function<bool(const QString&)>& save);

private:
    void chooseFileAndSave();
    void choosePrinterAndPrint();

    Naming naming_;
    QPushButton* cmdEnregistrer;
    QPushButton* cmdImprimer;
    std::vector<QPushButton*> exportButtons_;
    std::unique_ptr<const Picture> picture_;
    QString dates_;
};

} // namespace Ui
