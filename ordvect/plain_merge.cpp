// Straight merge compiled for the plain record in a file of its own, so that
// g++ compiles it without jump threading (see CMakeLists.txt) and the other
// methods as before.
#include "merge.h"
#include "ordvect/ordvect.h"

template void BasicOrdVect<Item>::MezclaDir();
