#pragma once

#include "caldrimont/conductors/modulekavro.h"
