#include "factory/system/SmallMessage.h"
