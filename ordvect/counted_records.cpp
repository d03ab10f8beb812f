// The vector and its methods compiled for the counting record: the very same
// code as the plain vector's, with every comparison and copy noted; and, for
// the calls that nothing observes, compiled once more for the record that
// only counts.
#include "quiet.h"  // before the methods, which run their quiet twins

#include "exchange.h"
#include "insertion.h"
#include "merge.h"
#include "ordvect/counting.h"
#include "partition.h"
#include "record_vector.h"
#include "selection.h"
#include "shell.h"

template class BasicOrdVect<ordvect::CountedItem>;
