#include "resistors.h"
