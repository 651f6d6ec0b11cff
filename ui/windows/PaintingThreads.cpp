// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintingThreads.h"

#include <QThreadPool>

namespace Ui {

void LimitPaintingThreads()
{
    // The pool always keeps one thread able to run; the painter then waits
    // for it alone, as it would have painted the rows itself.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(PaintingThreadIdleMs);
}

} // namespace Ui
