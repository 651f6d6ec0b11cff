// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DeferredRest.h"

#include <QAbstractEventDispatcher>

#include <utility>

namespace Ui {

void DeferredRest::set(std::function<void()> work)
{
    disarm();
    work_ = std::move(work);
}

void DeferredRest::afterFrame()
{
    // Not a queued call: it would come before the frame is sent.
    if (work_)
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &DeferredRest::finish, Qt::UniqueConnection);
}

void DeferredRest::finish()
{
    disarm();
    if (!work_)
        return;
    // Taken first: the work may ask for the whole again.
    const std::function<void()> work = std::exchange(work_, {});
    work();
}

void DeferredRest::disarm()
{
    disconnect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
        &DeferredRest::finish);
}

} // namespace Ui
