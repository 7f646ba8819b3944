#include "capacitors.h"
