#include "inductor.h"
