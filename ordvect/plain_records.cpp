// The vector and its methods compiled for the plain record that programs use
// (straight merge in plain_merge.cpp).
#include "exchange.h"
#include "insertion.h"
#include "ordvect/ordvect.h"
#include "partition.h"
#include "record_vector.h"
#include "selection.h"
#include "shell.h"

template class BasicOrdVect<Item>;
