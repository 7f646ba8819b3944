// What every component family shares, by subject: the colours and
// families, exact decimals, tolerances, what band items mean, what a line
// says and how a decoder runs. Plain standard C++, so it builds and tests
// without the window.
#pragma once

#include "colour.h"
#include "decimal.h"
#include "decoder.h"
#include "meaning.h"
#include "reading.h"
#include "tolerance.h"
