// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The types and icons of the files a dialog lists, told by their names alone.
// Qt's own guess opens a file whose name does not settle its type and reads
// its first bytes, on the thread that runs the windows: a file of a pseudo
// file system that never ends or never answers (/proc/kmsg, a device)
// would then hold the program for good. Nothing a dialog lists is read.
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QObject>

namespace Ui {

class FileTypesByName : public QFileIconProvider {
public:
    FileTypesByName();

    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
    using QFileIconProvider::icon;

private:
    QMimeDatabase types_;
};

// For as long as it lives, every file dialog that shows (the print dialog's
// « … », which Qt opens) and every field that completes a file's name (the
// print dialog's file) types the files it lists by their names: each is
// given them as it is polished, when it shows, before its listing comes in.
class FileListingsByName : public QObject {
public:
    FileListingsByName();
    ~FileListingsByName() override;
    FileListingsByName(const FileListingsByName&) = delete;
    FileListingsByName& operator=(const FileListingsByName&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileTypesByName types_;
};

} // namespace Ui
