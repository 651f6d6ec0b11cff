// The computation procedures, in one include for the windows.
#pragma once

#include "Data.h"
#include "Errors.h"
#include "JulianDay.h"
