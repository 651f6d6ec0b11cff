// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

namespace Ui::Clock {

namespace {
std::function<QDateTime()>& Source()
{
    static std::function<QDateTime()> source;
    return source;
}
} // namespace

QDateTime Now()
{
    return Source() ? Source()() : QDateTime::currentDateTimeUtc();
}

void SetSource(std::function<QDateTime()> source)
{
    Source() = std::move(source);
}

} // namespace Ui::Clock
