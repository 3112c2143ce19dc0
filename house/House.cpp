#include "house/Services.h"
