// The core beyond the decoders: the pages, find by value and the details of
// a line. Plain standard C++, like the rest of codes/.
#pragma once

#include "details.h"
#include "find.h"
#include "pages.h"
#include "printed.h"
#include "query.h"
#include "text.h"
