#include "formulas/complex.h"
