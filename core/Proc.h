// SPDX-FileCopyrightText: The Caelix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computation procedures, in one include for the windows.
#pragma once

#include "Angles.h"
#include "Data.h"
#include "DeltaT.h"
#include "Errors.h"
#include "GalileanSatellites.h"
#include "JulianDay.h"
#include "Moon.h"
#include "MoonPhase.h"
#include "MoonQuarters.h"
#include "Sun.h"
