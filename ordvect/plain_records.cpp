// The vector and its methods compiled for the plain record that programs use.
#include "exchange.h"
#include "insertion.h"
#include "merge.h"
#include "ordvect/ordvect.h"
#include "partition.h"
#include "record_vector.h"
#include "selection.h"
#include "shell.h"

template class BasicOrdVect<Item>;
