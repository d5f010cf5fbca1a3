#include "request/Utv4ElementTypes.h"
