#include "diodes.h"
