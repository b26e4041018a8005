// Neither a .h nor a .cpp file.
#include "net/Connection.h"
