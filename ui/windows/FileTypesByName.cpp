// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTypesByName.h"

#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>

namespace Ui {

FileTypesByName::FileTypesByName()
{
    // A folder's own icon would be read from a file inside it.
    setOptions(DontUseCustomDirectoryIcons);
}

QIcon FileTypesByName::icon(const QFileInfo& info) const
{
    // Folders and drives as Qt draws them; any other entry by its name (a
    // device or a pipe by the kind the system gives it, without opening it).
    if (info.isDir())
        return QFileIconProvider::icon(info);
    const QMimeType mime = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(mime.iconName(), QFileIconProvider::icon(File));
}

QString FileTypesByName::type(const QFileInfo& info) const
{
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mime = types_.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

FileListingsByName::FileListingsByName()
{
    qApp->installEventFilter(this);
}

FileListingsByName::~FileListingsByName()
{
    qApp->removeEventFilter(this);
}

bool FileListingsByName::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish) {
        if (auto* files = qobject_cast<QFileDialog*>(watched))
            files->setIconProvider(&types_);
        else if (auto* field = qobject_cast<QLineEdit*>(watched); field && field->completer())
            if (auto* names = qobject_cast<QFileSystemModel*>(field->completer()->model()))
                names->setIconProvider(&types_);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Ui
