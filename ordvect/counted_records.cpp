// The vector and its methods compiled for the counting record: the very same
// code as the plain vector's, with every comparison and copy noted.
#include "exchange.h"
#include "insertion.h"
#include "merge.h"
#include "ordvect/counting.h"
#include "partition.h"
#include "record_vector.h"
#include "selection.h"
#include "shell.h"

template class BasicOrdVect<ordvect::CountedItem>;
